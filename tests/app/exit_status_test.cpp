// The program as a process: its exit status tells the launcher and scripts
// whether it could start.
#include <gtest/gtest.h>

#include <QProcess>

#include <sys/stat.h>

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

TEST(ExitStatus, ASettingsFileThatIsAFifoIsToldAndTheProgramGoesOn) {
  TempDir empty;  // no movies: the program ends after its start-up check
  TempDir configuration;
  const std::filesystem::path fifo = configuration.path() / "Versokalmin/Versokalmin Biblije.conf";
  std::filesystem::create_directories(fifo.parent_path());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // nobody ever writes into it
  QProcess program;
  program.setWorkingDirectory(QString::fromStdString(empty.path().string()));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PRESS_OK_LIBRARY));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(configuration.path().string()));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(VERSOKALMIN_EXE), {});
  ASSERT_TRUE(program.waitForFinished(60'000)) << "the program waits for the FIFO";

  EXPECT_EQ(program.exitCode(), 1);
  const QString err = QString::fromUtf8(program.readAllStandardError());
  EXPECT_TRUE(err.contains(QStringLiteral("message box: \"%1\" nije obican fajl, pa program ne cita i ne cuva "
                                          "svoja podesavanja. [U redu]\n")
                               .arg(QString::fromStdString(fifo.string()))))
      << err.toStdString();
  EXPECT_TRUE(err.contains(QStringLiteral("message box: Nedostaju fajlovi potrebni za rad programa!")))
      << err.toStdString();
}

}  // namespace
}  // namespace biblija::testing
