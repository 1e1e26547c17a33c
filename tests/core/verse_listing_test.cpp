// The verses that references name, read from a library and shown as hits.
#include <gtest/gtest.h>

#include "fixture_pages.h"
#include "recording_sink.h"
#include "search/verse_listing.h"
#include "temp_dir.h"

namespace biblija {
namespace {

using testing::chapterPage;
using testing::RecordingSink;
using testing::TempDir;
using testing::verseLine;
using Lines = std::vector<std::string>;
using Status = VerseListing::Status;

// The blanks before the reference in the second line of a hit.
const std::string kIndent(23, ' ');

class VerseListingTest : public ::testing::Test {
 protected:
  // Chapter 3 holds verses 15 to 17 with a paragraph of prose between 15 and 16 that has no number
  // and must not be listed. Verse 14 and verse 18 are absent on purpose, as are chapter 5 and the
  // whole of Matthew, for the tests of missing places.
  VerseListingTest() {
    library_ = dir_.path() / "Biblija";
    dir_.write("Biblija/43_JVN/43JVN003.htm",
               chapterPage({verseLine(15, "Да ниједан који га вјерује не погине."), "<p>Прозни ред</p>",
                            verseLine(16, "Јер Бог тако завоље свијет."), verseLine(17, "Јер Бог не посла Сина.")}));
    dir_.write("Biblija/43_JVN/43JVN004.htm", chapterPage({verseLine(1, "А кад дозна Господ."),
                                                             verseLine(2, "Премда Исус сам не крштаваше.")}));
    dir_.write("Biblija/65_JUD/65JUD001.htm", chapterPage({verseLine(3, "Љубазни! старајући се.")}));
  }

  VerseListing find(const char* text) {
    const ReferenceReading reading = readReferences(text);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_FALSE(reading.error) << text;
    return findVerses(library_, reading.references);
  }

  TempDir dir_;
  std::filesystem::path library_;
  RecordingSink sink_;
};

TEST_F(VerseListingTest, VersesShowAsASearchShowsItsHits) {
  // The span crosses a chapter: 3,16 and 3,17 to the end of chapter 3, then 4,1. Jude has a single
  // chapter, so its 3 is a verse.
  const VerseListing listing = find("Јн 3,16-4,1; Јуд 3");
  ASSERT_EQ(listing.status, Status::Found);
  const SearchOutcome shown = showVerses(listing.verses, 72, sink_);
  EXPECT_EQ(shown.status, SearchOutcome::Status::Completed);
  EXPECT_EQ(shown.hits, 4);
  EXPECT_EQ(sink_.lines, (Lines{" Јер Бог тако завоље свијет.", kIndent + "Свето Јеванђеље по Јовану, глава 3, 16.", "",
                                " Јер Бог не посла Сина.", kIndent + "Свето Јеванђеље по Јовану, глава 3, 17.", "",
                                " А кад дозна Господ.", kIndent + "Свето Јеванђеље по Јовану, глава 4, 1. ", "",
                                " Љубазни! старајући се.", kIndent + "Посланица Јудина, глава 1, 3. ", ""}));
  // Three entries for each hit, matching its three lines: only the reference line carries the
  // book's catalogue row, 42 for John and 64 for Jude, and the verse and the blank carry -1.
  EXPECT_EQ(sink_.rows, (std::vector<int>{-1, 42, -1, -1, 42, -1, -1, 42, -1, -1, 64, -1}));
  EXPECT_EQ(sink_.hitCounts, (std::vector<int>{1, 2, 3, 4}));
  // With four verses each hit moves the first number on by 25, a quarter of 100, and the second is
  // the hit count so far.
  EXPECT_EQ(sink_.pages, (std::vector<std::pair<int, int>>{{25, 1}, {50, 2}, {75, 3}, {100, 4}}));
  EXPECT_EQ(sink_.clears, 1);
  EXPECT_EQ(sink_.completed, std::vector<bool>{true});
}

TEST_F(VerseListingTest, StopsAsTheSearchDoesAfterTheVerseThatTakesTheListPastTheResultLines) {
  std::string chapters;
  for (int k = 0; k < 9000; ++k) chapters += "Јн 4;";  // 18000 verses of three lines
  const VerseListing listing = find(chapters.c_str());
  ASSERT_EQ(listing.status, Status::Found);
  // Not every verse is read, only enough to pass the bound at any width.
  EXPECT_LT(listing.verses.size(), 18000u);
  // Counted at the fewest lines a hit can take, so the verses read are enough even at a width
  // where nothing wraps.
  EXPECT_GT(listing.verses.size() * kFewestHitLines, std::size_t(kMaxResultLines));

  const SearchOutcome shown = showVerses(listing.verses, 72, sink_);
  EXPECT_EQ(shown.status, SearchOutcome::Status::TooManyResults);
  EXPECT_EQ(shown.message, kTooManyResultsMessage);
  // The bound is checked after a whole verse is added: 10900 verses make 32700 lines, not yet past
  // it, and the next brings 32703 and ends the listing.
  EXPECT_EQ(shown.hits, 10901);
  EXPECT_EQ(sink_.lines.size(), 10901u * 3);  // as many as the search keeps
  // A listing that was cut short does not report completion to the sink.
  EXPECT_TRUE(sink_.completed.empty());
  // A sink that only counts takes them all.
  sink_.keepLines = false;
  EXPECT_EQ(showVerses(listing.verses, 72, sink_).status, SearchOutcome::Status::Completed);
}

TEST_F(VerseListingTest, AWholeChapterAndVersesInTheOrderWritten) {
  // The second reference names no book and keeps John. Verse 17 comes before 15 since the places
  // are neither sorted nor merged.
  const VerseListing listing = find("Јн 4; 3,17.15");
  ASSERT_EQ(listing.status, Status::Found);
  Lines verses;
  for (const ListedVerse& verse : listing.verses)
    verses.push_back(std::to_string(verse.chapter) + "," + std::to_string(verse.verse));
  EXPECT_EQ(verses, (Lines{"4,1", "4,2", "3,17", "3,15"}));
}

TEST_F(VerseListingTest, AMissingChapterOrVerseNamesItsReference) {
  struct Case {
    const char* text;
    Status status;
    const char* reference;
    // A verse of 0 means that the chapter itself is missing.
    int chapter, verse;
  };
  // The first place that cannot be found is reported: 3,14-16 fails at 14 and 3,16-18 at 18. The
  // list is empty even when earlier verses were found, and the reference is the one at fault, not
  // the whole text.
  for (const Case& c : {Case{"Јн 3,16; Јн 5,1", Status::MissingChapter, "Јн 5,1", 5, 0},
                        Case{"Јн 3,16-18", Status::MissingVerse, "Јн 3,16-18", 3, 18},
                        Case{"Јн 3,14-16", Status::MissingVerse, "Јн 3,14-16", 3, 14},
                        Case{"Мт 1", Status::MissingChapter, "Мт 1", 1, 0},
                        Case{"Јн 3,16; Јуд 4", Status::MissingVerse, "Јуд 4", 1, 4}}) {
    const VerseListing listing = find(c.text);
    EXPECT_EQ(listing.status, c.status) << c.text;
    EXPECT_TRUE(listing.verses.empty()) << c.text;
    EXPECT_EQ(listing.reference, c.reference) << c.text;
    EXPECT_EQ(listing.chapter, c.chapter) << c.text;
    EXPECT_EQ(listing.verse, c.verse) << c.text;
  }
}

TEST_F(VerseListingTest, AnUnreadablePageIsAFileError) {
  // A folder under the page's name exists but cannot be read as a page, which has to be told apart
  // from a missing chapter.
  std::filesystem::create_directories(library_ / "42_LUK" / "42LUK001.htm");
  const VerseListing listing = find("Лк 1,1");
  EXPECT_EQ(listing.status, Status::FileError);
  EXPECT_NE(listing.message.find("42LUK001.htm"), std::string::npos) << listing.message;
}

}  // namespace
}  // namespace biblija
