#include "sword_modules.h"

#include <filesystem>

namespace biblija::testing {

bool debianModuleInstalled(const std::string& module) {
  return std::filesystem::exists("/usr/share/sword/mods.d/" + module + ".conf");
}

}  // namespace biblija::testing
