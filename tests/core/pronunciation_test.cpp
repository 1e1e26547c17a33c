// The loose search's bridge between ekavian and ijekavian spellings: the
// dictionary reader, the pairing of words, the patterns a field stands for,
// the match and its emphasis, and the pairs kept beside the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "fixture_pages.h"
#include "language/hunspell_dictionary.h"
#include "language/pronunciation_pairs.h"
#include "language/pronunciation_store.h"
#include "library/catalogue.h"
#include "library/cp1251.h"
#include "search/loose_fold.h"
#include "search/matched_parts.h"
#include "search/query.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

std::string cp(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }
std::string utf8(std::string_view bytes) { return cp1251ToUtf8(bytes); }

// A small dictionary in the Serbian dictionaries' form: нега ("care") has its
// jotated twin њега, which is also the pronoun "him" (flag 5); вера/вјера and
// човек/човјек are twins; поучаван is a participle beside the noun поучавање.
constexpr std::string_view kAff =
    "SET UTF-8\r\nFLAG num\r\n\r\n"
    "SFX 1 Y 4\r\nSFX 1 а а\r\nSFX 1 а е\r\nSFX 1 а у\r\nSFX 1 а ом\r\n\r\n"
    "SFX 2 Y 3\r\nSFX 2 0 а\r\nSFX 2 0 у\r\nSFX 2 0 е\r\n\r\n"
    "PFX 3 Y 1\r\nPFX 3 0 не\r\n";
constexpr std::string_view kDic =
    "9\r\nвера/1,3\r\nвјера/1,3\r\nнега/1\r\nњега/1\r\nњега/5\r\nчовек/2\r\nчовјек/2\r\nпоучаван/2\r\n"
    "поучавање\r\n";

class SmallDictionary : public ::testing::Test {
 protected:
  SmallDictionary() : dictionary(dir.write("sr_RS.aff", kAff), dir.write("sr_RS.dic", kDic)) {}

  std::vector<std::string> twinsOf(std::string_view word) const {
    std::vector<std::string> twins;
    for (const WordPair& pair : pronunciationPairs({cp(word)}, dictionary)) twins.push_back(utf8(pair.twin));
    return twins;
  }

  TempDir dir;
  HunspellDictionary dictionary;
};

TEST_F(SmallDictionary, ReadsFormsThroughSuffixesAndPrefixes) {
  EXPECT_EQ(dictionary.readings(cp("вјеру")).size(), 1u);
  EXPECT_EQ(dictionary.readings(cp("невјеру")).size(), 1u);  // the prefix, combined with a suffix
  std::set<std::uint32_t> entries;
  for (const HunspellDictionary::Reading& r : dictionary.readings(cp("њега"))) entries.insert(r.entry);
  EXPECT_EQ(entries.size(), 2u);  // care and him
  EXPECT_TRUE(dictionary.knows(cp("човјеку")));
  EXPECT_FALSE(dictionary.knows(cp("човјеком")));  // no such rule in class 2
  EXPECT_FALSE(dictionary.knows(cp("нечовјек")));  // class 3 not given
}

TEST_F(SmallDictionary, PairsTwinsButNoFalseFriends) {
  EXPECT_EQ(twinsOf("вјеру"), std::vector<std::string>{"веру"});
  EXPECT_EQ(twinsOf("веру"), std::vector<std::string>{"вјеру"});
  EXPECT_EQ(twinsOf("човјека"), std::vector<std::string>{"човека"});
  EXPECT_EQ(twinsOf("невјером"), std::vector<std::string>{"невером"});
  // њега is also "him": the jotated twin нега would find it.
  EXPECT_TRUE(twinsOf("њега").empty());
  EXPECT_TRUE(twinsOf("нега").empty());
  // A jotated ending is no twin: поучаване comes from another entry.
  EXPECT_TRUE(twinsOf("поучавање").empty());
  EXPECT_TRUE(twinsOf("поучаване").empty());
}

TEST(PronunciationPairs, JotatedFormsPairOnlyWhereTheDictionaryHasBothWithTheSameFlags) {
  TempDir dir;
  const HunspellDictionary dictionary(dir.write("a.aff", "SET UTF-8\nFLAG num\n"),
                                      dir.write("a.dic", "3\nлепота/1\nљепота/1\nлето/2\nљето/3\n"));
  EXPECT_EQ(pronunciationPairs({cp("љепота")}, dictionary), (std::vector<WordPair>{{cp("љепота"), cp("лепота")}}));
  EXPECT_TRUE(pronunciationPairs({cp("љето")}, dictionary).empty());
  EXPECT_TRUE(pronunciationPairs({cp("лето")}, dictionary).empty());
}

// One verse line of text for the loose rule, the bridge made from its words.
struct OneVerse {
  explicit OneVerse(std::string_view textUtf8, const HunspellDictionary& dictionary)
      : line(verseLine(1, textUtf8)) {
    std::vector<std::string> words;
    const std::string text = cp(textUtf8);
    for (std::size_t i = 0; i < text.size();) {
      std::size_t j = i;
      while (j < text.size() && isLetter(text[j])) ++j;
      if (j > i) words.push_back(lowercased(text.substr(i, j - i)));
      i = j + 1;
    }
    bridge = std::make_shared<const PronunciationBridge>(pronunciationPairs(words, dictionary));
  }
  bool foundBy(std::string_view fieldUtf8, bool loose = true) const {
    return matches(Query{.edit3 = fieldFromUtf8(fieldUtf8, loose), .loose = loose, .bridge = bridge}, line);
  }
  std::string line;
  std::shared_ptr<const PronunciationBridge> bridge;
};

TEST_F(SmallDictionary, ALooseFieldFindsTheOtherPronunciationInBothDirectionsAndNothingElse) {
  const OneVerse ijekavian("Човјек вјером и њега поучавање.", dictionary);
  const OneVerse ekavian("Човек с вером и нега поучаване.", dictionary);
  for (const char* field : {"човек", "ČOVEK", "covek", "вер", "вером", "човек вер"})
    EXPECT_TRUE(ijekavian.foundBy(field)) << field;
  for (const char* field : {"човјек", "čovjek", "вјер", "вјером", "човјек с вјером"})
    EXPECT_TRUE(ekavian.foundBy(field)) << field;
  for (const char* field : {"нега", "поучаване", "човеку", "веровање"}) EXPECT_FALSE(ijekavian.foundBy(field)) << field;
  for (const char* field : {"њега", "поучавање"}) EXPECT_FALSE(ekavian.foundBy(field)) << field;
  // The exact rule knows no bridge.
  EXPECT_FALSE(ijekavian.foundBy("човек", false));
  EXPECT_FALSE(ekavian.foundBy("вјер", false));
}

TEST_F(SmallDictionary, AStemStandsForTheWordsThatBeginWithIt) {
  const PronunciationBridge bridge(pronunciationPairs({cp("вјера"), cp("вјеру"), cp("човјек")}, dictionary));
  EXPECT_EQ(bridge.twinPatterns("ver"), (std::vector<TwinPattern>{{"vjer", {"vjera", "vjeru"}}}));
  EXPECT_EQ(bridge.twinPatterns("veru"), (std::vector<TwinPattern>{{"vjeru", {}}}));
  EXPECT_EQ(bridge.twinPatterns(" covek "), (std::vector<TwinPattern>{{" covjek ", {}}}));
  EXPECT_TRUE(bridge.twinPatterns("v").empty());  // the twins' shared letters find it as they are
  EXPECT_TRUE(bridge.twinPatterns("veri").empty());
  // A stem finds its words only: the beginning "vje" of other words does not count.
  const Query query{.edit3 = "ver", .loose = true, .bridge = std::make_shared<const PronunciationBridge>(bridge)};
  EXPECT_TRUE(matches(query, cp("<p><a name=1></a>1. по вјеру")));
  EXPECT_FALSE(matches(query, cp("<p><a name=1></a>1. по вјерности")));
}

TEST_F(SmallDictionary, TheMatchedPartIsTheTwinOfTheField) {
  auto bridge = std::make_shared<const PronunciationBridge>(
      pronunciationPairs({cp("вјером"), cp("човјек"), cp("вјера")}, dictionary));
  const std::string text = cp("Човјек вјером и вјера");
  EXPECT_EQ(matchedParts(Query{.edit3 = "ver", .loose = true, .bridge = bridge}, text),
            (std::vector<TextRange>{{7, 11}, {16, 20}}));
  EXPECT_EQ(matchedParts(Query{.edit1 = "verom", .edit3 = "covek", .loose = true, .bridge = bridge}, text),
            (std::vector<TextRange>{{0, 6}, {7, 13}}));
  EXPECT_TRUE(matchedParts(Query{.edit3 = cp("вер"), .bridge = bridge}, text).empty());
}

TEST(LooseFold, CombiningDiacriticsFoldWithTheirLetter) {
  EXPECT_EQ(foldedFieldFromUtf8("c\xCC\x8Covjek"), "covjek");           // c + U+030C
  EXPECT_EQ(foldedFieldFromUtf8("Z\xCC\x8C" "ena s\xCC\x8C"), "zena s");  // Ž and š typed apart
  EXPECT_EQ(foldedFieldFromUtf8("\xCC\x8C"), "");
  EXPECT_EQ(foldedFieldFromUtf8("c\xCD\xB8"), std::string(1, '\0'));  // U+0378 is no mark
}

// A library of one chapter, a settings folder and a dictionary folder for the store.
class PronunciationStore : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) fs::create_directories(dir.path() / "Biblija" / book.folder);
    dir.write("Biblija/01_1MO/011MO001.htm", chapterPage({verseLine(1, "Човјек с вјером.")}));
    dir.write("dictionary/sr_RS.aff", kAff);
    dir.write("dictionary/sr_RS.dic", kDic);
    const std::string folders = (dir.path() / "nothing").string() + ":" + (dir.path() / "dictionary").string();
    ::setenv("DICPATH", folders.c_str(), 1);
  }
  void TearDown() override { ::unsetenv("DICPATH"); }

  BridgeLoad load() const { return loadPronunciationBridge(library(), dir.path() / "settings"); }
  fs::path library() const { return dir.path() / "Biblija"; }
  static bool finds(const BridgeLoad& load, std::string_view field) {
    return matches(Query{.edit3 = fieldFromUtf8(field, true), .loose = true, .bridge = load.bridge},
                   verseLine(1, "Човјек с вјером."));
  }

  TempDir dir;
};

TEST_F(PronunciationStore, MakesThePairsOnceAndKeepsThemBesideTheSettings) {
  const BridgeLoad first = load();
  ASSERT_EQ(first.status, BridgeLoad::Status::Ready);
  EXPECT_TRUE(first.made);
  EXPECT_EQ(first.distinctWords, 3u);
  EXPECT_EQ(first.pairedWords, 2u);
  EXPECT_TRUE(finds(first, "човек"));
  const BridgeLoad second = load();
  EXPECT_FALSE(second.made);
  EXPECT_TRUE(finds(second, "вером"));
  // Nothing is written into the library.
  for (const auto& entry : fs::recursive_directory_iterator(library()))
    EXPECT_TRUE(entry.is_directory() || entry.path().filename() == "011MO001.htm") << entry.path();
  ASSERT_TRUE(fs::is_directory(dir.path() / "settings" / "pronunciation-pairs"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "settings" / "pronunciation-pairs"), {}), 1);
}

TEST_F(PronunciationStore, MakesThemAgainWhenAPageIsAddedAndWhenTheFileIsDamaged) {
  ASSERT_TRUE(load().made);
  dir.write("Biblija/01_1MO/011MO002.htm", chapterPage({verseLine(1, "Нега.")}));
  EXPECT_TRUE(load().made);
  EXPECT_FALSE(load().made);
  const fs::path kept = fs::directory_iterator(dir.path() / "settings" / "pronunciation-pairs")->path();
  std::ofstream(kept, std::ios::app) << "no tab here\n";
  const BridgeLoad again = load();
  EXPECT_TRUE(again.made);
  EXPECT_TRUE(finds(again, "човек"));
}

TEST_F(PronunciationStore, MakesThemAgainWhenAPageIsRewrittenInPlace) {
  ASSERT_TRUE(load().made);
  const fs::path folder = library() / "01_1MO";
  const fs::file_time_type folderTime = fs::last_write_time(folder);
  dir.write("Biblija/01_1MO/011MO001.htm", chapterPage({verseLine(1, "Нега и вјера.")}));
  ASSERT_EQ(fs::last_write_time(folder), folderTime);  // the page's own file: its folder is as it was
  const BridgeLoad again = load();
  EXPECT_TRUE(again.made);
  EXPECT_EQ(again.distinctWords, 3u);
  EXPECT_FALSE(load().made);
}

TEST_F(PronunciationStore, WithoutTheDictionaryThereIsNoBridgeAndTheLooseRuleStays) {
  ::setenv("DICPATH", (dir.path() / "nothing").c_str(), 1);
  const BridgeLoad missing = load();
  EXPECT_EQ(missing.status, BridgeLoad::Status::NoDictionary);
  EXPECT_EQ(missing.bridge, nullptr);
  EXPECT_FALSE(finds(missing, "човек"));
  EXPECT_TRUE(finds(missing, "covjek"));
  EXPECT_FALSE(fs::exists(dir.path() / "settings"));
}

TEST_F(PronunciationStore, AnUnreadableDictionaryIsSaid) {
  dir.write("dictionary/sr_RS.aff", "SET ISO8859-5\n");
  const BridgeLoad broken = load();
  EXPECT_EQ(broken.status, BridgeLoad::Status::Failed);
  EXPECT_NE(broken.detail.find("sr_RS.aff"), std::string::npos) << broken.detail;
}

// Lines made by line(k) for k = 0 .. count - 1.
template <typename Line>
std::string lines(int count, Line line) {
  std::string text;
  for (int k = 0; k < count; ++k) text += line(k);
  return text;
}

// Dictionaries far past a Serbian one, each in one way, which would make
// every lookup slow: refused as they are read, from what they hold.
TEST(HostileDictionary, IsRefusedBeforeAnyLookup) {
  const std::string head = "SET UTF-8\nFLAG num\n";
  const std::string entry = "1\nвера/1\n";
  struct Case {
    std::string aff, dic, refusal;
  };
  const Case cases[] = {
      {head + lines(20000, [](int k) { return "PFX " + std::to_string(k) + " Y 1\nPFX " + std::to_string(k) + " 0 а\n"; }),
       entry, "sr_RS.aff holds more than 64 prefix rules"},
      {head + "SFX 1 Y 5001\n" + lines(5001, [](int) { return "SFX 1 0 а\n"; }), entry,
       "sr_RS.aff holds more than 5000 affix rules to try on one word form"},
      {head + std::string(400000, '\n'), entry, "sr_RS.aff holds more than 400000 lines"},
      {head, "1\nвера/" + lines(32, [](int k) { return std::to_string(k) + ","; }) + "32\n",
       "sr_RS.dic holds more than 32 flags on one entry"},
      {head, "65\n" + lines(65, [](int k) { return "вера/" + std::to_string(k) + "\n"; }),
       "sr_RS.dic holds more than 64 entries of one stem"},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    try {
      const HunspellDictionary dictionary(dir.write("sr_RS.aff", c.aff), dir.write("sr_RS.dic", c.dic));
      ADD_FAILURE() << "read: " << c.refusal;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
    }
  }
}

TEST_F(PronunciationStore, ADictionaryFarPastASerbianOneIsSaidAndTheLooseRuleStays) {
  dir.write("dictionary/sr_RS.aff",
            lines(20000, [](int k) { return "PFX " + std::to_string(k) + " Y 1\nPFX " + std::to_string(k) + " 0 а\n"; }));
  const BridgeLoad refused = load();
  EXPECT_EQ(refused.status, BridgeLoad::Status::Failed);
  EXPECT_NE(refused.detail.find("prefix rules"), std::string::npos) << refused.detail;
  EXPECT_FALSE(finds(refused, "човек"));
  EXPECT_TRUE(finds(refused, "covjek"));
}

// The false friends and the true twins, with Debian's Serbian dictionary.
TEST(SerbianDictionary, PairsThatMustAndMustNotMeet) {
  const std::optional<DictionaryFiles> files = findSerbianDictionary();
  if (!files) GTEST_SKIP() << "the Serbian dictionary (hunspell-sr) is not installed";
  const HunspellDictionary dictionary(files->aff, files->dic);
  struct Case {
    const char* text;   // a word of the text
    const char* field;  // a word typed
    bool meet;
  };
  const Case cases[] = {
      {"човјек", "човек", true},     {"човјека", "човек", true},   {"вјера", "вера", true},
      {"свијет", "свет", true},      {"мјесто", "место", true},    {"љепота", "лепот", true},
      {"хтјети", "хтети", true},     {"невјеста", "невеста", true}, {"бијело", "бело", true},
      {"вријеме", "време", true},    {"ријека", "река", true},     {"лудијех", "лудих", true},
      {"бијелијех", "белих", true},  {"снијег", "снег", true},     {"цвијет", "цвет", true},
      {"човек", "човјек", true},     {"вера", "вјера", true},      {"место", "мјесто", true},
      {"лепота", "љепота", true},    {"снег", "снијег", true},     {"дете", "дијете", true},
      {"њега", "нега", false},       {"нега", "њега", false},      {"пије", "пе", false},
      {"пе", "пије", false},         {"моје", "мое", false},       {"мое", "моје", false},
      {"поучавање", "поучаване", false}, {"поучаване", "поучавање", false},
      {"слушање", "слушане", false}, {"слушане", "слушање", false}, {"мене", "мијене", false},
      {"засвијетлиће", "засветлите", false}, {"био", "бео", false},
      // An ekavian word that stands for several ("world" and "holy") has no twin.
      {"свет", "свијет", false},
  };
  for (const Case& c : cases) {
    const OneVerse verse(c.text, dictionary);
    EXPECT_EQ(verse.foundBy(c.field), c.meet) << c.text << " / " << c.field;
  }
}

}  // namespace
}  // namespace biblija::testing
