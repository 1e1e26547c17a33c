// Debian's World English Bible and King James Version read through SWORD:
// plain text with the words spaced right, the 66 books with all their chapters.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "library/catalogue.h"
#include "sword/sword_bible.h"
#include "sword_modules.h"

namespace biblija::testing {
namespace {

using sword::SwordBible;
using sword::SwordVerse;

using VerseNumber = std::tuple<int, int, int>;  // row, chapter, verse

struct ModuleText {
  std::map<VerseNumber, std::string> verses;
  std::vector<std::string> leftOut;
};

ModuleText readModule(const std::string& module) {
  ModuleText text;
  text.leftOut = SwordBible(module).forEachVerse([&](const SwordVerse& verse) {
    EXPECT_TRUE(text.verses.emplace(VerseNumber{verse.row, verse.chapter, verse.verse}, verse.text).second)
        << verse.book << " " << verse.chapter << ":" << verse.verse << " came twice";
  });
  return text;
}

// Words run together, blanks doubled or at an end, markup or Strong's numbers
// left in the text.
void expectPlainSpacedText(const ModuleText& text) {
  const std::regex flaw(R"([a-z][A-Z]|[,;:!?][A-Za-z]|”[A-Za-z]|[A-Za-z]“|  |^ | $|[<>]|[GH]\d{3,4})");
  int flaws = 0;
  for (const auto& [number, verse] : text.verses)
    if (std::regex_search(verse, flaw) && ++flaws <= 5)
      ADD_FAILURE() << "row " << std::get<0>(number) << " " << std::get<1>(number) << ":" << std::get<2>(number)
                    << ": " << verse;
  EXPECT_EQ(flaws, 0);
}

void expectEveryCatalogueChapter(const ModuleText& text) {
  std::map<int, std::set<int>> chapters;
  for (const auto& [number, verse] : text.verses) chapters[std::get<0>(number)].insert(std::get<1>(number));
  for (int row = 0; row < kBookCount; ++row) {
    const int count = bookTable()[row].chapterCount;
    EXPECT_EQ(chapters[row].size(), std::size_t(count)) << "row " << row;
    EXPECT_EQ(*chapters[row].rbegin(), count) << "row " << row;
  }
}

struct KnownVerse {
  VerseNumber number;
  std::string text;
};

void expectVerses(const ModuleText& text, const std::vector<KnownVerse>& known) {
  for (const auto& [number, verse] : known) {
    const auto found = text.verses.find(number);
    ASSERT_NE(found, text.verses.end()) << verse;
    EXPECT_EQ(found->second, verse);
  }
}

TEST(SwordDebianModules, WorldEnglishBible) {
  if (!debianModuleInstalled(kWebModule)) GTEST_SKIP() << "sword-text-web is not installed";
  const ModuleText web = readModule(kWebModule);
  expectVerses(web, {
      // Notes between words, a quotation's end before a word, a psalm's title
      // (part of the text) and its lines.
      {{42, 3, 16}, "For God so loved the world, that he gave his only born Son, that whoever believes in him "
                    "should not perish, but have eternal life."},
      {{0, 1, 1}, "In the beginning, God created the heavens and the earth."},
      {{39, 1, 1}, "The book of the genealogy of Jesus Christ, the son of David, the son of Abraham."},
      {{39, 3, 15}, "But Jesus, answering, said to him, “Allow it now, for this is the fitting way for us to "
                    "fulfill all righteousness.” Then he allowed him."},
      {{18, 3, 1}, "A Psalm by David, when he fled from Absalom his son. Yahweh, how my adversaries have "
                   "increased! Many are those who rise up against me."},
  });
  expectPlainSpacedText(web);
  expectEveryCatalogueChapter(web);
  EXPECT_EQ(web.verses.size(), 31095u);
  EXPECT_EQ(web.leftOut, (std::vector<std::string>{"Tob", "Jdt", "EsthGr", "Wis", "Sir", "Bar", "1Macc", "2Macc",
                                                   "1Esd", "PrMan", "AddPs", "3Macc", "2Esd", "4Macc"}));
}

TEST(SwordDebianModules, KingJamesVersion) {
  if (!debianModuleInstalled(kKjvModule)) GTEST_SKIP() << "sword-text-kjv is not installed";
  const ModuleText kjv = readModule(kKjvModule);
  expectVerses(kjv, {
      // Strong's numbers on every word; the pilcrow is the text's own.
      {{42, 3, 16}, "¶ For God so loved the world, that he gave his only begotten Son, that whosoever "
                    "believeth in him should not perish, but have everlasting life."},
      {{0, 1, 1}, "In the beginning God created the heaven and the earth."},
      {{18, 119, 1}, "Blessed are the undefiled in the way, who walk in the law of the LORD."},
      // The heading "ב BETH." before the verse is not part of the text.
      {{18, 119, 9}, "Wherewithal shall a young man cleanse his way? by taking heed thereto according to thy "
                     "word."},
      {{39, 22, 21}, "They say unto him, Cæsar’s. Then saith he unto them, Render therefore unto Cæsar the "
                     "things which are Cæsar’s; and unto God the things that are God’s."},
  });
  expectPlainSpacedText(kjv);
  expectEveryCatalogueChapter(kjv);
  EXPECT_EQ(kjv.verses.size(), 31102u);
  EXPECT_TRUE(kjv.leftOut.empty());
}

}  // namespace
}  // namespace biblija::testing
