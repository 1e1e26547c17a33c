#pragma once
// A Bible text for the tests that switch the shelf while a library is read:
// three chapters of five verses in every book, every verse the same words.
#include <string>

namespace biblija::testing {

inline constexpr int kEveryVerseCount = 66 * 3 * 5;

inline std::string everyVerseTsv(const std::string& words) {
  std::string tsv;
  for (int book = 1; book <= 66; ++book)
    for (int chapter = 1; chapter <= 3; ++chapter)
      for (int verse = 1; verse <= 5; ++verse)
        tsv += std::to_string(book) + "\t" + std::to_string(chapter) + "\t" + std::to_string(verse) + "\t" + words +
               "\n";
  return tsv;
}

}  // namespace biblija::testing
