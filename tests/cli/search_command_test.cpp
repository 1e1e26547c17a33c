// biblija search run as a process on a library that biblija build made.
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

#include "biblija_process.h"
#include "library/cp1251.h"
#include "small_text.h"
#include "temp_dir.h"

namespace biblija::testing {
namespace {

// A reference line as the command prints it, without its line end. The caller writes out the verse
// field in full, including the blank after a one-digit verse.
std::string reference(std::string_view nameChapterVerse) { return std::string(kReferenceIndent) + std::string(nameChapterVerse); }

// These tests share one library built from the small text and only read it. The tests further down
// that need another text, or put odd entries among the pages, build a library of their own.
class SearchCommand : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    const auto tsv = dir_->write("bible.tsv", kSmallTextTsv);
    const ProcessResult built =
        runBiblija({"build", "--from-tsv", tsv.string(), "--output", library().string()});
    ASSERT_EQ(built.status, 0) << built.err;
  }
  static void TearDownTestSuite() { dir_.reset(); }

  static std::filesystem::path library() { return dir_->path() / "Biblija"; }
  // The fixed arguments go in front, so a test's own options come last on the command line.
  static ProcessResult search(std::vector<std::string> args) {
    args.insert(args.begin(), {"search", "--library", library().string()});
    return runBiblija(args);
  }

  static std::unique_ptr<TempDir> dir_;
};

std::unique_ptr<TempDir> SearchCommand::dir_;

TEST_F(SearchCommand, PrintsEveryHitsTextReferenceAndEmptyLine) {
  const ProcessResult result = search({"--must", "небо"});
  EXPECT_EQ(result.status, 0) << result.err;
  // The two hits come in chapter order. Each has the verse with one leading blank, the reference
  // line, and an empty line that closes it.
  EXPECT_EQ(result.out, " У почетку створи Бог небо и земљу.\n" + reference("Прва књига Мојсијева, глава 1, 1. ") + "\n\n" +
                            " Тако се доврши небо и земља и сва војска њихова.\n" +
                            reference("Прва књига Мојсијева, глава 2, 1. ") + "\n\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(SearchCommand, WrapsLongVersesAtTheGivenWidth) {
  const ProcessResult result = search({"--must", "Сина", "--width", "40"});
  EXPECT_EQ(result.status, 0) << result.err;
  // Only the first line carries the leading blank. Continuation lines start at the left edge, and
  // the reference keeps a line to itself.
  EXPECT_EQ(result.out,
            " Јер Богу тако омиље свијет да је и\n"
            "Сина својега јединороднога дао, да\n"
            "ни један који вјерује у њега не\n"
            "погине, него да има живот вјечни.\n" +
                reference("Свето Јеванђеље по Јовану, глава 3, 16.") + "\n\n");
}

TEST_F(SearchCommand, AppliesMustMayAndMustNotFieldsAndTheBookList) {
  // Picks out the lines that start with the reference indent and cuts the indent off, so the cases
  // below can compare which verses were found without repeating their text.
  const auto references = [](const std::string& out) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0, end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1)
      if (out.compare(begin, kReferenceIndent.size(), kReferenceIndent) == 0)
        lines.push_back(out.substr(begin + kReferenceIndent.size(), end - begin - kReferenceIndent.size()));
    return lines;
  };
  using Lines = std::vector<std::string>;
  // Genesis 1:1 holds "Бог" too, but also "небо", so the must-not field removes it and only John
  // 3:16 remains.
  EXPECT_EQ(references(search({"--must", "Бог", "--not", "небо"}).out),
            Lines{"Свето Јеванђеље по Јовану, глава 3, 16."});
  // One may field is enough for a hit: "земљ" brings the three verses of Genesis, with "земљу" and
  // "земља" alike, and "плата" brings Revelation.
  EXPECT_EQ(references(search({"--may", "земљ", "--may", "плата"}).out),
            (Lines{"Прва књига Мојсијева, глава 1, 1. ", "Прва књига Мојсијева, глава 1, 2. ",
                   "Прва књига Мојсијева, глава 2, 1. ", "Откривење, глава 22, 12."}));
  // John 3:16 holds only the first must-not field, Revelation 22:12 only the second.
  EXPECT_EQ(references(search({"--must", "и", "--must", "да", "--not", "Сина", "--not", "плата"}).out),
            Lines{"Прва књига Мојсијева, глава 1, 2. "});
  // The list takes book numbers counted from 1: 19 is Psalms and 66 Revelation. The hits in
  // Genesis and John drop out.
  EXPECT_EQ(references(search({"--must", "и", "--books", "19,66"}).out),
            (Lines{"Псалми Давидови, глава 119, 100", "Откривење, глава 22, 12."}));
  EXPECT_EQ(search({"--must", "Небо"}).out, "");  // letter case counts
}

TEST_F(SearchCommand, OutputFileHoldsWindows1251LinesEndingInCrLf) {
  // The output gets a folder of its own, so nothing is written beside the shared library.
  const TempDir out;
  const std::string file = (out.path() / "Pretraga - nebo.txt").string();
  const ProcessResult result = search({"--must", "Бог небо", "--output", file});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // The expected text is put together in UTF-8 and converted as a whole, so the comparison covers
  // the one-byte letters and the CR LF after each line, the empty one included.
  EXPECT_EQ(fileBytes(file), utf8ToCp1251(" У почетку створи Бог небо и земљу.\r\n" +
                                          reference("Прва књига Мојсијева, глава 1, 1. ") + "\r\n\r\n")
                                 .value());
}

TEST_F(SearchCommand, ExitStatusTellsFileAndUsageErrors) {
  const std::string missing = (dir_->path() / "Nema").string();
  // Exit status 1 stands for a file that could not be read or written, and the message must name
  // its path. Status 2, below, is for a command line that makes no sense.
  const ProcessResult unread = runBiblija({"search", "--library", missing, "--must", "небо"});
  EXPECT_EQ(unread.status, 1);
  EXPECT_NE(unread.err.find(missing), std::string::npos) << unread.err;

  const std::string unwritable = (dir_->path() / "no/such/folder/out.txt").string();
  const ProcessResult unwritten = search({"--must", "небо", "--output", unwritable});
  EXPECT_EQ(unwritten.status, 1);
  EXPECT_NE(unwritten.err.find(unwritable), std::string::npos) << unwritten.err;

  // An option without its value, a width that is no number, a book past the last one and an
  // unknown option all end with the usage text.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--must"}, {"--width", "wide"}, {"--books", "67"}, {"--color", "red"}}) {
    const ProcessResult usage = search(args);
    EXPECT_EQ(usage.status, 2) << args[0];
    EXPECT_NE(usage.err.find("Usage: biblija search"), std::string::npos) << args[0];
  }
  // Numbers take no blanks.
  for (const auto& [option, value] : {std::pair{"--width", " 10"}, {"--width", "\t10"}, {"--width", "1 0"},
                                      {"--width", "10 "}, {"--books", " 1"}}) {
    // The search itself is valid here, so only the number can be refused. Conversions such as
    // std::stoi skip leading blanks, so " 10" and "\t10" would pass if the text were not checked
    // first.
    const ProcessResult usage = search({"--must", "небо", option, value});
    EXPECT_EQ(usage.status, 2) << option << " '" << value << "'";
    EXPECT_TRUE(contains(usage.err, std::string("biblija search: ") + option + " takes")) << usage.err;
  }
}

TEST(SearchCommandLimit, StopsWithExitThreeAfterTooManyResults) {
  const TempDir dir;
  // The text has more matching verses than the list can take: 12000, as the count at the end of
  // this test shows.
  const auto file = dir.write("psalms.tsv", manyPsalmsTsv());
  const std::string library = (dir.path() / "Biblija").string();
  ASSERT_EQ(runBiblija({"build", "--from-tsv", file.string(), "--output", library}).status, 0);

  // A hit takes three lines: the verse, its reference and an empty line. After 10900 hits the list
  // has exactly 32700 lines, which is not yet past the limit. The next hit makes 32703, and the
  // search stops there with status 3, its results so far still printed.
  const ProcessResult result = runBiblija({"search", "--library", library, "--must", "Господа"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.err, "Previse pronadjenih podataka po zadatom kriterijumu !\n");
  const auto lines = std::count(result.out.begin(), result.out.end(), '\n');
  EXPECT_EQ(lines, 10901 * 3);  // hit 10901 takes the list past 32700 lines and is kept

  // Counting prints no lines, so the limit does not apply: every hit counts.
  const ProcessResult counted = runBiblija({"search", "--library", library, "--must", "Господа", "--count"});
  EXPECT_EQ(counted.status, 0) << counted.err;
  EXPECT_EQ(counted.out, "Псалми Давидови\t12000\nУкупно\t12000\n");
}

// Builds its own library, because the FIFO and the dead link it adds would show up in the error
// output of the tests that share one.
TEST(SearchCommandSkipped, EntriesThatAreNoPagesAreNamedOnStandardErrorAndTheSearchGoesOn) {
  const TempDir dir;
  const auto tsv = dir.write("bible.tsv", kSmallTextTsv);
  const std::filesystem::path library = dir.path() / "Biblija";
  ASSERT_EQ(runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string()}).status, 0);
  // Nobody writes into the FIFO: the search never opens it.
  const std::filesystem::path fifo = library / "01_1MO/011MO001x.htm";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path link = library / "01_1MO/011MO003.htm";
  // The target is relative to the link's own folder, where no gone.htm exists. The link carries a
  // page's name but leads nowhere.
  std::filesystem::create_symlink("gone.htm", link);

  const ProcessResult result =
      runBiblija({"search", "--library", library.string(), "--must", "небо", "--count"});
  EXPECT_EQ(result.status, 0) << result.err;
  // Books without a hit get no line: the small text also has Psalms, John and Revelation, yet only
  // Genesis and the total appear.
  EXPECT_EQ(result.out, "Прва књига Мојсијева\t2\nУкупно\t2\n");  // Genesis 1 and 2, around the FIFO
  // The skipped entries are told in name order, and they leave the exit status at 0.
  EXPECT_EQ(result.err, "biblija search: skipped \"" + fifo.string() + "\": a FIFO, not a chapter page\n"
                        "biblija search: skipped \"" + link.string() + "\": a link to nothing\n");
}

// Each book is counted under its own name, the catholic letters too.
TEST(SearchCommandCount, NamesEachCatholicLetterByItsOwnName) {
  std::string tsv;
  // One verse for each of the books 59 to 65, all with the same text, so every letter must count
  // exactly 1 and the total must be 7. A letter counted under a neighbour's name would show as a
  // wrong line.
  for (int book = 59; book <= 65; ++book) tsv += std::to_string(book) + "\t1\t1\tМилост вам и мир.\n";
  const TempDir dir;
  const auto file = dir.write("letters.tsv", tsv);
  const std::string library = (dir.path() / "Biblija").string();
  // A text with only seven of the books still builds with status 0.
  ASSERT_EQ(runBiblija({"build", "--from-tsv", file.string(), "--output", library}).status, 0);

  const ProcessResult counted = runBiblija({"search", "--library", library, "--must", "мир", "--count"});
  EXPECT_EQ(counted.status, 0) << counted.err;
  EXPECT_EQ(counted.out,
            "Посланица Јаковљева\t1\nПрва посланица Петрова\t1\nДруга посланица Петрова\t1\n"
            "Прва посланица Јованова\t1\nДруга посланица Јованова\t1\nТрећа посланица Јованова\t1\n"
            "Посланица Јудина\t1\nУкупно\t7\n");
}

TEST(SearchCommandCount, AFailedSearchPrintsNoTotal) {
  const TempDir dir;
  const std::string missing = (dir.path() / "Nema").string();
  const ProcessResult result = runBiblija({"search", "--library", missing, "--must", "небо", "--count"});
  EXPECT_EQ(result.status, 1);
  // Not even a total of 0 may appear, or a script reading the output could take a failed search
  // for one without hits.
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(contains(result.err, missing)) << result.err;
}

}  // namespace
}  // namespace biblija::testing
