#include "sword_list.h"

#include <cstdio>
#include <utility>

#include "cli/bible_table.h"
#include "cli/commands.h"
#include "cli/message_text.h"
#include "cli/sword_bible.h"

namespace biblija::cli {

int listSwordBibles() {
  std::vector<SwordModuleInfo> bibles;
  try {
    bibles = installedSwordBibles();
  } catch (const SwordError& error) {
    printMessage(stderr, "biblija build", error.what());
    return kExitFileError;
  }
  if (bibles.empty()) {
    std::puts("No SWORD Bible module is installed.");
    return kExitOk;
  }
  printBibleTable(std::move(bibles));
  return kExitOk;
}

}  // namespace biblija::cli
