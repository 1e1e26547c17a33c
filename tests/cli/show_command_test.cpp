// biblija show run as a process: the verses that references name, printed as
// biblija search prints its hits, and its exit statuses.
#include <gtest/gtest.h>

#include "biblija_process.h"
#include "small_text.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// Builds the very long references: repeated("Пс;", 2) is "Пс;Пс;".
std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int k = 0; k < times; ++k) all += text;
  return all;
}

class ShowCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library is built by the program itself. If that fails, the ASSERT in SetUp keeps the
    // test body from running.
    const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
    const ProcessResult built = runBiblija({"build", "--from-tsv", tsv.string(), "--output", library().string()});
    ASSERT_EQ(built.status, 0) << built.err;
  }
  fs::path library() const { return dir.path() / "Biblija"; }
  ProcessResult show(std::vector<std::string> args) const {
    // The command and the library go in front, so a test passes just its references and further
    // options. args is a copy, and the caller's list stays as it was.
    args.insert(args.begin(), {"show", "--library", library().string()});
    return runBiblija(args);
  }
  // The search serves as the yardstick: tests compare what show prints with its hits for words
  // found in the same verses.
  ProcessResult search(std::vector<std::string> args) const {
    args.insert(args.begin(), {"search", "--library", library().string()});
    return runBiblija(args);
  }

  TempDir dir;
};

TEST_F(ShowCommand, PrintsTheVersesInTheOrderNamedAsSearchPrintsHits) {
  // One argument holds two references parted by ";", the next is in Latin letters with a colon.
  // Revelation is named before Genesis, so output sorted by book would fail.
  const ProcessResult shown = show({"Откр 22,12; Пост 1,1-2", "Jn 3:16", "--width", "40"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  // These words occur in Revelation 22,12 alone, as "омиље" does in John 3,16. The width is the
  // same in all the calls, or the lines would wrap differently.
  const ProcessResult revelation = search({"--must", "плата моја", "--width", "40"});
  const ProcessResult genesis = search({"--must", "зем", "--books", "1", "--width", "40"});
  const ProcessResult john = search({"--must", "омиље", "--width", "40"});
  ASSERT_EQ(genesis.status, 0);
  // Genesis 2,1 holds "земља" too: the search's first two hits are 1,1 and 1,2.
  const std::string genesisFirstChapter = genesis.out.substr(0, genesis.out.find("Тако се доврши") - 1);
  EXPECT_EQ(shown.out, revelation.out + genesisFirstChapter + john.out);
  EXPECT_TRUE(contains(shown.out, std::string(kReferenceIndent) + "Откривење, глава 22, 12.\n\n")) << shown.out;
}

TEST_F(ShowCommand, AWholeChapterAndABookOfOneChapterWrittenUnquoted) {
  // "Пс" "119,100": an argument that ends in a book's name goes on in the next.
  const ProcessResult psalm = show({"Пс", "119,100"});
  ASSERT_EQ(psalm.status, 0) << psalm.err;
  EXPECT_EQ(psalm.out, search({"--must", "Разборитији"}).out);
  const ProcessResult chapter = show({"1. Мојс.", "1", "2"});  // chapter 1, then chapter 2 of the same book
  ASSERT_EQ(chapter.status, 0) << chapter.err;
  // The small text has three verses in Genesis, 1,1, 1,2 and 2,1, and "зем" is in all three, so
  // this search gives both chapters whole.
  EXPECT_EQ(chapter.out, search({"--must", "зем", "--books", "1"}).out);
  // The leading "1" must be read together with "Мојс" as the book's name, not as a chapter.
  const ProcessResult numbered = show({"1", "Мојс", "1,1"});  // the book's number too
  ASSERT_EQ(numbered.status, 0) << numbered.err;
  EXPECT_EQ(numbered.out, search({"--must", "У почетку"}).out);
}

TEST_F(ShowCommand, OutputIsWindows1251WithCrLfAsSearchSavesIt) {
  const std::string shown = (dir.path() / "shown.txt").string();
  const std::string searched = (dir.path() / "searched.txt").string();
  ASSERT_EQ(show({"--output", shown, "Јн 3,16"}).status, 0);
  ASSERT_EQ(search({"--must", "омиље", "--output", searched}).status, 0);
  EXPECT_EQ(fileBytes(shown), fileBytes(searched));
  // Equal files could both be in the wrong encoding, so the bytes are checked too: one byte for
  // each Cyrillic letter, and CR LF after the reference and again for the blank line.
  EXPECT_TRUE(contains(fileBytes(shown), "\xE3\xEB\xE0\xE2\xE0 3, 16.\r\n\r\n"));  // "глава 3, 16."
}

TEST_F(ShowCommand, AReferenceThatCannotBeReadIsAUsageErrorThatTouchesNothing) {
  // The file exists beforehand, so a run that empties or replaces it before reading the references
  // would be noticed.
  const fs::path out = dir.write("out/result.txt", "old result");
  struct Case {
    std::vector<std::string> references;
    const char* message;
  };
  // A whole book counts as its chapters: 109 times the 150 Psalms is 16350, the limit, and "Јн
  // 3,16" is one past it. The last case passes it with verses, one and then 16350 more. The
  // message for "Xyzzy" ends in a line break to show that no similar name is suggested.
  const Case cases[] = {
      {{"Фил 4,13"}, "'Фил' in 'Фил 4,13' may mean Филибљанима or Филимону"},
      {{"Јн 3,16; Римљамина 5,8"}, "'Римљамина' in 'Римљамина 5,8' is not the name of a book of the Bible; did you "
                                   "mean Римљанима?"},
      {{"Xyzzy 1"}, "'Xyzzy' in 'Xyzzy 1' is not the name of a book of the Bible\n"},
      {{"Јн 3,16-"}, "the chapter and verses in 'Јн 3,16-' cannot be read"},
      {{"3,16"}, "the reference '3,16' names no book"},
      {{";"}, "no reference given"},
      {{}, "give at least one REFERENCE"},
      // Characters that show nothing are written out.
      {{"Јн\u3164 3,16"}, "'Јн<U+3164>' in 'Јн<U+3164> 3,16' is not the name of a book"},
      {{"Јн 3,16\u2800"}, "the chapter and verses in 'Јн 3,16<U+2800>' cannot be read"},
      // More chapters and spans than the result lines can hold, refused before a page is read.
      {{repeated("Пс;", 109) + "Јн 3,16"}, "the references name more than 16350 chapters and spans of verses, more "
                                             "than the 32700 lines of verses shown can hold; the one past them is "
                                             "'Јн 3,16'"},
      {{"Јн 3,16" + repeated(".16", 16350)}, "the references name more than 16350"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--output", out.string()};
    args.insert(args.end(), c.references.begin(), c.references.end());
    const ProcessResult result = show(args);
    // Status 2 marks a reference that cannot be read. One that can be read but is not in the
    // library gives 1, as a later test shows.
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    EXPECT_TRUE(contains(result.err, std::string("biblija show: ") + c.message)) << result.err;
  }
  EXPECT_EQ(fileBytes(out.string()), "old result");
  // The directory is listed as well, so a temporary file left beside the result would be found.
  EXPECT_EQ(entries(out.parent_path()), std::vector<std::string>{"result.txt"});
}

TEST_F(ShowCommand, FormatCharactersAndOtherSpacesInAReferenceAreNotRead) {
  const ProcessResult plain = show({"Јн 3,16"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // A zero-width space, a right-to-left mark, a soft hyphen, a byte order mark, an em space.
  for (const char* reference : {"Јн\u200B 3,16", "\u200FЈн 3,16", "Јн 3,1\u00AD6", "\uFEFFЈн\u2003 3,16"}) {
    const ProcessResult shown = show({reference});
    EXPECT_EQ(shown.status, 0) << shown.err;
    // These characters are dropped or taken as blanks, unlike U+3164 and U+2800 in the test of
    // unreadable references, which are refused.
    EXPECT_EQ(shown.out, plain.out) << reference;
  }
}

TEST_F(ShowCommand, AVerseTheLibraryLacksPrintsNothingAndTouchesNothing) {
  const fs::path out = dir.write("out/result.txt", "old result");
  struct Case {
    const char* references;
    const char* message;
  };
  // John 3,16 is in the library, yet nothing of it may be printed: one missing reference stops the
  // whole command. In "Јуд 3" the number is a verse, as the book has one chapter, so the message
  // names chapter 1.
  for (const Case& c : {Case{"Јн 3,16; Јн 4,1", "the library has no chapter Јован 4 ('Јн 4,1')"},
                        Case{"Пост 1,1-3", "the library has no verse 1. Мојсијева 1,3 ('Пост 1,1-3')"},
                        Case{"Јуд 3", "the library has no chapter Јудина 1 ('Јуд 3')"}}) {
    // Both ways of output are tried, since a file could be spoiled even where the screen stays
    // empty.
    for (const bool toFile : {false, true}) {
      std::vector<std::string> args{c.references};
      if (toFile) args.insert(args.end(), {"--output", out.string()});
      const ProcessResult result = show(args);
      EXPECT_EQ(result.status, 1) << c.references;
      EXPECT_EQ(result.out, "") << c.references;
      EXPECT_EQ(result.err, std::string("biblija show: ") + c.message + "\n");
    }
  }
  EXPECT_EQ(fileBytes(out.string()), "old result");
  EXPECT_EQ(entries(out.parent_path()), std::vector<std::string>{"result.txt"});
}

// As many verses as the search stops at, and far more.
TEST(ShowCommandLimit, StopsWhereTheSearchStopsAndSaysSoWithMemoryBounded) {
  const TempDir dir;
  const std::string library = (dir.path() / "Biblija").string();
  // This test has no fixture, because it needs a library of 12000 verses instead of the small
  // text.
  ASSERT_EQ(runBiblija({"build", "--from-tsv", dir.write("psalms.tsv", manyPsalmsTsv()).string(), "--output", library})
                .status,
            0);
  const std::string searchedFile = (dir.path() / "searched.txt").string();
  const std::string shownFile = (dir.path() / "shown.txt").string();
  const ProcessResult searched = runBiblija({"search", "--library", library, "--must", "Господа"});
  // Status 3 means that the hits were cut at the limit. At three lines each, 12000 verses would
  // need 36000 lines, and 32700 is the most.
  ASSERT_EQ(searched.status, 3);
  ASSERT_EQ(runBiblija({"search", "--library", library, "--must", "Господа", "--output", searchedFile}).status, 3);

  // The outputs are compared whole (a failure's diff of megabytes would not help).
  const ProcessResult shown = runBiblija({"show", "--library", library, "Пс; Пс"});
  EXPECT_EQ(shown.status, 3);
  EXPECT_EQ(shown.err, "Previse pronadjenih podataka po zadatom kriterijumu !\n");
  EXPECT_TRUE(shown.out == searched.out) << shown.out.size() << " bytes, not " << searched.out.size();
  EXPECT_EQ(runBiblija({"show", "--library", library, "--output", shownFile, "Пс; Пс"}).status, 3);
  EXPECT_TRUE(fileBytes(shownFile) == fileBytes(searchedFile));

  // 100 times the Psalms, 1.2 million verses: the verses past the limit are not read.
  const ProcessResult many = runBiblijaWithMemoryLimit({"show", "--library", library, repeated("Пс;", 100)}, 128ul << 20);
  EXPECT_EQ(many.status, 3) << many.err;
  EXPECT_TRUE(many.out == searched.out) << many.out.size() << " bytes, not " << searched.out.size();
}

TEST_F(ShowCommand, HelpDescribesTheForms) {
  const ProcessResult help = runBiblija({"show", "--help"});
  EXPECT_EQ(help.status, 0);
  // The help must show an example of each form: single verses, spans within and across chapters,
  // whole chapters, a verse of a book of one chapter, the colon and the semicolon.
  for (const char* form : {"Јн 3,16", "3,16.18", "8,28-39", "2,1-3,5", "Мт 5-7", "Јуд 3", "3:16", ";"})
    EXPECT_TRUE(contains(help.out, form)) << form;
  EXPECT_TRUE(contains(runBiblija({"--help"}).out, "show"));
}

}  // namespace
}  // namespace biblija::testing
