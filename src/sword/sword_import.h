#pragma once
// A Bible text taken from an installed SWORD module, to build a library from.
#include <string>
#include <vector>

#include "builder/bible_text.h"

namespace biblija::sword {

struct SwordText {
  builder::BibleText text;                    // the verses of the 66 catalogue books, Windows-1251
  std::vector<std::string> warnings;  // UTF-8, one line each
};

// Reads the module's verses into the catalogue books by the module's own
// versification; books beyond the 66 are left out with a warning. Throws
// SwordError when the module is missing or not a Bible, and at the first verse
// (in the module's order) with a character Windows-1251 cannot hold.
SwordText readSwordText(const std::string& module);

}  // namespace biblija::sword
