// The main of the Qt widget tests, which need a QApplication. The tests run
// on the offscreen platform; listing them (test discovery) runs without the
// test's environment, so the platform is chosen here too when nobody chose one.
#include <gtest/gtest.h>

#include <QApplication>

#include "scratch_settings.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const biblija::testing::ScratchSettings settings;
  if (!settings.valid()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
