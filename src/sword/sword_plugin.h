#pragma once
// The entry points of the SWORD plug-in. The SWORD library pulls in dozens of
// shared libraries; biblija loads it only for `build --from-sword` and
// `build --list-sword` and `sword-install`, and the window only for its
// library manager, so that searches start as fast as grep.
#include <string>
#include <vector>

#include "sword/sword_import.h"
#include "sword/sword_install.h"
#include "sword/versification_mapping.h"

namespace biblija::sword {

inline constexpr const char* kSwordPluginFile = "biblija-sword.so";
inline constexpr const char* kReadSwordTextSymbol = "biblija_read_sword_text";
inline constexpr const char* kInstalledSwordBiblesSymbol = "biblija_installed_sword_bibles";
inline constexpr const char* kRepositoryBiblesSymbol = "biblija_repository_bibles";
inline constexpr const char* kInstallSwordModuleSymbol = "biblija_install_sword_module";
inline constexpr const char* kKnownRepositoriesSymbol = "biblija_known_repositories";
inline constexpr const char* kKnownVersificationSymbol = "biblija_known_versification";
inline constexpr const char* kTranslateVerseSymbol = "biblija_translate_verse";

// Each fills its result (`text`, `bibles`, `folder`, `repositories`), or sets
// `error` and returns false.
using ReadSwordTextEntry = bool (*)(const std::string& module, const ReadProgress& progress, SwordText& text,
                                    std::string& error);
using InstalledSwordBiblesEntry = bool (*)(std::vector<SwordModuleInfo>& bibles, std::string& error);
using RepositoryBiblesEntry = bool (*)(const std::string& repository, const InstallProgress& progress,
                                       std::vector<SwordModuleInfo>& bibles, std::string& error);
using InstallSwordModuleEntry = bool (*)(const std::string& repository, const std::string& module,
                                         const InstallProgress& progress, std::string& folder, std::string& error);
using KnownRepositoriesEntry = bool (*)(std::vector<SwordRepository>& repositories, std::string& error);
// Whether SWORD knows the versification system.
using KnownVersificationEntry = bool (*)(const std::string& name);
// Fills `places` with translatedPlaces; false only when memory ran out.
using TranslateVerseEntry = bool (*)(const std::string& from, const std::string& to, const VersePlace& place,
                                     std::vector<VersePlace>& places);

}  // namespace biblija::sword
