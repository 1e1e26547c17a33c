/*
 * Checks the HTML that the builder makes in memory: single chapter pages, the contents page, and
 * the full set of folders and files that make a library. The pages are taken apart with
 * splitLines, searchedLines, isVerseLine, verseField and verseText, so a change of layout that
 * these readers cannot follow fails here. Book rows count from 0 while folder names count from 1,
 * so row 18 gives 19_PSA. Expected text is written in UTF-8 and turned into Windows-1251 bytes by
 * cp before it is compared.
 */
#include "builder/build_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "biblija_process.h"

#include "library/cp1251.h"
#include "library/page.h"

namespace biblija::builder {
namespace {

using testing::contains;

std::string cp(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }

// The lines are views into page, so the page must outlive them.
std::vector<std::string_view> linesOf(const std::string& page) {
  std::vector<std::string_view> lines;
  splitLines(page, lines);
  return lines;
}

// Looks from both sides: an LF needs a CR before it, and a CR needs an LF after it, so neither may
// stand alone. An empty page gives false, as it does not end with CR LF.
bool endsEveryLineWithCrLf(const std::string& page) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\n' && (i == 0 || page[i - 1] != '\r')) return false;
    if (page[i] == '\r' && (i + 1 == page.size() || page[i + 1] != '\n')) return false;
  }
  return page.ends_with("\r\n");
}

// The verse numbers have one, two and three digits, with gaps between them. The texts hold
// characters that HTML must escape, and the last one is empty.
const Chapter kChapter{7,
                       {Verse{5, cp("И рече Бог: нека буде свјетлост.")},
                        Verse{12, cp("Тако <би> & би.")},
                        Verse{100, ""}}};

TEST(ChapterPage, SearchedLinesAreExactlyTheVerseLines) {
  const std::string page = chapterPage(18, kChapter, ChapterLink{18, 6}, ChapterLink{18, 8});
  EXPECT_TRUE(endsEveryLineWithCrLf(page));
  const auto lines = linesOf(page);
  // Eight lines of head, one for each of the three verses and sixteen of foot make 27.
  ASSERT_EQ(lines.size(), 8u + 3u + 16u);
  // The range follows from the number of lines alone: with 27 lines it is 8 up to, not including,
  // 11. Head and foot must therefore keep their fixed lengths, or verses would be missed or markup
  // searched.
  const LineRange searched = searchedLines(lines.size());
  EXPECT_EQ(searched.first, 8u);
  EXPECT_EQ(searched.end, 11u);
  for (std::size_t k = 0; k < lines.size(); ++k)
    EXPECT_EQ(isVerseLine(lines[k]), k >= searched.first && k < searched.end) << lines[k];

  EXPECT_EQ(lines[8], "<p><a name=5></a>5. " + cp("И рече Бог: нека буде свјетлост.") + "</p>");
  EXPECT_EQ(lines[9], "<p><a name=12></a>12. " + cp("Тако &lt;би&gt; &amp; би.") + "</p>");
  EXPECT_EQ(lines[10], "<p><a name=100></a>100. </p>");
  // The field is three characters wide whatever the number, so it takes in the dot and space after
  // 5, the dot after 12 and nothing after 100.
  EXPECT_EQ(verseField(lines[8]), "5. ");
  EXPECT_EQ(verseField(lines[9]), "12.");
  EXPECT_EQ(verseField(lines[10]), "100");
  // The text begins with the space after the dot. For a one-digit number that space is in the
  // field as well; an empty verse leaves just the space.
  EXPECT_EQ(verseText(lines[8]), cp(" И рече Бог: нека буде свјетлост."));
  EXPECT_EQ(verseText(lines[9]), cp(" Тако &lt;би&gt; &amp; би."));
  EXPECT_EQ(verseText(lines[10]), " ");
}

TEST(ChapterPage, HeadNamesTheChapterInWindows1251) {
  const std::string page = chapterPage(18, kChapter, std::nullopt, std::nullopt);
  EXPECT_TRUE(contains(page, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"));
  EXPECT_TRUE(contains(page, "<title>" + cp("Псалми Давидови, глава 7") + "</title>"));
  EXPECT_TRUE(contains(page, "<h1>" + cp("Псалми Давидови") + "</h1>"));
}

TEST(ChapterPage, FootLinksRelativeToThePreviousAndNextChapterAndTheContents) {
  const auto foot = [](const std::string& page) {
    const auto lines = linesOf(page);
    // The lines are copied into strings because the page passed in is a temporary, gone at the end
    // of the calling statement.
    return std::vector<std::string>(lines.end() - 16, lines.end());
  };
  const auto within = foot(chapterPage(18, kChapter, ChapterLink{18, 6}, ChapterLink{18, 8}));
  // A link within the same book names only the chapter. Chapter numbers are padded to three digits
  // in the file name but not in the shown text.
  EXPECT_EQ(within[4], "<a href=\"../19_PSA/19PSA006.htm\">&laquo; " + cp("глава 6") + "</a>");
  EXPECT_EQ(within[7], "<a href=\"../sadrzaj.htm\">" + cp("Садржај") + "</a>");
  EXPECT_EQ(within[10], "<a href=\"../19_PSA/19PSA008.htm\">" + cp("глава 8") + " &raquo;</a>");
  EXPECT_EQ(within[15], "</html>");

  // Rows 17 and 19 are other books than the page's own, so these links name the book as well and
  // lead into another folder.
  const auto across = foot(chapterPage(18, kChapter, ChapterLink{17, 42}, ChapterLink{19, 1}));
  EXPECT_EQ(across[4], "<a href=\"../18_JOV/18JOV042.htm\">&laquo; " + cp("Књига о Јову, глава 42") + "</a>");
  EXPECT_EQ(across[10], "<a href=\"../20_PRI/20PRI001.htm\">" + cp("Приче Соломунове, глава 1") + " &raquo;</a>");

  const auto alone = foot(chapterPage(18, kChapter, std::nullopt, std::nullopt));
  // Without a neighbour a placeholder fills the line, so the foot stays sixteen lines long and the
  // searched range still fits.
  EXPECT_EQ(alone[4], "&nbsp;");
  EXPECT_EQ(alone[10], "&nbsp;");
}

TEST(ContentsPage, ListsTheBooksUnderTheirTestamentsWithLinksToTheirChapters) {
  BibleText text;
  // Chapter 2 is left out, so the links must follow the chapters present and not count from 1 to
  // the last.
  text[0] = {Chapter{1, {Verse{1, "a"}}}, Chapter{3, {Verse{1, "b"}}}};
  text[65] = {Chapter{22, {Verse{1, "c"}}}};
  const std::string page = contentsPage(text);
  EXPECT_TRUE(endsEveryLineWithCrLf(page));
  EXPECT_TRUE(contains(page, "charset=windows-1251"));
  const auto lines = linesOf(page);
  std::vector<std::string> books;
  for (std::string_view line : lines) {
    // No line of the contents page may pass for a verse, or a reader that goes by isVerseLine
    // would take it for Bible text.
    EXPECT_FALSE(isVerseLine(line)) << line;
    if (line.starts_with("<p class=\"book\">")) books.emplace_back(line);
  }
  ASSERT_EQ(books.size(), 66u);
  // These links have no "../" because the contents page lies beside the book folders, not inside
  // one.
  EXPECT_EQ(books[0], "<p class=\"book\"><b>" + bookTable()[0].displayName +
                          "</b><br><a href=\"01_1MO/011MO001.htm\">1</a> <a href=\"01_1MO/011MO003.htm\">3</a></p>");
  // A book without chapters is still listed, but with neither a line break nor links.
  EXPECT_EQ(books[1], "<p class=\"book\"><b>" + bookTable()[1].displayName + "</b></p>");
  EXPECT_EQ(books[64], "<p class=\"book\"><b>" + cp("Посланица Јудина") + "</b></p>");
  EXPECT_EQ(books[65], "<p class=\"book\"><b>" + bookTable()[65].displayName +
                           "</b><br><a href=\"66_OTK/66OTK022.htm\">22</a></p>");
  const std::size_t oldTestament = page.find(cp("<h2>Стари завет</h2>"));
  const std::size_t newTestament = page.find(cp("<h2>Нови завет</h2>"));
  ASSERT_NE(oldTestament, std::string::npos);
  ASSERT_NE(newTestament, std::string::npos);
  // Row 38 is the last book of the Old Testament and row 39 the first of the New, so the second
  // heading must fall exactly between them.
  EXPECT_LT(oldTestament, page.find(bookTable()[38].displayName));
  EXPECT_LT(page.find(bookTable()[38].displayName), newTestament);
  EXPECT_LT(newTestament, page.find(bookTable()[39].displayName));
}

TEST(ContentsPage, TheTestamentHeadingsFollowTheTextsDialect) {
  const struct {
    const char* verse;  // the one verse of the text, in Matthew 1
    const char* oldTestament;
    const char* newTestament;
  } cases[] = {
      {"Ово је мој завјет.", "Стари завјет", "Нови завјет"},
      {"Вјера твоја спасе те.", "Стари завјет", "Нови завјет"},
      {"Богу тако омиље свијет.", "Стари завјет", "Нови завјет"},
      {"Ово је мој завет.", "Стари завет", "Нови завет"},
      {"Вера твоја спасе те, свет.", "Стари завет", "Нови завет"},
      {"И рече Бог.", "Стари завет", "Нови завет"},
  };
  for (const auto& [verse, oldTestament, newTestament] : cases) {
    BibleText text;
    text[kFirstNewTestamentRow] = {Chapter{1, {Verse{1, cp(verse)}}}};
    const std::string page = contentsPage(text);
    EXPECT_TRUE(contains(page, cp("<h2>" + std::string(oldTestament) + "</h2>"))) << verse;
    EXPECT_TRUE(contains(page, cp("<h2>" + std::string(newTestament) + "</h2>"))) << verse;
  }
}

TEST(LibraryContent, HoldsEveryBookFolderAndChainsThePagesInOrder) {
  BibleText text;
  text[0] = {Chapter{1, {Verse{1, "a"}}}, Chapter{2, {Verse{1, "b"}}}};
  // Row 1 has no text and row 2 begins at chapter 4, so the chain of pages has to leap over both
  // gaps.
  text[2] = {Chapter{4, {Verse{1, "c"}}}};
  const LibraryContent content = libraryContent(text);
  ASSERT_EQ(content.folders.size(), 66u);
  EXPECT_EQ(content.folders[0], "01_1MO");
  EXPECT_EQ(content.folders[65], "66_OTK");
  ASSERT_EQ(content.files.size(), 4u);
  EXPECT_EQ(content.files[0].first, "01_1MO/011MO001.htm");
  EXPECT_EQ(content.files[1].first, "01_1MO/011MO002.htm");
  EXPECT_EQ(content.files[2].first, "03_3MO/033MO004.htm");
  EXPECT_EQ(content.files[3].first, "sadrzaj.htm");
  EXPECT_EQ(content.files[0].second, chapterPage(0, text[0][0], std::nullopt, ChapterLink{0, 2}));
  // The next page after book 1 chapter 2 is book 3 chapter 4, and the page there links back to it.
  EXPECT_EQ(content.files[1].second, chapterPage(0, text[0][1], ChapterLink{0, 1}, ChapterLink{2, 4}));
  EXPECT_EQ(content.files[2].second, chapterPage(2, text[2][0], ChapterLink{0, 2}, std::nullopt));
  EXPECT_EQ(content.files[3].second, contentsPage(text));

  // A text whose versification is known names it beside the contents page.
  const LibraryContent named = libraryContent(text, "Synodal");
  EXPECT_EQ(named.folders, content.folders);
  ASSERT_EQ(named.files.size(), 5u);
  // This form of std::equal reads as many elements from the second list as the first one has, so
  // the size must be asserted beforehand. The extra file comes last and changes no other.
  EXPECT_TRUE(std::equal(content.files.begin(), content.files.end(), named.files.begin()));
  EXPECT_EQ(named.files[4], (std::pair<std::string, std::string>{"versifikacija.txt", "Synodal\n"}));
}

}  // namespace
}  // namespace biblija::builder
