#pragma once
// Bible modules as a table for the terminal: name, language code and
// description in columns, one module a line.
#include <vector>

#include "sword/sword_bible.h"

namespace biblija::cli {

// Prints the table to standard output. The fields come from modules' files:
// they are shown with their control characters escaped, never obeyed.
void printBibleTable(std::vector<sword::SwordModuleInfo> bibles);

}  // namespace biblija::cli
