#pragma once
// What a module's .conf file from a repository says, read with SWORD's own
// parser, and whether the module may be installed: a repository may name
// any folder in a DataPath or a File= line, and define several modules in
// one file. A module is installed only into a folder of its own,
// modules/<kind>/<driver>/<folder>, that no other module of the reader's
// shares.
#include <filesystem>
#include <string>
#include <vector>

#include "sword/module_list.h"
#include "sword/sword_bible.h"

namespace biblija::sword {

struct ModuleConf {
  std::string file;                  // the .conf file's name, "kjv.conf"
  std::string bytes;                 // the file as the repository has it; empty when it defines more modules
  SwordModuleInfo info;              // name, description (UTF-8), language
  std::string driver;                // ModDrv, "zText"
  bool bible = false;                // a Bible in a format that can be checked before it is read
  std::filesystem::path dataFolder;  // "modules/texts/ztext/kjv", empty when the DataPath is unusable
  std::string problem;               // why the module cannot be installed; empty when it can
};

// The modules the .conf files define, one for each section; SWORD's parser
// reads each file from `work`, a private folder. A file that defines more
// than one module is read up to its second, and its first has a problem.
std::vector<ModuleConf> readModuleConfs(std::vector<ConfFile> confs, const std::filesystem::path& work);

// The folder a DataPath names below its library ("./modules/texts/ztext/kjv/"
// gives "modules/texts/ztext/kjv"), or an empty path when it names anything
// but a module's own folder.
std::filesystem::path moduleFolder(const std::string& dataPath);

}  // namespace biblija::sword
