// Two Bibles' verses of a chapter row by row, and the page that shows them.
#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <string>

#include "fixture_pages.h"
#include "library/aligned_verses.h"
#include "library/catalogue.h"
#include "library/cp1251.h"
#include "library/library_paths.h"
#include "library/side_by_side_page.h"
#include "temp_dir.h"

namespace biblija {
namespace {

// "position=chapter:verse,chapter:verse" per row, "_" after a position the
// first Bible lacks.
std::string rowsText(const std::vector<AlignedRow>& rows) {
  // Gives each row as one short word, so that a whole alignment compares as a string. A row for
  // verse 3 matched by verses 3 and 4 of chapter 3 reads "3=3:3,3:4", a row without a counterpart
  // "3=", and one found just in the second Bible "5_=1:5".
  std::string text;
  for (const AlignedRow& row : rows) {
    if (!text.empty()) text += ' ';
    text += std::to_string(row.position) + (row.inFirst ? "=" : "_=");
    for (std::size_t k = 0; k < row.second.size(); ++k)
      text += (k ? "," : "") + std::to_string(row.second[k].chapter) + ':' + std::to_string(row.second[k].verse);
  }
  return text;
}

constexpr int kRow = 18;  // Psalms

// The second Bible takes a psalm's title as verse 1, so that its verse
// w + 1 is the first's verse w, and its verses 1 and 2 are the first's 1.
const VerseMappings kTitleAsVerse{
    [](const VersePlace& p) {
      // A place may map to several, hence the vector: verse 1 gives 1 and 2, verse 3 gives 4. The
      // way back holds the result at 1 or above, so that both 1 and 2 return to 1 instead of 1
      // becoming 0.
      return p.verse == 1 ? std::vector<VersePlace>{{p.row, p.chapter, 1}, {p.row, p.chapter, 2}}
                          : std::vector<VersePlace>{{p.row, p.chapter, p.verse + 1}};
    },
    [](const VersePlace& p) { return std::vector<VersePlace>{{p.row, p.chapter, std::max(1, p.verse - 1)}}; }};

// The second Bible counts the first's chapter 4 on as verses 4 on of chapter 3.
const VerseMappings kChapterJoined{
    [](const VersePlace& p) {
      // 4:2 becomes 3:5, while places in other chapters stay as they are.
      return std::vector<VersePlace>{p.chapter == 4 ? VersePlace{p.row, 3, p.verse + 3} : p};
    },
    [](const VersePlace& p) {
      // The inverse of the function above: 3:5 goes back to 4:2, and 3:1 to 3:3 stay. The two
      // functions have to agree, since a row is built from both directions.
      return std::vector<VersePlace>{p.verse > 3 ? VersePlace{p.row, 4, p.verse - 3} : p};
    }};

// The second Bible has verses 4 and 5 of chapter 3 that the first lacks
// altogether; its verse 6 is the first's 4.
const VerseMappings kVersesAdded{
    [](const VersePlace& p) {
      return std::vector<VersePlace>{p.verse >= 4 ? VersePlace{p.row, p.chapter, p.verse + 2} : p};
    },
    [](const VersePlace& p) {
      // An empty result says that the first Bible has no such verse, which is different from a
      // place that maps to itself.
      if (p.verse == 4 || p.verse == 5) return std::vector<VersePlace>{};
      return std::vector<VersePlace>{p.verse > 5 ? VersePlace{p.row, p.chapter, p.verse - 2} : p};
    }};

// As kChapterJoined, with verses 4 and 7 that the first Bible lacks.
const VerseMappings kJoinedWithAVerseMore{
    [](const VersePlace& p) {
      // One more than in kChapterJoined because of the added verse 4: 4:1 becomes 3:5 and 4:2
      // becomes 3:6.
      return std::vector<VersePlace>{p.chapter == 4 ? VersePlace{p.row, 3, p.verse + 4} : p};
    },
    [](const VersePlace& p) {
      // Verse 4 stands between the two joined chapters and verse 7 after the second of them, so
      // the cases can check which chapter each is shown in.
      if (p.verse == 4 || p.verse == 7) return std::vector<VersePlace>{};
      return std::vector<VersePlace>{p.verse > 4 ? VersePlace{p.row, 4, p.verse - 4} : p};
    }};

TEST(AlignedVersesTest, RowsMeetVerseAgainstVerse) {
  struct Case {
    const char* what;
    int chapter;
    std::vector<int> first;
    // Keyed by chapter, because a mapping can take the verses of one chapter to another chapter of
    // the second Bible.
    std::map<ChapterOf, std::vector<int>> second;
    // Left empty, it pairs verses by equal numbers.
    VerseMappings mappings;
    const char* rows;
  };
  // Two kinds of extra verse are told apart. By number, 1:5 has a place in the first Bible's
  // counting that its page does not fill, so it gets a row of its own, "5_=1:5". Where the mapping
  // returns nothing there is no such place, and the verse joins the row of the verse before it, as
  // 3:4 and 3:5 join 3. It does so only in that verse's chapter: 3:7 follows 3:6, which is 4:2, so
  // it appears with chapter 4 and not with chapter 3.
  const Case cases[] = {
      {"by number, a gap on each side", 1, {1, 2, 3, 4}, {{{kRow, 1}, {1, 2, 4, 5}}}, {}, "1=1:1 2=1:2 3= 4=1:4 5_=1:5"},
      {"by number, other chapters are not this one's", 1, {1, 2}, {{{kRow, 2}, {1, 2}}}, {}, "1= 2="},
      {"a title as verse 1", 3, {1, 2, 3}, {{{kRow, 3}, {1, 2, 3, 4}}}, kTitleAsVerse, "1=3:1,3:2 2=3:3 3=3:4"},
      {"a chapter the second Bible joins to the one before", 4, {1, 2, 3},
       {{{kRow, 3}, {1, 2, 3, 4, 5, 6}}}, kChapterJoined, "1=3:4 2=3:5 3=3:6"},
      {"the joined chapter's own verses", 3, {1, 2, 3}, {{{kRow, 3}, {1, 2, 3, 4, 5, 6}}}, kChapterJoined,
       "1=3:1 2=3:2 3=3:3"},
      {"a gap after a mapped verse", 4, {1, 2, 3}, {{{kRow, 3}, {1, 2, 3, 4, 6}}}, kChapterJoined, "1=3:4 2= 3=3:6"},
      {"a verse the second Bible repeats", 1, {1, 2}, {{{kRow, 1}, {1, 1, 2}}}, {}, "1=1:1 2=1:2"},
      {"verses the first Bible lacks follow the verse before", 3, {1, 2, 3, 4},
       {{{kRow, 3}, {1, 2, 3, 4, 5, 6}}}, kVersesAdded, "1=3:1 2=3:2 3=3:3,3:4,3:5 4=3:6"},
      {"in the chapter of the verse before", 3, {1, 2, 3}, {{{kRow, 3}, {1, 2, 3, 4, 5, 6, 7}}},
       kJoinedWithAVerseMore, "1=3:1 2=3:2 3=3:3,3:4"},
      {"and not in another", 4, {1, 2}, {{{kRow, 3}, {1, 2, 3, 4, 5, 6, 7}}}, kJoinedWithAVerseMore,
       "1=3:5 2=3:6,3:7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rowsText(alignVerses(kRow, c.chapter, c.first, c.second, c.mappings)), c.rows) << c.what;
}

TEST(AlignedVersesTest, SecondChaptersFollowTheMapping) {
  EXPECT_EQ(secondChapters(kRow, 4, {1, 2}, {}), (std::vector<ChapterOf>{{kRow, 4}}));
  EXPECT_EQ(secondChapters(kRow, 4, {1, 2}, kChapterJoined), (std::vector<ChapterOf>{{kRow, 3}}));
  // Even with no verses to map, the chapter itself still leads to the joined chapter 3.
  EXPECT_EQ(secondChapters(kRow, 4, {}, kChapterJoined), (std::vector<ChapterOf>{{kRow, 3}}));
}

using Cells = std::pair<std::string, std::string>;

class SideBySidePageTest : public ::testing::Test {
 protected:
  // Writes a chapter of the book at kRow with the given verses into a library.
  std::string writeChapter(const char* library, int chapter, const std::vector<std::pair<int, const char*>>& verses) {
    std::vector<std::string> body;
    for (const auto& [number, text] : verses) body.push_back(testing::verseLine(number, text));
    const std::string page = testing::chapterPage(body);
    dir_.write(std::filesystem::path(library) / std::string(bookTable()[kRow].folder) / pageName(kRow, chapter), page);
    return page;
  }

  // The first name holds an ampersand and angle brackets to show that names are escaped in the
  // heading. The folder need not exist; tests of a missing chapter rely on that.
  SecondBible second(VerseMappings mappings = {}) const {
    return {dir_.path() / "second", "Прва & <прва>", "Second", std::move(mappings)};
  }

  // The table rows of a composed page, as UTF-8.
  static std::vector<std::string> tableRows(const std::string& page) {
    std::vector<std::string> rows;
    // Starting one past the last match moves the search on to the next row. The text taken stops
    // before the closing tag, and is converted because the page is in CP1251 while the expected
    // strings here are UTF-8.
    for (std::size_t at = page.find("<tr>"); at != std::string::npos; at = page.find("<tr>", at + 1))
      rows.push_back(cp1251ToUtf8(page.substr(at, page.find("</tr>", at) - at)));
    return rows;
  }

  // The text of a row's left and right cells, markup left in.
  static std::pair<std::string, std::string> cells(const std::string& row) {
    const std::size_t left = row.find("<td");
    const std::size_t right = row.find("<td", left + 1);
    // The text runs from the end of the opening tag, whatever its attributes, to the last closing
    // tag before the given bound. For the left cell that bound is the start of the right one; an
    // empty cell gives a length of 0.
    const auto inside = [&row](std::size_t from, std::size_t to) {
      const std::size_t start = row.find('>', from) + 1;
      return row.substr(start, row.rfind("</td>", to) - start);
    };
    return {inside(left, right), inside(right, row.size())};
  }

  testing::TempDir dir_;
};

TEST_F(SideBySidePageTest, VersesStandInTwoColumnsWithGapsAndTheRestOfThePageKept) {
  const std::string first = writeChapter("first", 2, {{1, "Прва један"}, {2, "Прва два"}, {3, "Прва три"}});
  writeChapter("second", 2, {{1, "Друга један"}, {3, "Друга три"}, {4, "Друга четири"}});

  const std::string page = sideBySidePage(first, kRow, 2, second());
  const std::vector<std::string> rows = tableRows(page);
  // One heading row, then verses 1 to 4: the second Bible lacks verse 2 and the first lacks 4, yet
  // both still get a row.
  ASSERT_EQ(rows.size(), 5u);
  // Cyrillic letters in the name are written as numeric character references, which are plain
  // ASCII and so come through the conversion to UTF-8 unchanged.
  EXPECT_NE(rows[0].find("<b>&#1055;&#1088;&#1074;&#1072; &amp; &lt;&#1087;&#1088;&#1074;&#1072;&gt;</b>"), std::string::npos) << rows[0];
  EXPECT_NE(rows[0].find("<b>Second</b></td>"), std::string::npos);
  // The first Bible's anchors stay as they were, so links to a verse still work. The second's are
  // built from row, chapter and verse, here 18, 2 and 1, and cannot clash with them.
  EXPECT_EQ(cells(rows[1]), Cells("<p><a name=1></a>1. Прва један</p>", "<p><a name=\"s18_2_1\"></a>1. Друга један</p>"));
  EXPECT_EQ(cells(rows[2]), Cells("<p><a name=2></a>2. Прва два</p>", ""));
  EXPECT_EQ(cells(rows[3]), Cells("<p><a name=3></a>3. Прва три</p>", "<p><a name=\"s18_2_3\"></a>3. Друга три</p>"));
  EXPECT_EQ(cells(rows[4]), Cells("", "<p><a name=\"s18_2_4\"></a>4. Друга четири</p>"));

  // The head up to the first verse and the foot after the last are the page's own.
  const std::size_t firstVerse = first.find("<p><a ");
  EXPECT_EQ(page.substr(0, firstVerse), first.substr(0, firstVerse));
  // The last verse ends at the first line end after its start; adding 2 steps over the CR and LF
  // to where the foot begins.
  const std::size_t footStart = first.find("\r\n", first.rfind("<p><a ")) + 2;
  EXPECT_TRUE(page.ends_with(first.substr(footStart)));
}

TEST_F(SideBySidePageTest, AVerseOfAnotherChapterShowsItsChapter) {
  const std::string first = writeChapter("first", 4, {{1, "Прва"}, {2, "Друга"}});
  writeChapter("second", 3, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}});
  const std::vector<std::string> rows = tableRows(sideBySidePage(first, kRow, 4, second(kChapterJoined)));
  // The heading and two verses: 3:1 to 3:3 are in the page that is read but belong to the first
  // Bible's chapter 3, so they get no row here.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(cells(rows[1]).second, "<p><a name=\"s18_3_4\"></a>3,4. d</p>");
  EXPECT_EQ(cells(rows[2]).second, "<p><a name=\"s18_3_5\"></a>3,5. e</p>");
}

TEST_F(SideBySidePageTest, AChapterTheSecondBibleLacksIsSaidOverItsEmptyColumn) {
  const std::string first = writeChapter("first", 7, {{1, "Прва"}});
  // No page was written for the second Bible, so its whole folder is missing, and the first
  // Bible's verse must still be shown.
  const std::vector<std::string> rows = tableRows(sideBySidePage(first, kRow, 7, second()));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].find("<b>Second</b> (нема ове главе)"), std::string::npos) << rows[0];
  EXPECT_EQ(cells(rows[1]).second, "");
}

TEST_F(SideBySidePageTest, ASecondPageThatIsNoRegularFileIsNotReadButTakenAsMissing) {
  // A FIFO would block the reader until something wrote to it.
  const std::string first = writeChapter("first", 7, {{1, "Прва"}});
  const std::filesystem::path folder = dir_.path() / "second" / std::string(bookTable()[kRow].folder);
  // The folder has to exist before the FIFO can be made in it.
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / pageName(kRow, 7)).c_str(), 0600), 0);
  const std::vector<std::string> rows = tableRows(sideBySidePage(first, kRow, 7, second()));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].find("(нема ове главе)"), std::string::npos) << rows[0];
}

TEST_F(SideBySidePageTest, APageWithoutVersesComesBackAsItIs) {
  // The paragraph has no verse anchor, so there is nothing to put in rows and the text must come
  // back byte for byte.
  const std::string contents = testing::chapterPage({"<p>Садржај</p>"});
  EXPECT_EQ(sideBySidePage(contents, kRow, 1, second()), contents);
}

}  // namespace
}  // namespace biblija
