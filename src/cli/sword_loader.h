#pragma once
// The repository functions of the SWORD plug-in, called through the plug-in
// that the tool loads on demand. Both throw SwordError.
#include <string>
#include <vector>

#include "cli/sword_bible.h"
#include "cli/sword_install.h"

namespace biblija::cli {

std::vector<SwordModuleInfo> repositoryBiblesViaPlugin(const std::string& repository);
// Returns the SWORD folder the module went into.
std::string installSwordModuleViaPlugin(const std::string& repository, const std::string& module,
                                        const InstallSteps& onStep);

}  // namespace biblija::cli
