#include "bible_table.h"

#include <algorithm>
#include <cstdio>

#include "cli/message_text.h"

namespace biblija::cli {

void printBibleTable(std::vector<SwordModuleInfo> bibles) {
  std::size_t nameWidth = 0;
  std::size_t languageWidth = 0;
  for (SwordModuleInfo& bible : bibles) {
    for (std::string* field : {&bible.name, &bible.language, &bible.description}) *field = withControlsEscaped(*field);
    nameWidth = std::max(nameWidth, bible.name.size());
    languageWidth = std::max(languageWidth, bible.language.size());
  }
  for (const SwordModuleInfo& bible : bibles)
    std::printf("%-*s  %-*s  %s\n", int(nameWidth), bible.name.c_str(), int(languageWidth), bible.language.c_str(),
                bible.description.c_str());
}

}  // namespace biblija::cli
