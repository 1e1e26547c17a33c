#pragma once
// While it lives, the program's settings go to a scratch folder of this test
// run, never to the user's settings.
#include <QSettings>
#include <QTemporaryDir>

namespace biblija::testing {

class ScratchSettings {
 public:
  ScratchSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
  }
  bool valid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace biblija::testing
