#pragma once
// While it lives, the program's settings go to a scratch folder of this test
// run, never to the user's settings: the folder stands in for the user's
// configuration folder.
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace biblija::testing {

class ScratchSettings {
 public:
  ScratchSettings() : saved_(qgetenv("XDG_CONFIG_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
  }
  ~ScratchSettings() {
    if (wasSet_)
      qputenv("XDG_CONFIG_HOME", saved_);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  ScratchSettings(const ScratchSettings&) = delete;
  ScratchSettings& operator=(const ScratchSettings&) = delete;
  bool valid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
  bool wasSet_;
};

}  // namespace biblija::testing
