#include "cli/bible_table.h"

#include <algorithm>
#include <cstdio>

#include "builder/message_text.h"

namespace biblija::cli {

using builder::withControlsEscaped;

void printBibleTable(std::vector<sword::SwordModuleInfo> bibles) {
  std::size_t nameWidth = 0;
  std::size_t languageWidth = 0;
  for (sword::SwordModuleInfo& bible : bibles) {
    for (std::string* field : {&bible.name, &bible.language, &bible.description}) *field = withControlsEscaped(*field);
    nameWidth = std::max(nameWidth, bible.name.size());
    languageWidth = std::max(languageWidth, bible.language.size());
  }
  for (const sword::SwordModuleInfo& bible : bibles)
    std::printf("%-*s  %-*s  %s\n", int(nameWidth), bible.name.c_str(), int(languageWidth), bible.language.c_str(),
                bible.description.c_str());
}

}  // namespace biblija::cli
