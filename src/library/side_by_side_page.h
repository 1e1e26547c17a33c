#pragma once
// A chapter page with a second Bible's text of the chapter beside its own:
// the verses in a table of two columns, verse against verse, as the reader
// shows two translations side by side. Works on Windows-1251 page bytes.
#include <filesystem>
#include <string>
#include <string_view>

#include "library/aligned_verses.h"

namespace biblija {

struct SecondBible {
  std::filesystem::path library;  // the folder of its book folders
  std::string firstName;          // the two Bibles' names over the columns, UTF-8
  std::string secondName;
  VerseMappings mappings;
};

// The page (the first Bible's chapter `chapter` of the book at `row`) with
// its verse lines set in the left column and the second Bible's verses that
// translate them in the right, row by row (see alignVerses). The left
// column keeps the verse lines as they are, anchors and all, so addresses of
// verses still lead into it; the right column's verses carry anchors of
// their own ("s18_3_4": book row, chapter and verse), which no address of a
// verse names, and their own chapter number where it is another chapter. Everything before
// and after the verses stays as it is. A page without verse lines comes back
// unchanged; a chapter the second Bible lacks, or cannot read, leaves the
// right column empty and says so over it.
std::string sideBySidePage(std::string_view page, int row, int chapter, const SecondBible& second);

}  // namespace biblija
