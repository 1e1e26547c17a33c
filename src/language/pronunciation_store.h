#pragma once
// The pronunciation pairs of a library, made once from its words and the
// Serbian dictionary, and kept in the user's settings folder (never in the
// library, which may belong to someone else) until the library or the
// dictionary changes.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "language/pronunciation_bridge.h"

namespace biblija {

// Debian's hunspell-sr: sr_RS.aff and sr_RS.dic, the Serbian Cyrillic
// dictionary, looked for in the folders of $DICPATH (separated by ":") when it
// is set, as Hunspell does, else in /usr/share/hunspell.
struct DictionaryFiles {
  std::filesystem::path aff;
  std::filesystem::path dic;
};
std::optional<DictionaryFiles> findSerbianDictionary();
inline constexpr const char* kDictionaryPackage = "hunspell-sr";

// The program's settings folder as Qt keeps it on Linux:
// $XDG_CONFIG_HOME/Versokalmin when that is an absolute path, else
// ~/.config/Versokalmin.
std::filesystem::path defaultSettingsFolder();

struct BridgeLoad {
  enum class Status {
    Ready,         // bridge holds the pairs
    NoDictionary,  // the dictionary is not installed
    Failed,        // the dictionary could not be read (detail says why)
    LibraryUnreadable,  // a page could not be read: the search itself says so
  };
  Status status = Status::Failed;
  std::shared_ptr<const PronunciationBridge> bridge;
  std::string detail;           // UTF-8, for Failed
  std::size_t distinctWords = 0;  // of the library's verse texts, in small letters
  std::size_t pairedWords = 0;
  bool made = false;  // made now rather than read from the settings folder
};

// The bridge of the library in libraryFolder: read from settingsFolder when
// it was made there for the same library pages and dictionary, else made and
// kept there (a settings folder that cannot be written only costs the time to
// make it again next time).
BridgeLoad loadPronunciationBridge(const std::filesystem::path& libraryFolder,
                                   const std::filesystem::path& settingsFolder);

}  // namespace biblija
