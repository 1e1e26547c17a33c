/*
 * Checks the warnings about books and chapters that a text lacks or has beyond the catalogue. Each
 * test starts from a complete or an empty text, and removeChapters or direct edits make the gaps.
 */
#include "builder/build_warnings.h"

#include <gtest/gtest.h>

namespace biblija::builder {
namespace {

// Every chapter of the catalogue with one verse.
BibleText completeText() {
  BibleText text;
  for (int row = 0; row < kBookCount; ++row)
    for (int chapter = 1; chapter <= bookTable()[row].chapterCount; ++chapter)
      text[std::size_t(row)].push_back(Chapter{chapter, {Verse{1, "x"}}});
  return text;
}

// Removes by chapter number, not by position, so earlier removals do not shift later ones.
void removeChapters(BibleText& text, int row, const std::vector<int>& chapters) {
  auto& book = text[std::size_t(row)];
  std::erase_if(book, [&](const Chapter& c) { return std::find(chapters.begin(), chapters.end(), c.number) != chapters.end(); });
}

TEST(BuildWarnings, CompleteTextHasNone) { EXPECT_TRUE(missingPartWarnings(completeText()).empty()); }

TEST(BuildWarnings, NameMissingBooksMissingChaptersAndChaptersBeyondTheCatalogue) {
  BibleText text = completeText();
  // Neighbouring numbers are joined in the message: 3, 5, 6, 7, 150 becomes "3, 5-7, 150".
  removeChapters(text, 18, {3, 5, 6, 7, 150});
  removeChapters(text, 0, {50});
  text[4].clear();
  text[7].push_back(Chapter{5, {Verse{1, "x"}}});
  text[7].push_back(Chapter{6, {Verse{1, "x"}}});
  // The warnings follow the order of the books, although row 18 was changed first.
  const std::vector<std::string> expected{
      "book 1 (Прва књига Мојсијева) lacks chapter 50 of its 50",
      "book 5 (Пета књига Мојсијева) has no verses; its folder stays empty",
      "book 8 (Књига о Рути) has chapters 5-6 beyond its 4; they are built as well",
      "book 19 (Псалми Давидови) lacks chapters 3, 5-7, 150 of its 150",
  };
  EXPECT_EQ(missingPartWarnings(text), expected);
}

TEST(BuildWarnings, EmptyTextNamesEveryBook) {
  const auto warnings = missingPartWarnings(BibleText{});
  // An empty book gets one warning, without a list of its chapters.
  ASSERT_EQ(warnings.size(), 66u);
  EXPECT_EQ(warnings[65], "book 66 (Откривење) has no verses; its folder stays empty");
}

}  // namespace
}  // namespace biblija::builder
