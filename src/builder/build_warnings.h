#pragma once
// What a Bible text lacks against the catalogue. The library is built all the
// same: a book without verses gets an empty folder, a missing chapter no page.
#include <string>
#include <vector>

#include "builder/bible_text.h"

namespace biblija::builder {

// One UTF-8 line for each book without verses, each book that misses some of
// its catalogue chapters, and each book with chapters beyond that count.
std::vector<std::string> missingPartWarnings(const BibleText& text);

}  // namespace biblija::builder
