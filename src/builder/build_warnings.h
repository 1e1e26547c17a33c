#pragma once
// What a Bible text lacks against the catalogue. The library is built all the
// same: a book without verses gets an empty folder, a missing chapter no page.
#include <string>
#include <vector>

#include "builder/bible_text.h"

namespace biblija::builder {

// A book that lacks verses or chapters, or has chapters beyond its count.
struct MissingPart {
  int row;
  bool noVerses;              // the book has no verses at all
  std::vector<int> missing;   // catalogue chapters the text lacks
  std::vector<int> beyond;    // chapters past the catalogue's count, built as well
};

// The books that differ from the catalogue, by row.
std::vector<MissingPart> missingParts(const BibleText& text);

// "3", "3-5" or "3, 7-9, 12" for a sorted list of numbers.
std::string numberRanges(const std::vector<int>& numbers);

// One UTF-8 line for each book without verses, each book that misses some of
// its catalogue chapters, and each book with chapters beyond that count.
std::vector<std::string> missingPartWarnings(const BibleText& text);

}  // namespace biblija::builder
