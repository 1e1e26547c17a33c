#pragma once
// A Bible text taken from an installed SWORD module, to build a library from.
#include <functional>
#include <string>
#include <vector>

#include "builder/bible_text.h"

namespace biblija::sword {

struct SwordText {
  builder::BibleText text;                // the verses of the 66 catalogue books, Windows-1251
  std::vector<std::string> leftOutBooks;  // OSIS names of the module's other books that hold text
  std::string versification;              // the one the verses follow, as SWORD names it: "KJV"
};

// Told, as the reading goes on, how many catalogue books lie behind it (the
// row of the book it has reached, and 66 at the end); false stops the reading.
using ReadProgress = std::function<bool(int booksRead)>;

// Reads the module's verses into the catalogue books by the module's own
// versification, and names that; books beyond the 66 are left out and named, and so are
// the verses the module leaves empty. Throws SwordError when the module is
// missing or not a Bible, and at the first verse (in the module's order) with
// a character Windows-1251 cannot hold; SwordCancelled when progress said stop.
SwordText readSwordText(const std::string& module, const ReadProgress& progress = {});

}  // namespace biblija::sword
