#pragma once
// The SWORD plug-in's functions for the biblija tool, called through the
// plug-in that the tool loads on demand from lib/versokalmin beside its bin
// folder (build tree and installed tree alike). Each throws SwordError, also
// when the plug-in cannot be loaded.
#include <string>
#include <vector>

#include "sword/sword_bible.h"
#include "sword/sword_import.h"
#include "sword/sword_install.h"

namespace biblija::sword {

// readSwordText through the plug-in.
SwordText readSwordTextViaPlugin(const std::string& module);
// installedSwordBibles through the plug-in.
std::vector<SwordModuleInfo> installedSwordBiblesViaPlugin();
// repositoryBibles through the plug-in.
std::vector<SwordModuleInfo> repositoryBiblesViaPlugin(const std::string& repository);
// installSwordModule through the plug-in; returns the SWORD folder the module went into.
std::string installSwordModuleViaPlugin(const std::string& repository, const std::string& module,
                                        const InstallSteps& onStep);

}  // namespace biblija::sword
