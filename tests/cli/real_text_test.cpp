// The whole Bible built from the real text and searched end to end.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "biblija_process.h"
#include "library/catalogue.h"
#include "language/hunspell_dictionary.h"
#include "language/pronunciation_store.h"
#include "language/word_index.h"
#include "library/cp1251.h"
#include "search/search_run.h"
#include "search/verse_listing.h"
#include "sink_call_log.h"
#include "small_text.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// One row of the text file, numbered as there, with books counted from 1.
struct TsvVerse {
  int book, chapter, verse;
  std::string text;  // UTF-8
};

// Splits rows of book, chapter, verse and text at the first three tabs. In "43\t3\t16\tЈер" the
// tabs are at 2, 4 and 7, which gives "43", "3" and "16", and the text starts at 8. Later tabs
// stay in the text. A last line without a line feed is not read, and an empty line makes std::stoi
// throw.
std::vector<TsvVerse> readVerses(const std::string& tsv) {
  std::vector<TsvVerse> verses;
  for (std::size_t begin = 0, end; (end = tsv.find('\n', begin)) != std::string::npos; begin = end + 1) {
    const std::string line = tsv.substr(begin, end - begin);
    const std::size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
    verses.push_back({std::stoi(line.substr(0, a)), std::stoi(line.substr(a + 1, b - a - 1)),
                      std::stoi(line.substr(b + 1, c - b - 1)), line.substr(c + 1)});
  }
  return verses;
}

// The chapters of each book that hold verses, by book number.
std::map<int, std::set<int>> chaptersByBook(const std::vector<TsvVerse>& verses) {
  std::map<int, std::set<int>> chapters;
  // The set keeps a chapter once however many verses name it, so its size is the number of
  // different chapters and its last element the highest.
  for (const TsvVerse& v : verses) chapters[v.book].insert(v.chapter);
  return chapters;
}

// True when the text holds chapters 1 to the catalogue's count of every book and no others.
bool coversCatalogue(const std::map<int, std::set<int>>& chapters) {
  // Different positive numbers whose count and highest value are both n can only be 1 to n. With a
  // count of 3, {1, 2, 4} passes on size but fails on its highest, 4. The size check after the
  // loop catches books numbered outside the catalogue.
  for (int row = 0; row < kBookCount; ++row) {
    const auto book = chapters.find(row + 1);
    if (book == chapters.end() || int(book->second.size()) != bookTable()[row].chapterCount ||
        *book->second.rbegin() != bookTable()[row].chapterCount)
      return false;
  }
  return int(chapters.size()) == kBookCount;
}

// The verse field of a built page: "5. ", "12." or "100".
std::string verseField(int verse) { return (std::to_string(verse) + ". ").substr(0, 3); }

// The library is built once for the whole suite, as building the full text for each test would be
// slow, and the tests only read it. Without the text file dir_ stays null, and SetUp then skips
// each test. A failed build fails each test and shows the build's error output.
class RealText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The macro ASSERT and the skip are left to SetUp, which runs before each test and so reports
    // for each one.
    if (!fs::exists(BIBLE_TSV)) return;
    dir_ = std::make_unique<TempDir>();
    build_ = runBiblija({"build", "--from-tsv", BIBLE_TSV, "--output", library()});
    verses_ = readVerses(fileBytes(BIBLE_TSV));
  }
  static void TearDownTestSuite() { dir_.reset(); }

  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "the Bible text " << BIBLE_TSV << " is not there";
    ASSERT_EQ(build_.status, 0) << build_.err;
  }

  // Needs dir_, so it may be called only after SetUpTestSuite has found the text and made the
  // folder.
  static std::string library() { return (dir_->path() / "Biblija").string(); }
  static ProcessResult search(std::vector<std::string> args) {
    args.insert(args.begin(), {"search", "--library", library()});
    return runBiblija(args);
  }
  // What a search at a width no verse reaches must print: every verse the
  // test accepts, in order, as one text line, its reference and an empty line.
  template <typename Test>
  static std::string expectedHits(Test test) {
    std::string out;
    // The hits follow the order of the text file, so it must list its verses in the order in which
    // the search reads the pages. displayNameUtf8 takes a row counted from 0, hence the book
    // number less one.
    for (const TsvVerse& v : verses_)
      if (test(v.text))
        out += " " + v.text + "\n" + std::string(kReferenceIndent) + displayNameUtf8(v.book - 1) + ", глава " +
               std::to_string(v.chapter) + ", " + verseField(v.verse) + "\n\n";
    return out;
  }

  static std::unique_ptr<TempDir> dir_;
  static ProcessResult build_;
  static std::vector<TsvVerse> verses_;
};

std::unique_ptr<TempDir> RealText::dir_;
ProcessResult RealText::build_;
std::vector<TsvVerse> RealText::verses_;

// The counts come from the text itself, so that a corrected text needs no change here.
TEST_F(RealText, BuildsEveryBookAndChapterOfTheText) {
  const std::map<int, std::set<int>> chapters = chaptersByBook(verses_);
  std::size_t chapterCount = 0;
  // Adds up different chapters per book, so the same chapter number in two books counts twice, as
  // it makes two pages.
  for (const auto& [book, numbers] : chapters) chapterCount += numbers.size();
  EXPECT_EQ(build_.out, "Built \"" + library() + "\": " + std::to_string(chapters.size()) + " books, " +
                            std::to_string(chapterCount) + " chapters, " + std::to_string(verses_.size()) +
                            " verses.\n");
  // Only a text that lacks or adds chapters against the catalogue gets warnings.
  EXPECT_EQ(build_.err.empty(), coversCatalogue(chapters)) << build_.err;
  for (int row = 0; row < kBookCount; ++row) {
    const fs::path folder = fs::path(library()) / bookTable()[row].folder;
    // Every catalogue book needs a folder, even one without verses, since directory_iterator
    // throws on a missing folder. Such a book must then have no page in it.
    const auto pages = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    const auto book = chapters.find(row + 1);
    EXPECT_EQ(std::size_t(pages), book == chapters.end() ? 0 : book->second.size()) << folder;
  }
}

TEST_F(RealText, FindsKnownVerses) {
  // The three searches cover the three shapes of the verse field: "1. " with its trailing blank,
  // "16." and "100" without a point. The second also shows a verse wrapped at the default width.
  EXPECT_EQ(search({"--must", "У почетку створи Бог"}).out,
            " У почетку створи Бог небо и земљу.\n" + std::string(kReferenceIndent) +
                "Прва књига Мојсијева, глава 1, 1. \n\n");
  EXPECT_EQ(search({"--must", "омиље свијет"}).out,
            " Јер Богу тако омиље свијет да је и сина својега јединороднога дао, да\n"
            "ниједан који га вјерује не погине, него да има живот вјечни.\n" +
                std::string(kReferenceIndent) + "Свето Јеванђеље по Јовану, глава 3, 16.\n\n");
  EXPECT_EQ(search({"--must", "Мудрији сам од стараца"}).out,
            " Мудрији сам од стараца; јер заповијести твоје чувам.\n" + std::string(kReferenceIndent) +
                "Псалми Давидови, глава 119, 100\n\n");
}

TEST_F(RealText, FindsEveryVerseThatHoldsAWord) {
  for (const std::string word : {"љубав", "Јерусалим", "мудрост"}) {
    // At width 1000 each verse stays on one line, the form that expectedHits builds.
    const ProcessResult result = search({"--must", word, "--width", "1000"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The plain byte search on UTF-8 is case-sensitive and also finds the word inside longer ones,
    // which is what the command must do too.
    EXPECT_EQ(result.out, expectedHits([&](const std::string& text) { return text.find(word) != std::string::npos; }))
        << word;
  }
  const ProcessResult result = search({"--must", "Господ", "--not", "Израиљ", "--width", "1000"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, expectedHits([](const std::string& text) {
              return text.find("Господ") != std::string::npos && text.find("Израиљ") == std::string::npos;
            }));
}

// A run on several threads tells its sink exactly what one thread tells it,
// call for call: hits in the pages' order, progress, the stop at the same line.
TEST_F(RealText, RunsOnSeveralThreadsTellWhatOneThreadTells) {
  // A query with the two settings handed to the call log and the outcome expected from the run on
  // one thread.
  struct Case {
    const char* name;
    Query query;
    bool showsParts;
    bool keepsLines;
    SearchOutcome::Status status = SearchOutcome::Status::Completed;
  };
  // Queries hold Windows-1251 bytes. value() throws if a letter has no place in that code page, so
  // a mistyped case fails loudly.
  const auto cp1251 = [](const char* utf8) { return utf8ToCp1251(utf8).value(); };
  // The letter "и" appears twice on purpose: with lines kept the search stops at its limit with
  // TooManyResults, while without them it runs to the end and counts every hit.
  std::vector<Case> cases = {
      {"common word", {.edit3 = cp1251("Господ")}, true, true},
      {"phrase and must-not", {.edit3 = cp1251("рече Господ"), .edit4 = cp1251("Мојсију")}, false, true},
      {"may fields", {.edit1 = cp1251("љубав"), .edit2 = cp1251("вјера")}, true, true},
      {"loose", {.edit3 = "gospod", .loose = true}, true, true},
      {"up to the stop", {.edit3 = cp1251("и")}, true, true, SearchOutcome::Status::TooManyResults},
      {"every hit counted", {.edit3 = cp1251("и")}, false, false},
      {"nothing", {.edit3 = cp1251("жжжж")}, false, true},
      {"forms unindexed", {.edit3 = cp1251("срце"), .edit4 = cp1251("Господ"), .forms = true}, true, true},
  };
  // The dictionary depends on the machine. Where none is found the two indexed cases are left out,
  // while the forms case without an index still runs.
  if (const auto dictionary = findSerbianDictionary()) {  // a forms run reads only the pages its index names
    const HunspellDictionary words(dictionary->aff, dictionary->dic);
    const auto index = std::make_shared<const WordIndex>(makeWordIndex(library(), words));
    cases.push_back({"forms", {.edit3 = cp1251("срце"), .forms = true, .wordIndex = index}, true, true});
    cases.push_back({"forms loose", {.edit1 = "ici", .edit2 = "reci", .loose = true, .forms = true, .wordIndex = index},
                     true, true});
  }
  BookChecks everyBook;
  everyBook.fill(true);
  for (const Case& c : cases) {
    // The run on one thread is the measure. Its own status is checked first, so the comparison
    // cannot pass merely because both runs went wrong alike.
    SinkCallLog alone(c.showsParts, c.keepsLines);
    const SearchOutcome one = runSearch(library(), everyBook, c.query, 70, alone, 1);
    EXPECT_EQ(one.status, c.status) << c.name;
    for (unsigned threads : {2u, 5u}) {
      SinkCallLog together(c.showsParts, c.keepsLines);
      const SearchOutcome several = runSearch(library(), everyBook, c.query, 70, together, threads);
      EXPECT_EQ(several.status, one.status) << c.name;
      EXPECT_EQ(several.hits, one.hits) << c.name;
      // Comparing the whole call list also catches hits that are right but told in another order,
      // which equal totals would hide.
      EXPECT_TRUE(several.message == one.message && together.calls == alone.calls) << c.name << ", " << threads;
    }
  }
}

// The same for the verses that references name: each span's page may be read
// on another thread, and the listing is that of one thread, failures included.
TEST_F(RealText, ListingsOnSeveralThreadsFindWhatOneThreadFinds) {
  // Two of the lists fail midway: John 3 has no verse 99, and John has no chapter 22. Another
  // thread may have read a later or earlier page by then, yet the listing must report the same
  // failure. The last list is long, so that there is plenty of work to share out.
  for (const char* text : {"Пс 1-150; Јн 3,16; Мт 5,3-12; Откр 22", "Пс 1-150; Јн 3,99; Мт 5",
                           "Пс 119; Јн 22", "Ис 1-66; Јер 1-52; Јез 1-48; Пс 1-150; Приче 1-31; 1Мој 1-50; 2Мој 1-40; Мт 1-28"}) {
    const ReferenceReading reading = readReferences(text);
    // The references must read without error, so that a failure can only come from looking up the
    // verses.
    ASSERT_FALSE(reading.error) << text;
    const VerseListing one = findVerses(library(), reading.references, 1);
    for (unsigned threads : {2u, 5u}) {
      const VerseListing several = findVerses(library(), reading.references, threads);
      EXPECT_EQ(several.status, one.status) << text;
      // The reference and the place are compared on failed listings as well, so the threads must
      // agree on which reference failed.
      EXPECT_EQ(several.reference, one.reference) << text;
      EXPECT_EQ(std::tie(several.row, several.chapter, several.verse), std::tie(one.row, one.chapter, one.verse));
      // The loop below indexes both lists with the same k, so the test has to stop here if their
      // lengths differ.
      ASSERT_EQ(several.verses.size(), one.verses.size()) << text;
      for (std::size_t k = 0; k < one.verses.size(); ++k)
        ASSERT_TRUE(std::tie(several.verses[k].row, several.verses[k].chapter, several.verses[k].verse,
                             several.verses[k].line) ==
                    std::tie(one.verses[k].row, one.verses[k].chapter, one.verses[k].verse, one.verses[k].line))
            << text << ", verse " << k;
    }
  }
}

}  // namespace
}  // namespace biblija::testing
