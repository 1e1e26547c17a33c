// The program as a process: its exit status tells the launcher and scripts
// whether it could start.
#include <gtest/gtest.h>

#include <QProcess>

#include "temp_dir.h"

namespace biblija::testing {
namespace {

TEST(ExitStatus, AFailedStartUpCheckEndsTheProgramWithStatus1) {
  TempDir empty;  // no movies: the start-up check fails
  QProcess program;
  program.setWorkingDirectory(QString::fromStdString(empty.path().string()));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PRESS_OK_LIBRARY));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(VERSOKALMIN_EXE), {});
  ASSERT_TRUE(program.waitForFinished(60'000)) << program.errorString().toStdString();

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  const QString err = QString::fromUtf8(program.readAllStandardError());
  // The button in Serbian: the program installed its translation of Qt's texts.
  EXPECT_TRUE(err.contains(QStringLiteral("message box: Nedostaju fajlovi potrebni za rad programa! [U redu]")))
      << err.toStdString();
}

}  // namespace
}  // namespace biblija::testing
