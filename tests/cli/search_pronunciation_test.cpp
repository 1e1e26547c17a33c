// biblija search --loose across the ekavian and ijekavian spellings, run as a
// process: on a small ekavian text, without the dictionary, and on the whole
// Bible when its text is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "biblija_process.h"
#include "language/pronunciation_store.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

constexpr std::string_view kEkavianTsv =
    "1\t1\t1\tЧовек живи с вером.\n"
    "1\t1\t2\tЛепота невесте и место њено.\n"
    "1\t1\t3\tНега болесника.\n";

// The reference lines of a search's output printed at a width no verse reaches.
std::set<std::string> references(const std::string& out) {
  std::set<std::string> found;
  std::size_t line = 0;
  for (std::size_t begin = 0, end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1, ++line)
    if (line % 3 == 1) found.insert(out.substr(begin, end - begin));
  return found;
}

bool includes(const std::set<std::string>& all, const std::set<std::string>& part) {
  return std::includes(all.begin(), all.end(), part.begin(), part.end());
}

class EkavianText : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!findSerbianDictionary()) GTEST_SKIP() << "the Serbian dictionary (hunspell-sr) is not installed";
    const fs::path tsv = dir.write("ekavian.tsv", kEkavianTsv);
    ASSERT_EQ(runBiblija({"build", "--from-tsv", tsv.string(), "--output", library()}).status, 0);
  }
  void TearDown() override { ::unsetenv("DICPATH"); }
  std::string library() const { return (dir.path() / "Biblija").string(); }
  ProcessResult search(std::vector<std::string> args) const {
    args.insert(args.begin(), {"search", "--library", library(), "--width", "1000"});
    return runBiblija(args);
  }
  std::set<std::string> verses(std::vector<std::string> args) const {
    const ProcessResult result = search(std::move(args));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::set<std::string> numbers;
    for (const std::string& reference : references(result.out)) numbers.insert(reference.substr(reference.rfind(' ', reference.size() - 2) + 1));
    return numbers;
  }

  TempDir dir;
};

TEST_F(EkavianText, IjekavianWordsFindTheirEkavianTwins) {
  using Verses = std::set<std::string>;
  EXPECT_EQ(verses({"--loose", "--must", "човјек"}), Verses{"1. "});
  EXPECT_EQ(verses({"--loose", "--must", "вјер"}), Verses{"1. "});
  EXPECT_EQ(verses({"--loose", "--must", "Čovjek živi"}), Verses{"1. "});
  EXPECT_EQ(verses({"--loose", "--must", "љепот", "--must", "мјесто"}), Verses{"2. "});
  EXPECT_EQ(verses({"--loose", "--may", "невјесте", "--may", "vjerom"}), (Verses{"1. ", "2. "}));
  EXPECT_EQ(verses({"--loose", "--not", "вјер", "--may", "е"}), (Verses{"2. ", "3. "}));
  // No false friend: the ijekavian "њега" ("him", and "care") does not find "нега" ("care").
  EXPECT_EQ(verses({"--loose", "--must", "њега"}), Verses{});
  // The exact search knows no bridge.
  EXPECT_EQ(verses({"--must", "човјек"}), Verses{});
  EXPECT_EQ(verses({"--must", "Човјек"}), Verses{});
  // The pairs are kept beside the settings, not in the library.
  EXPECT_TRUE(fs::is_directory(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Versokalmin" / "pronunciation-pairs"));
  EXPECT_FALSE(fs::exists(fs::path(library()) / "pronunciation-pairs"));
}

TEST_F(EkavianText, LettersTypedWithCombiningDiacriticsAreFolded) {
  // "č" typed as "c" and U+030C, "ž" as "z" and U+030C.
  EXPECT_EQ(verses({"--loose", "--must", "C\xCC\x8Covek z\xCC\x8Civi"}), std::set<std::string>{"1. "});
  EXPECT_EQ(verses({"--loose", "--must", "c\xCC\x8Covjek"}), std::set<std::string>{"1. "});
}

TEST_F(EkavianText, WithoutTheDictionaryTheLooseSearchGoesOnAndSaysWhyOnce) {
  const fs::path empty = dir.path() / "no-dictionary";
  fs::create_directories(empty);
  ::setenv("DICPATH", empty.c_str(), 1);
  const ProcessResult result = search({"--loose", "--must", "covek", "--may", "vjerom", "--may", "вером"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(references(result.out).size(), 1u);
  EXPECT_EQ(result.err,
            "biblija search: the Serbian dictionary (Debian's hunspell-sr) is not installed: ekavian and ijekavian "
            "spellings do not find each other\n");
  EXPECT_EQ(search({"--loose", "--must", "човјек"}).out, "");
}

TEST(SearchHelp, SaysThatTheLooseSearchBridgesEkavianAndIjekavian) {
  const std::string help = runBiblija({"search", "--help"}).out;
  EXPECT_NE(help.find("ekavian and ijekavian"), std::string::npos) << help;
}

// The whole Bible (ijekavian) searched with ekavian words.
TEST(PronunciationRealText, EkavianWordsFindTheirIjekavianVerses) {
  if (!fs::exists(BIBLE_TSV)) GTEST_SKIP() << "no real text at " << BIBLE_TSV;
  if (!findSerbianDictionary()) GTEST_SKIP() << "the Serbian dictionary (hunspell-sr) is not installed";
  TempDir dir;
  const std::string library = (dir.path() / "Biblija").string();
  ASSERT_EQ(runBiblija({"build", "--from-tsv", BIBLE_TSV, "--output", library}).status, 0);
  const auto hits = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"search", "--library", library, "--width", "1000"});
    const ProcessResult result = runBiblija(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return references(result.out);
  };
  // Each ekavian field finds at least every verse with its ijekavian spelling.
  const std::pair<const char*, const char*> words[] = {
      {"човек", "човјек"}, {"место", "мјесто"}, {"лепот", "љепот"}, {"хтети", "хтјети"},
      {"невеста", "невјеста"}, {"бело", "бијело"}};
  for (const auto& [ekavian, ijekavian] : words) {
    const std::set<std::string> exact = hits({"--loose", "--must", ijekavian});
    EXPECT_FALSE(exact.empty()) << ijekavian;
    EXPECT_TRUE(includes(hits({"--loose", "--must", ekavian}), exact)) << ekavian;
  }
  std::set<std::string> man = hits({"--may", "човјек", "--may", "Човјек"});
  EXPECT_GE(man.size(), 1051u);
  EXPECT_TRUE(includes(hits({"--loose", "--must", "човек"}), man));
  EXPECT_TRUE(hits({"--loose", "--must", "вера"}).contains("                       Коринћанима посланица прва, глава 13, 13."));
  EXPECT_TRUE(hits({"--loose", "--must", "свет"}).contains("                       Свето Јеванђеље по Јовану, глава 3, 16."));
  EXPECT_TRUE(hits({"--loose", "--must", "време"}).contains("                       Књига Проповедникова, глава 3, 1. "));
  // The exact search is as it was.
  EXPECT_TRUE(hits({"--must", "човек"}).empty());
}

}  // namespace
}  // namespace biblija::testing
