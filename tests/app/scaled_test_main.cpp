// The window at a fractional scale, as on a laptop set to 150 %: the scale
// factor comes from QT_SCALE_FACTOR (1.5 when unset) on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "scratch_settings.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1.5");
  QApplication app(argc, argv);
  const biblija::testing::ScratchSettings settings;  // the window reads its saved setting
  if (!settings.valid()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
