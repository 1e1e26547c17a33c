#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixture_pages.h"
#include "library/cp1251.h"
#include "recording_sink.h"
#include "search/search_run.h"
#include "temp_dir.h"

namespace biblija {
namespace {

using testing::chapterPage;
using testing::RecordingSink;
using testing::TempDir;
using testing::verseLine;
using Lines = std::vector<std::string>;
using Status = SearchOutcome::Status;

const std::string kIndent(23, ' ');

BookChecks only(std::initializer_list<int> rows) {
  BookChecks checks{};
  for (int row : rows) checks[row] = true;
  return checks;
}

Query must(const char* utf8) { return Query{.edit3 = utf8ToCp1251(utf8).value()}; }

class SearchRunTest : public ::testing::Test {
 protected:
  SearchRunTest() {
    library_ = dir_.path() / "Biblija";
    dir_.write("Biblija/01_1MO/011MO001.htm",
               chapterPage({verseLine(1, "У почетку створи Бог небо и земљу."),
                            verseLine(2, "А земља бјеше без обличја и пуста."), "<p>Бог у прози</p>",
                            verseLine(3, "И рече Бог: нека буде свјетлост.")}));
    dir_.write("Biblija/01_1MO/011MO002.htm", chapterPage({verseLine(12, "Тако се доврши небо и земља.")}));
  }

  SearchOutcome run(const BookChecks& checks, const Query& query, int width = 72) {
    return runSearch(library_, checks, query, width, sink_);
  }

  TempDir dir_;
  std::filesystem::path library_;
  RecordingSink sink_;
};

TEST_F(SearchRunTest, HitsBecomeTextReferenceAndEmptyLine) {
  const SearchOutcome outcome = run(only({0}), must("земљ"));
  EXPECT_EQ(outcome.status, Status::Completed);
  EXPECT_EQ(outcome.hits, 3);
  EXPECT_EQ(sink_.lines, (Lines{" У почетку створи Бог небо и земљу.",
                                kIndent + "Прва књига Мојсијева, глава 1, 1. ", "",
                                " А земља бјеше без обличја и пуста.",
                                kIndent + "Прва књига Мојсијева, глава 1, 2. ", "",
                                " Тако се доврши небо и земља.",
                                kIndent + "Прва књига Мојсијева, глава 2, 12.", ""}));
  EXPECT_EQ(sink_.rows, (std::vector<int>{-1, 0, -1, -1, 0, -1, -1, 0, -1}));
  // Progress after each page: pages done * 100 / 50 chapters.
  EXPECT_EQ(sink_.pages, (std::vector<std::pair<int, int>>{{2, 2}, {4, 3}}));
  EXPECT_EQ(sink_.completed, std::vector<bool>{true});
}

TEST_F(SearchRunTest, TheLineRightAfterAHitIsTestedToo) {
  // Three verses in a row that all match, then a prose line and one more: by
  // the search for a required field, by the plain scan of every line (only a
  // must-not field) and by the scan for two may fields.
  dir_.write("Biblija/08_RUT/08RUT001.htm",
             chapterPage({verseLine(1, "Рута и Ноемина."), verseLine(2, "Рута рече."), verseLine(3, "Рута оде."),
                          "<p>Рута у прози</p>", verseLine(4, "Рута сједе.")}));
  const std::string ruth = utf8ToCp1251("Рута").value();
  for (const Query& query : {Query{.edit3 = ruth}, Query{.edit4 = "zzz"}, Query{.edit1 = ruth, .edit2 = "zzz"}}) {
    run(only({7}), query);
    std::vector<std::string> references;
    for (const std::string& line : sink_.lines)
      if (line.starts_with(kIndent)) references.push_back(line.substr(kIndent.size()));
    EXPECT_EQ(references, (Lines{"Књига о Рути, глава 1, 1. ", "Књига о Рути, глава 1, 2. ",
                                 "Књига о Рути, глава 1, 3. ", "Књига о Рути, глава 1, 4. "}))
        << query.edit3 << query.edit4 << query.edit1;
  }
}

TEST_F(SearchRunTest, AFieldRunningAcrossALineBreakFindsNoLine) {
  dir_.write("Biblija/08_RUT/08RUT001.htm",
             chapterPage({verseLine(1, "крај"), verseLine(2, "почетак и крај"), verseLine(3, "ништа")}));
  run(only({7}), Query{.edit3 = "</p>\r\n<p><a name=2>"});
  EXPECT_TRUE(sink_.lines.empty());
  run(only({7}), Query{.edit1 = utf8ToCp1251("кр").value(), .edit31 = "a name=2"});
  EXPECT_EQ(sink_.lines, (Lines{" почетак и крај", kIndent + "Књига о Рути, глава 1, 2. ", ""}));
}

TEST_F(SearchRunTest, HeadAndFootLinesAreNotSearched) {
  std::string page = chapterPage({verseLine(1, "средина")});
  page.replace(0, page.find("\r\n"), verseLine(9, "глава"));
  dir_.write("Biblija/08_RUT/08RUT001.htm", page + verseLine(10, "крај") + "\r\n");
  run(only({7}), must("а"));
  EXPECT_EQ(sink_.lines, (Lines{" средина", kIndent + "Књига о Рути, глава 1, 1. ", ""}));
}

TEST_F(SearchRunTest, FoldersAndPagesAreFoundInAnyCaseAndEveryFileIsRead) {
  for (const char* name : {"08rut001.htm", "08RUT003.htm", "08rut002.HTM", "zz006.htm", "zz005.htm"})
    dir_.write(std::string("biblija_lower/08_rut/") + name, chapterPage({verseLine(1, name)}));
  dir_.write("biblija_lower/08_rut/.hidden001.htm", chapterPage({verseLine(1, "htm")}));
  std::filesystem::create_directory(dir_.path() / "biblija_lower/08_rut/sub007.htm");
  const auto outcome = runSearch(dir_.path() / "biblija_lower", only({7}), must("a"), 72, sink_);
  EXPECT_EQ(outcome.status, Status::Completed);
  ASSERT_EQ(sink_.lines.size(), 15u);
  EXPECT_EQ(sink_.lines[0], " 08rut001.htm");
  EXPECT_EQ(sink_.lines[3], " 08rut002.HTM");
  EXPECT_EQ(sink_.lines[7], kIndent + "Књига о Рути, глава 3, 1. ");
  EXPECT_EQ(sink_.lines[13], kIndent + "Књига о Рути, глава 6, 1. ");
  // Five pages of a four-chapter book: the progress passes 100.
  EXPECT_EQ(sink_.pages.back(), (std::pair<int, int>{125, 5}));
}

TEST_F(SearchRunTest, ProgressWeighsTheCheckedBooksChaptersRoundingDown) {
  // Ruth (4 chapters) with three pages, the Revelation (22) with an empty
  // folder: the weight is 26 whatever the folders hold.
  for (const char* page : {"08RUT001.htm", "08RUT002.htm", "08RUT003.htm"})
    dir_.write(std::string("Biblija/08_RUT/") + page, chapterPage({verseLine(1, "Рута")}));
  std::filesystem::create_directories(library_ / "66_OTK");
  run(only({7, 65}), must("Рута"));
  // 100/26 = 3.8, 200/26 = 7.7, 300/26 = 11.5: down, never to the nearest.
  EXPECT_EQ(sink_.pages, (std::vector<std::pair<int, int>>{{3, 1}, {7, 2}, {11, 3}}));
  EXPECT_EQ(sink_.completed, std::vector<bool>{true});
}

TEST_F(SearchRunTest, NoBookCheckedClearsTheListAndCompletesWithoutWeight) {
  EXPECT_EQ(run(BookChecks{}, must("Бог")).status, Status::Completed);
  EXPECT_EQ(sink_.clears, 1);
  EXPECT_TRUE(sink_.pages.empty());
  EXPECT_EQ(sink_.completed, std::vector<bool>{false});
}

TEST_F(SearchRunTest, MissingBookFolderStopsWithItsPath) {
  const SearchOutcome outcome = run(only({0, 1}), must("земљ"));
  EXPECT_EQ(outcome.status, Status::FileError);
  EXPECT_NE(outcome.message.find("02_2MO"), std::string::npos) << outcome.message;
  EXPECT_EQ(sink_.lines.size(), 9u);  // what was found before stays
  EXPECT_TRUE(sink_.completed.empty());
}

TEST_F(SearchRunTest, UnreadablePageStopsWithItsPath) {
  // A regular file whose read fails for everyone, root included.
  std::filesystem::remove(library_ / "01_1MO/011MO002.htm");
  std::filesystem::create_symlink("/proc/self/mem", library_ / "01_1MO/011MO002.htm");
  const SearchOutcome outcome = run(only({0}), must("земљ"));
  EXPECT_EQ(outcome.status, Status::FileError);
  EXPECT_NE(outcome.message.find("011MO002.htm"), std::string::npos) << outcome.message;
}

TEST_F(SearchRunTest, EntriesThatAreNoPagesAreReportedAndTheSearchGoesOn) {
  // Genesis 1 stays a page; between it and Genesis 2 stand entries that are
  // no pages. None is opened: nobody ever writes into the FIFO.
  const std::filesystem::path book = library_ / "01_1MO";
  ASSERT_EQ(::mkfifo((book / "011MO001a.htm").c_str(), 0600), 0);
  std::filesystem::create_symlink("011MO001a.htm", book / "011MO001b.htm");  // a link to the FIFO
  std::filesystem::create_symlink("nothing.htm", book / "011MO001c.htm");
  std::filesystem::create_symlink("011MO001d.htm", book / "011MO001d.htm");
  std::filesystem::create_directory(book / "011MO001e.htm");
  const SearchOutcome outcome = run(only({0}), must("небо"));
  EXPECT_EQ(outcome.status, Status::Completed);
  EXPECT_EQ(outcome.hits, 2);  // in Genesis 1 and 2
  EXPECT_EQ(sink_.skipped, (Lines{"011MO001a.htm: a FIFO, not a chapter page",
                                  "011MO001b.htm: a FIFO, not a chapter page", "011MO001c.htm: a link to nothing",
                                  "011MO001d.htm: a loop of links", "011MO001e.htm: a folder, not a chapter page"}));
}

TEST_F(SearchRunTest, PageNameWithoutChapterNumberStopsQuotingIt) {
  dir_.write("Biblija/08_RUT/08RUTx1y.htm", chapterPage({verseLine(1, "Рута")}));
  const SearchOutcome outcome = run(only({7}), must("Рута"));
  EXPECT_EQ(outcome.status, Status::FileError);
  EXPECT_NE(outcome.message.find("'x1y'"), std::string::npos) << outcome.message;
  EXPECT_NE(outcome.message.find("08RUTx1y.htm"), std::string::npos) << outcome.message;
  EXPECT_EQ(sink_.lines, Lines{" Рута"});  // the wrapped text came first
}

TEST_F(SearchRunTest, StopsAfterTheHitThatPassesTheLineLimit) {
  std::vector<std::string> verses(11000, verseLine(1, "ред"));
  dir_.write("Biblija/66_OTK/66OTK001.htm", chapterPage(verses));
  const SearchOutcome outcome = run(only({65}), must("ред"));
  EXPECT_EQ(outcome.status, Status::TooManyResults);
  EXPECT_EQ(outcome.message, "Previse pronadjenih podataka po zadatom kriterijumu !");
  EXPECT_EQ(sink_.lines.size(), 32703u);  // 10,901 hits of three lines each
  EXPECT_TRUE(sink_.pages.empty());       // the page never finished

  // A sink that keeps no lines, as one that counts, gets every hit.
  RecordingSink counting;
  counting.keepLines = false;
  const SearchOutcome counted = runSearch(library_, only({65}), must("ред"), 72, counting);
  EXPECT_EQ(counted.status, Status::Completed);
  EXPECT_EQ(counted.hits, 11000);
}

TEST_F(SearchRunTest, EmptyVerseTextGivesReferenceAndEmptyLineOnly) {
  dir_.write("Biblija/08_RUT/08RUT001.htm", chapterPage({"<p><a name=7></a><b>7.</b></p>"}));
  run(only({7}), must("name=7"));
  EXPECT_EQ(sink_.lines, (Lines{kIndent + "Књига о Рути, глава 1, <b>", ""}));
}

}  // namespace
}  // namespace biblija
