#pragma once
// The modules of the user's SWORD library, as far as installing another one
// must know them: which .conf file defines which module, and which folder
// each one's files take. A new module may replace only an older version of
// itself, never take another module's .conf file or folder, nor a folder
// inside or around it; names that differ only in letter case are the same
// file, as they are on a file system that ignores case.
#include <filesystem>
#include <string>
#include <vector>

#include "sword/module_conf.h"

namespace biblija::sword {

struct InstalledModule {
  std::string name;
  std::string file;                // its .conf file in mods.d
  std::filesystem::path dataPath;  // its DataPath below the library, normalised; empty when it has none
  bool sharesItsFile = false;      // the file defines other modules too
};

// The modules the regular .conf files of library/mods.d define.
std::vector<InstalledModule> installedModules(const std::filesystem::path& library);

// What installing `module` as library/mods.d/<module.file> puts aside: the
// .conf files and folders of its older version (paths relative to the
// library), .conf files first. Throws SwordError when the module would take
// the .conf file or the folder of another installed module.
std::vector<std::filesystem::path> replacedBy(const ModuleConf& module, const std::vector<InstalledModule>& installed,
                                              const std::filesystem::path& library);

}  // namespace biblija::sword
