// biblija search --loose and --count, run as a process on built libraries.
#include <gtest/gtest.h>

#include <memory>

#include "biblija_process.h"
#include "library/cp1251.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// The columns are book, chapter, verse and text. The first verse has the word in three casings,
// while the one in book 46 has it only with a capital, which is what separates the loose search
// from the exact one.
constexpr std::string_view kTsv =
    "1\t1\t1\tЉубав и ЉУБАВ и љубав.\n"
    "1\t1\t2\tЧовјек дође у џак.\n"
    "1\t2\t3\tНишта од тога.\n"
    "46\t13\t8\tЉубав никад не престаје.\n";

constexpr std::string_view kIndent = "                       ";

// One library serves all tests of the suite; they only search it, and the file one of them writes
// goes beside it, not into it.
class LooseSearch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    const auto tsv = dir_->write("bible.tsv", kTsv);
    const ProcessResult built = runBiblija({"build", "--from-tsv", tsv.string(), "--output", library()});
    ASSERT_EQ(built.status, 0) << built.err;
  }
  static void TearDownTestSuite() { dir_.reset(); }

  static std::string library() { return (dir_->path() / "Biblija").string(); }
  static ProcessResult search(std::vector<std::string> args) {
    args.insert(args.begin(), {"search", "--library", library()});
    return runBiblija(args);
  }

  static std::unique_ptr<TempDir> dir_;
};

std::unique_ptr<TempDir> LooseSearch::dir_;

TEST_F(LooseSearch, EverySpellingFindsTheSameVersesShownAsThePageHasThem) {
  // The first verse matches three times but is listed once, and its letters come out as the page
  // has them, not in the form used for comparing.
  const std::string expected = " Љубав и ЉУБАВ и љубав.\n" + std::string(kIndent) +
                               "Прва књига Мојсијева, глава 1, 1. \n\n Љубав никад не престаје.\n" +
                               std::string(kIndent) + "Коринћанима посланица прва, глава 13, 8. \n\n";
  for (const char* spelling : {"ljubav", "LJUBAV", "Љубав", "љубав", "Ljubav"}) {
    const ProcessResult result = search({"--loose", "--must", spelling});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected) << spelling;
    EXPECT_EQ(result.err, "");
  }
  // Here "c" stands for "č" and "dj" for "đ", and one field may mix both scripts. --loose comes
  // after the field, so its place among the options does not matter.
  for (const char* spelling : {"čovjek dođe", "covjek dodje", "ČOVJEK ДОЂЕ"})
    EXPECT_EQ(search({"--must", spelling, "--loose"}).out,
              " Човјек дође у џак.\n" + std::string(kIndent) + "Прва књига Мојсијева, глава 1, 2. \n\n")
        << spelling;
  // DZAK finds verse 1:2 and nista finds 2:3; --not covjek then takes 1:2 away again, which leaves
  // one hit.
  EXPECT_EQ(search({"--loose", "--may", "DZAK", "--may", "nista", "--not", "covjek"}).out,
            " Ништа од тога.\n" + std::string(kIndent) + "Прва књига Мојсијева, глава 2, 3. \n\n");
  // The exact rule is unchanged: case and script count.
  EXPECT_EQ(search({"--must", "ljubav"}).out, "");
  // Only the small-letter third word of 1:1 matches. The verse in book 46 begins with a capital Љ
  // and stays out.
  EXPECT_EQ(search({"--must", "љубав"}).out,
            " Љубав и ЉУБАВ и љубав.\n" + std::string(kIndent) + "Прва књига Мојсијева, глава 1, 1. \n\n");
}

TEST_F(LooseSearch, CountPrintsTheHitsOfEachBookThenTheTotal) {
  ProcessResult result = search({"--count", "--loose", "--may", "ljubav", "--may", "covjek"});
  EXPECT_EQ(result.status, 0) << result.err;
  // Verses 1:1 and 1:2 give 2 for the first book and 13:8 gives 1 for the other. Verses are
  // counted, not words, so the three casings in 1:1 add one.
  EXPECT_EQ(result.out, "Прва књига Мојсијева\t2\nКоринћанима посланица прва\t1\nУкупно\t3\n");
  // A book without hits gets no line, but the total is printed even when it is 0.
  EXPECT_EQ(search({"--count", "--must", "ништо"}).out, "Укупно\t0\n");
  const std::string file = (dir_->path() / "counts.txt").string();
  result = search({"--count", "--must", "Љубав", "--books", "46", "--output", file});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // A file gets Windows-1251 bytes and CRLF line ends, whereas standard output above has UTF-8 and
  // bare newlines.
  EXPECT_EQ(fileBytes(file), utf8ToCp1251("Коринћанима посланица прва\t1\r\nУкупно\t1\r\n").value());
}

TEST_F(LooseSearch, BothOptionsAreInTheHelp) {
  const ProcessResult result = search({"--help"});
  EXPECT_NE(result.out.find("--loose"), std::string::npos);
  EXPECT_NE(result.out.find("--count"), std::string::npos);
}

// On the whole Bible: every verse holding some form of "љубав" (1 Cor 13:8
// among them) and every verse holding "човјек".
TEST(LooseSearchRealText, FindsEveryFormOfTheWord) {
  if (!fs::exists(BIBLE_TSV)) GTEST_SKIP() << "no real text at " << BIBLE_TSV;
  TempDir dir;
  const std::string library = (dir.path() / "Biblija").string();
  ASSERT_EQ(runBiblija({"build", "--from-tsv", BIBLE_TSV, "--output", library}).status, 0);
  const auto search = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"search", "--library", library});
    return runBiblija(args).out;
  };
  // The text writes these words only in small letters or with a capital, so
  // the loose hits are the verses that hold either form.
  const std::string love = search({"--loose", "--must", "ljubav"});
  // This also proves that the loose result is not empty, so the comparison below cannot pass on
  // two empty outputs.
  EXPECT_NE(love.find("Коринћанима посланица прва, глава 13, 8. "), std::string::npos);
  // The outputs are compared as whole strings, so the verses, their order and their printed form
  // must all agree.
  EXPECT_EQ(love, search({"--may", "љубав", "--may", "Љубав"}));
  EXPECT_EQ(search({"--loose", "--must", "covjek"}), search({"--may", "човјек", "--may", "Човјек"}));
}

}  // namespace
}  // namespace biblija::testing
