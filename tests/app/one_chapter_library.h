#pragma once
// A library of a single chapter, for the shelf of a window test.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builder/build_pages.h"
#include "library/cp1251.h"

namespace biblija::testing {

using Verses = std::vector<std::pair<int, std::string>>;

// The chapter of the book at the catalogue row, its verses given as number
// and UTF-8 text, in a library that names its versification when given one.
inline builder::LibraryContent oneChapter(int row, int chapter, const Verses& verses,
                                          std::optional<std::string> versification = std::nullopt) {
  builder::BibleText text;
  builder::Chapter written{chapter, {}};
  for (const auto& [number, words] : verses) written.verses.push_back({number, utf8ToCp1251(words).value()});
  text[std::size_t(row)] = {written};
  return builder::libraryContent(text, versification);
}

}  // namespace biblija::testing
