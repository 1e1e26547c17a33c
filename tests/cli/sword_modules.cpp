#include "sword_modules.h"

#include <algorithm>

#include "sword/sword_bible.h"

namespace biblija::testing {

bool debianModuleInstalled(const std::string& module) {
  // SWORD itself says where its modules are (SWORD_PATH, its configuration,
  // the user's folder), not a fixed folder.
  const std::vector<sword::SwordModuleInfo> bibles = sword::installedSwordBibles();
  return std::any_of(bibles.begin(), bibles.end(), [&](const auto& bible) { return bible.name == module; });
}

}  // namespace biblija::testing
