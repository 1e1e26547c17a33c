#include "sword_list.h"

#include <algorithm>
#include <cstdio>

#include "cli/commands.h"
#include "cli/message_text.h"
#include "cli/sword_bible.h"

namespace biblija::cli {

int listSwordBibles() {
  // Names and descriptions come from the modules' files: shown, never obeyed.
  std::vector<SwordModuleInfo> bibles;
  try {
    bibles = installedSwordBibles();
  } catch (const SwordError& error) {
    printMessage(stderr, "biblija build", error.what());
    return kExitFileError;
  }
  for (SwordModuleInfo& bible : bibles)
    for (std::string* field : {&bible.name, &bible.language, &bible.description}) *field = withControlsEscaped(*field);
  if (bibles.empty()) {
    std::puts("No SWORD Bible module is installed.");
    return kExitOk;
  }
  std::size_t nameWidth = 0;
  std::size_t languageWidth = 0;
  for (const SwordModuleInfo& bible : bibles) {
    nameWidth = std::max(nameWidth, bible.name.size());
    languageWidth = std::max(languageWidth, bible.language.size());
  }
  for (const SwordModuleInfo& bible : bibles)
    std::printf("%-*s  %-*s  %s\n", int(nameWidth), bible.name.c_str(), int(languageWidth), bible.language.c_str(),
                bible.description.c_str());
  return kExitOk;
}

}  // namespace biblija::cli
