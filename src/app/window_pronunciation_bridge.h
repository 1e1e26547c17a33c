#pragma once
// The loose search's bridge between ekavian and ijekavian spellings for the
// window: the pairs of the library, kept beside the program's settings, and
// the one notice in the status line when there are none.
#include <filesystem>
#include <memory>

#include <QString>

#include "language/pronunciation_bridge.h"

namespace biblija {

class WindowPronunciationBridge {
 public:
  // The bridge of the library, made the first time; nullptr without one.
  std::shared_ptr<const PronunciationBridge> forLibrary(const std::filesystem::path& library);
  // Why the last loose search had no bridge, the first time only; else empty.
  QString takeNotice();

 private:
  QString notice_;
  bool told_ = false;
};

}  // namespace biblija
