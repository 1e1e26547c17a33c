// Reference lines written under each hit and read back into the chapter page
// and verse that OpenHit opens.
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "library/cp1251.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "search/hit_reference.h"

namespace biblija {
namespace {

const std::string kIndent(23, ' ');

TEST(HitReference, ChapterWithoutLeadingZeros) {
  EXPECT_EQ(cp1251ToUtf8(hitReference(18, 119, "5. ")), kIndent + "Псалми Давидови, глава 119, 5. ");
  EXPECT_EQ(cp1251ToUtf8(hitReference(42, 3, "16.")), kIndent + "Свето Јеванђеље по Јовану, глава 3, 16.");
}

// Every line the search writes reads back into its own book, chapter and
// verse, by the line alone: each catalogue row, chapters and verses of one to
// three digits, and each form of verse field.
TEST(HitReference, ReadsBackWhatItWrote) {
  const auto verseFieldOf = [](int verse) {
    const std::string number = std::to_string(verse);
    return number.size() == 1 ? number + ". " : number.size() == 2 ? number + "." : number;
  };
  for (int row = 0; row < kBookCount; ++row)
    for (int chapter : {1, 9, 10, 42, 99, 100, 119, 150, 999})
      for (int verse : {1, 5, 9, 10, 16, 99, 100, 176, 999}) {
        const std::string line = hitReference(row, chapter, verseFieldOf(verse));
        const std::optional<HitLocation> hit = parseHitReference(line);
        ASSERT_TRUE(hit) << row << " " << chapter << ":" << verse;
        EXPECT_EQ(hit->row, row);
        EXPECT_EQ(hit->chapter, threeCharacterChapter(std::to_string(chapter))) << row << " " << chapter;
        EXPECT_EQ(hit->verse, std::to_string(verse)) << row << " " << chapter << ":" << verse;
      }
}

TEST(HitReference, TheWorkedExampleTakesItsColumnsApart) {
  const std::string line = hitReference(0, 12, "5. ");
  ASSERT_EQ(line.size(), 58u);
  const std::optional<HitLocation> hit = parseHitReference(line);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->row, 0);
  EXPECT_EQ(hit->chapter, "012");
  EXPECT_EQ(hit->verse, "5");
}

// On lines longer than 80 characters the comma scan starts at column 70 and
// the full-stop scan at column 80: what lies after them is not seen.
TEST(HitReference, TheScansStartAtColumns70And80) {
  const auto at = [](std::string& line, int column, const char* text) {
    line.replace(std::size_t(column - 1), std::strlen(text), text);
  };
  std::string beyond = hitReference(0, 12, "5. ") + std::string(50, ' ');
  at(beyond, 71, ",");
  at(beyond, 81, ".");
  std::string onTheColumns = beyond;
  at(onTheColumns, 68, "34,");  // columns 68 to 70
  at(onTheColumns, 79, "6.");   // columns 79 and 80
  at(onTheColumns, 85, "7, 8.");
  const struct {
    const std::string& line;
    const char* chapter;
    const char* verse;
  } cases[] = {{beyond, "012", "5"}, {onTheColumns, "034", "6"}};
  for (const auto& c : cases) {
    const std::optional<HitLocation> hit = parseHitReference(c.line);
    ASSERT_TRUE(hit) << c.line;
    EXPECT_EQ(hit->row, 0);
    EXPECT_EQ(hit->chapter, c.chapter);
    EXPECT_EQ(hit->verse, c.verse);
  }
}

TEST(HitReference, LinesThatNameNoHitOpenNothing) {
  const std::string name = bookTable()[0].displayName;
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"empty separator line", ""},
      {"verse text without a book's name", utf8ToCp1251(" И рече Бог: Нека буде светлост.").value()},
      {"a name without a comma", "   " + name + " 12. "},
      {"a name and a comma, no full stop and no three digits", "   " + name + ", глава 12, 5"},
  };
  for (const auto& c : cases) EXPECT_EQ(parseHitReference(c.line), std::nullopt) << c.what;
}

TEST(HitReference, AVerseTextLineWithANameCommaAndStopOpensWhatItsColumnsSay) {
  // Nothing tests that the line is a reference line.
  const std::string line = utf8ToCp1251(" као што пише Псалми Давидови 23, и рече 4. ").value();
  const std::optional<HitLocation> hit = parseHitReference(line);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->row, 18);
  EXPECT_EQ(hit->chapter, "023");
  EXPECT_EQ(hit->verse, "4");
}

}  // namespace
}  // namespace biblija
