#pragma once
// The SWORD plug-in's functions for the programs, called through the plug-in
// that they load on demand from lib/versokalmin: beside the bin folder of the
// biblija tool (build tree and installed tree alike), and two levels above
// the installed window, which lives in share/versokalmin. Each throws
// SwordError, also when the plug-in cannot be loaded, and SwordCancelled when
// its progress said stop.
#include <optional>
#include <string>
#include <vector>

#include "sword/sword_bible.h"
#include "sword/sword_import.h"
#include "sword/sword_install.h"
#include "sword/versification_mapping.h"

namespace biblija::sword {

// readSwordText through the plug-in.
SwordText readSwordTextViaPlugin(const std::string& module, const ReadProgress& progress = {});
// installedSwordBibles through the plug-in.
std::vector<SwordModuleInfo> installedSwordBiblesViaPlugin();
// knownRepositories through the plug-in.
std::vector<SwordRepository> knownRepositoriesViaPlugin();
// repositoryBibles through the plug-in.
std::vector<SwordModuleInfo> repositoryBiblesViaPlugin(const std::string& repository,
                                                       const InstallProgress& progress = {});
// installSwordModule through the plug-in; returns the SWORD folder the module went into.
std::string installSwordModuleViaPlugin(const std::string& repository, const std::string& module,
                                        const InstallProgress& progress);
// translatedPlaces from one system to another through the plug-in, or
// nullopt when SWORD knows either system not. The translation throws only
// std::bad_alloc: the plug-in stays loaded.
std::optional<VerseTranslation> verseTranslationViaPlugin(const std::string& from, const std::string& to);

}  // namespace biblija::sword
