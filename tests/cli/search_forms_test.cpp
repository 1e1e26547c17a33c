// biblija search --forms and biblija forms, run as processes on the whole
// Bible when its text and the Serbian dictionary are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "biblija_process.h"
#include "fixture_pages.h"
#include "language/pronunciation_store.h"
#include "small_dictionary.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// The lines of a command's output.
std::vector<std::string> linesOf(const std::string& out) {
  // Only text closed by a newline counts as a line: "a\nb" gives just "a", and an empty output
  // gives an empty list, so callers check for emptiness before they index.
  std::vector<std::string> lines;
  for (std::size_t begin = 0, end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1)
    lines.push_back(out.substr(begin, end - begin));
  return lines;
}

// The library is built once for the suite and shared through static members, so a test here must
// leave its pages as they are.
class RealTextForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // GTEST_SKIP for each test happens in SetUp; returning here leaves dir_ null, which is how
    // SetUp learns that nothing was built.
    if (!fs::exists(BIBLE_TSV) || !findSerbianDictionary()) return;
    dir_ = std::make_unique<TempDir>();
    // The result is only stored, and SetUp asserts on it, so a failed build is reported by each
    // test with its error text. dir_ has to be set first, because library() dereferences it.
    build_ = runBiblija({"build", "--from-tsv", BIBLE_TSV, "--output", library()});
  }
  static void TearDownTestSuite() { dir_.reset(); }

  void SetUp() override {
    // The text is checked before dir_, since dir_ is null in both cases and the second message
    // would otherwise blame the dictionary for a missing text.
    if (!fs::exists(BIBLE_TSV)) GTEST_SKIP() << "the Bible text " << BIBLE_TSV << " is not there";
    if (!dir_) GTEST_SKIP() << "the Serbian dictionary (hunspell-sr) is not installed";
    ASSERT_EQ(build_.status, 0) << build_.err;
  }

  static std::string library() { return (dir_->path() / "Biblija").string(); }

  // The forms searched ("+") and left out ("-") for a word.
  static std::pair<std::vector<std::string>, std::vector<std::string>> forms(const std::string& word,
                                                                             std::vector<std::string> options = {}) {
    // The command and library go in front of the caller's options and the word goes last, so a
    // call with --auxiliaries runs as forms --library DIR --auxiliaries WORD.
    options.insert(options.begin(), {"forms", "--library", library()});
    options.push_back(word);
    const ProcessResult result = runBiblija(options);
    EXPECT_EQ(result.status, 0) << result.err;
    std::pair<std::vector<std::string>, std::vector<std::string>> found;
    // The form stands between the two-byte mark and the first tab. In "- душе\t" the tab is at
    // byte 10, so substr(2, 8) takes the eight bytes of душе. Lines with another first character
    // are passed over.
    for (const std::string& line : linesOf(result.out))
      if (line.size() > 2 && (line[0] == '+' || line[0] == '-'))
        (line[0] == '+' ? found.first : found.second).push_back(line.substr(2, line.find('\t') - 2));
    return found;
  }
  // The number of verses a search finds.
  static int total(std::vector<std::string> args) {
    args.insert(args.begin(), {"search", "--library", library(), "--count"});
    const ProcessResult result = runBiblija(args);
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    // The total is the last line, so "Укупно\t3" gives 3. An empty output gives -1, which no real
    // count can equal.
    return lines.empty() ? -1 : std::stoi(lines.back().substr(lines.back().find('\t') + 1));
  }

  static std::unique_ptr<TempDir> dir_;
  static ProcessResult build_;
};

std::unique_ptr<TempDir> RealTextForms::dir_;
ProcessResult RealTextForms::build_;

TEST_F(RealTextForms, WordsMeetTheirFormsAndNotOthers) {
  struct Case {
    std::string word;
    std::vector<std::string> options;
    std::vector<std::string> meets;
    std::vector<std::string> misses;
  };
  // A form in misses must only be absent from the "+" list; whether the command shows it with "-"
  // or does not name it is left open. The two rows for бити hold the same three forms, refused
  // without --auxiliaries and required with it.
  const Case cases[] = {
      {"срце", {}, {"срца", "срцу", "срцем", "срцима"}, {}},
      {"ићи", {}, {"идем", "иде", "ишао", "идоше", "иђаше"}, {"отиде", "младићи"}},
      {"рећи", {}, {"рече", "рекоше"}, {}},
      {"вода", {}, {"воде", "воду", "водом"}, {}},
      {"човјек", {}, {"људи"}, {}},
      {"бити", {}, {}, {"бјеше", "бијаше", "буде"}},
      {"бити", {"--auxiliaries"}, {"бјеше", "бијаше", "буде"}, {}},
      {"бјеше", {}, {"бјеше"}, {"бијаше"}},
      {"дати", {}, {}, {"да"}},
      {"дух", {}, {"духа"}, {"душе"}},
  };
  for (const Case& c : cases) {
    const auto [searched, leftOut] = forms(c.word, c.options);
    for (const std::string& form : c.meets)
      EXPECT_NE(std::find(searched.begin(), searched.end(), form), searched.end()) << c.word << " → " << form;
    for (const std::string& form : c.misses)
      EXPECT_EQ(std::find(searched.begin(), searched.end(), form), searched.end()) << c.word << " ↛ " << form;
  }
  // душе is shown as left out, with the words it is a form of too.
  const ProcessResult spirit = runBiblija({"forms", "--library", library(), "дух"});
  // The newline in the pattern ties the match to the start of a line, so the same text in the
  // middle of another line is not taken.
  const std::size_t dushe = spirit.out.find("\n- душе\t");
  ASSERT_NE(dushe, std::string::npos) << spirit.out;
  // Adding 1 steps over that newline, and the length runs up to the next one, so the checks below
  // see this line only and not a душа from elsewhere in the output.
  const std::string line = spirit.out.substr(dushe + 1, spirit.out.find('\n', dushe + 1) - dushe - 1);
  EXPECT_NE(line.find("\t— и: "), std::string::npos) << line;
  EXPECT_NE(line.find("душа"), std::string::npos) << line;
}

TEST_F(RealTextForms, EveryFormOfAWordFindsFarMoreThanTheWordAlone) {
  const int exact = total({"--must", "срце"});
  const int everyForm = total({"--must", "срце", "--forms"});
  EXPECT_GE(everyForm, 860);
  EXPECT_GT(everyForm, exact);
  // The Latin spelling with --loose has to reach the same verses as the Cyrillic word, so the
  // totals must be equal and not merely close.
  EXPECT_EQ(total({"--must", "srce", "--forms", "--loose"}), everyForm);
}

// With no word, the share of the text's words that are forms of some word.
TEST_F(RealTextForms, TellsHowManyOfTheTextsWordsAreFormsOfAWord) {
  const ProcessResult summary = runBiblija({"forms", "--library", library()});
  ASSERT_EQ(summary.status, 0) << summary.err;
  const std::vector<std::string> lines = linesOf(summary.out);
  // These are ASSERTs because the code below indexes both lines and parses what follows their
  // tabs.
  ASSERT_EQ(lines.size(), 2u) << summary.out;
  ASSERT_TRUE(lines[0].starts_with("Words\t") && lines[1].starts_with("Forms of a word\t")) << summary.out;
  // Both numbers are read as double so that the quotient below keeps its fraction.
  const double words = std::stod(lines[0].substr(lines[0].find('\t') + 1));
  const double forms = std::stod(lines[1].substr(lines[1].find('\t') + 1));
  EXPECT_GT(words, 550000);  // the running words of a whole Bible
  EXPECT_GT(forms / words, 0.6);  // function words (и, да, не, се) belong to no other word
  EXPECT_LE(forms, words);
}

TEST_F(RealTextForms, AFormsSearchStaysUnder64MegabytesOfMemory) {
  ASSERT_EQ(total({"--must", "срце", "--forms"}) > 0, true);  // the index is made
  // The limit is 64 * 1,048,576 = 67,108,864 bytes. It covers this second run only, as the run
  // above had none while it made the index.
  const ProcessResult limited = runBiblijaWithMemoryLimit(
      {"search", "--library", library(), "--forms", "--must", "срце", "--may", "ићи", "--may", "рећи"}, 64ul << 20);
  EXPECT_EQ(limited.status, 0) << limited.err;
}

// The pages changed after the index was made: the search says what they hold
// now, each hit once, though it found out only while it ran, after more hits
// than a terminal is sent at once.
TEST(SearchForms, PagesChangedSinceTheIndexWasMadeAreSearchedAsTheyAreNow) {
  TempDir dir;
  ::setenv("DICPATH", writeSmallDictionary(dir, "dictionary").c_str(), 1);
  const fs::path library = dir.path() / "Biblija";
  // Writes a whole chapter page, replacing an earlier one. Adding 10 keeps the number at two
  // digits: chapter 1 becomes 011MO011.htm and chapter 12 becomes 011MO022.htm.
  const auto page = [&](int chapter, const std::vector<std::string>& verses) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < verses.size(); ++k) lines.push_back(verseLine(int(k) + 1, verses[k]));
    dir.write("Biblija/01_1MO/011MO0" + std::to_string(10 + chapter) + ".htm", chapterPage(lines));
  };
  // All 1000 hits of the first search lie in chapter 1; the other chapters hold no form of срце
  // yet.
  page(1, std::vector<std::string>(1000, "Срце и душа."));
  for (int chapter = 2; chapter <= 12; ++chapter) page(chapter, {"Дух.", "Вода."});
  const std::vector<std::string> search = {"search", "--library", library.string(), "--books", "1",
                                           "--forms",  "--must",    "срце"};
  const auto references = [](const ProcessResult& result) {
    EXPECT_EQ(result.status, 0) << result.err;
    // A hit prints three lines, the verse, its reference and an empty one, so 3000 newlines mean
    // 1000 hits. This holds because these verses are too short to wrap.
    return std::count_if(result.out.begin(), result.out.end(), [](char c) { return c == '\n'; }) / 3;
  };
  ASSERT_EQ(references(runBiblija(search)), 1000);  // the index is made
  // The changed page is the last one, so the new hit comes after the 1000 of chapter 1. Were those
  // printed again after the change was noticed, the count would go well past 1001.
  page(12, {"Дух и срцем.", "Вода."});
  // DICPATH must still be set here, as the child process takes the dictionary's place from this
  // environment.
  const ProcessResult again = runBiblija(search);
  ::unsetenv("DICPATH");
  EXPECT_EQ(references(again), 1001);
  EXPECT_TRUE(contains(again.out, "срцем"));
}

TEST(SearchForms, OptionsAreReadAndSaid) {
  const ProcessResult help = runBiblija({"search", "--help"});
  EXPECT_NE(help.out.find("--forms"), std::string::npos);
  const ProcessResult formsHelp = runBiblija({"forms", "--help"});
  EXPECT_EQ(formsHelp.status, 0);
  EXPECT_NE(formsHelp.out.find("--auxiliaries"), std::string::npos);
  // A missing --library and an unknown option both end with status 2, the status for wrong usage.
  EXPECT_EQ(runBiblija({"forms", "срце"}).status, 2);
  EXPECT_EQ(runBiblija({"forms", "--library", "x", "--nonsense", "срце"}).status, 2);
}

}  // namespace
}  // namespace biblija::testing
