// The forms search's core: the forms a typed word stands for, the rules of the
// old spelling, the word index and its life beside the settings, and the
// search run with forms, on a small dictionary and library the tests write.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <sys/stat.h>

#include "fixture_pages.h"
#include "language/forms_rules.h"
#include "language/kept_file.h"
#include "language/word_forms.h"
#include "language/word_index_store.h"
#include "library/catalogue.h"
#include "library/cp1251.h"
#include "recording_sink.h"
#include "search/forms_query.h"
#include "search/search_run.h"
#include "small_dictionary.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

std::string cp(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }

BookChecks allBooksChecked() {
  BookChecks checks;
  checks.fill(true);
  return checks;
}

// One verse for each group of forms.
const std::vector<std::string> kVerses = {
    "Срце, срца и срцу; срцем и срцима.",
    "Идем и иде, ишао, идоше, иђаше; отиде, младићи.",
    "Рече и рекоше; даде.",
    "Вода, воде, воду, водом, води; дади.",
    "Човјек и људи.",
    "Бити, бјеше, бијаше, буде, је.",
    "Да даде и дадоше.",
    "Дух, духа, душе, душа.",
    "Мира, Миром, мир, миру.",
    "Његовијем и новијех.",
    "Мир срцу и души.",
};

class WordForms : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) fs::create_directories(library() / book.folder);
    writePage(kVerses);
    ::setenv("DICPATH", writeSmallDictionary(dir, "dictionary").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("DICPATH"); }

  void writePage(const std::vector<std::string>& verses) const {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < verses.size(); ++k) lines.push_back(verseLine(int(k) + 1, verses[k]));
    dir.write("Biblija/01_1MO/011MO001.htm", chapterPage(lines));
  }
  fs::path library() const { return dir.path() / "Biblija"; }
  fs::path settings() const { return dir.path() / "settings"; }
  WordIndexLoad load() const { return loadWordIndex(library(), settings()); }
  fs::path keptIndex() const {
    for (const auto& entry : fs::directory_iterator(settings() / "word-index"))
      if (entry.path().extension() == ".txt") return entry.path();
    return {};
  }

  // The forms searched for a typed word, in UTF-8.
  std::vector<std::string> included(std::string_view typed, FormsOptions options = {}) {
    if (!index) index = load().index;
    std::vector<std::string> forms;
    for (const FoundForm& form : formsOfWord(*index, cp(typed), false, options))
      if (form.included) forms.push_back(cp1251ToUtf8(form.text));
    return forms;
  }

  TempDir dir;
  std::shared_ptr<const WordIndex> index;
};

TEST_F(WordForms, WordsMeetTheirFormsAndNoOthers) {
  const FormsOptions auxiliaries{.auxiliaries = true};
  struct Case {
    std::string_view typed;
    std::vector<std::string_view> meets;
    std::vector<std::string_view> missesUnlessAuxiliaries;
    std::vector<std::string_view> misses;
    FormsOptions options{};
  };
  const Case cases[] = {
      {"срце", {"срце", "срца", "срцу", "срцем", "срцима"}, {}, {}},
      {"срцем", {"срце", "срцима"}, {}, {}},  // any form leads to the word
      // иђаше is the imperfect the dictionary knows as иђаху; отиде is отићи's.
      {"ићи", {"идем", "иде", "ишао", "идоше", "иђаше"}, {}, {"отиде", "младићи"}},
      {"рећи", {"рече", "рекоше"}, {}, {}},
      {"вода", {"вода", "воде", "воду", "водом", "води"}, {}, {"водити"}},  // shared forms too
      {"човјек", {"људи"}, {}, {}},                               // the table
      {"дати", {"дадоше", "даде"}, {}, {"да"}},  // a function word is no form; дада is rarer than даде
      {"дух", {"дух", "духа"}, {}, {"душе", "душа"}},              // душе keeps more of душа
      {"душе", {"душа", "души"}, {}, {"дух"}},
      {"мира", {"мир", "миру"}, {}, {"миром"}},                   // the name Мира only with a capital
      {"Мира", {"миром"}, {}, {"миру"}},
      {"његов", {"његовијем"}, {}, {}},                           // the old spelling
      {"нов", {"новијех"}, {}, {}},
      {"бити", {"бити"}, {"бјеше", "бијаше", "буде", "је"}, {}},  // the auxiliaries' group
      {"бјеше", {"бјеше"}, {"бити", "бијаше"}, {}},
  };
  for (const Case& c : cases) {
    for (const bool withAuxiliaries : {false, true}) {
      const std::vector<std::string> forms = included(c.typed, withAuxiliaries ? auxiliaries : c.options);
      const auto has = [&forms](std::string_view form) {
        return std::find(forms.begin(), forms.end(), form) != forms.end();
      };
      for (const std::string_view form : c.meets) EXPECT_TRUE(has(form)) << c.typed << " → " << form;
      for (const std::string_view form : c.misses) EXPECT_FALSE(has(form)) << c.typed << " ↛ " << form;
      for (const std::string_view form : c.missesUnlessAuxiliaries)
        EXPECT_EQ(has(form), withAuxiliaries) << c.typed << " → " << form << " with the auxiliaries " << withAuxiliaries;
    }
  }
}

TEST_F(WordForms, SharedFormsAreMarkedAndCanBeLeftOut) {
  index = load().index;
  ASSERT_NE(index, nullptr);
  const auto find = [](const std::vector<FoundForm>& forms, std::string_view text) {
    return *std::find_if(forms.begin(), forms.end(), [&](const FoundForm& f) { return f.text == cp(text); });
  };
  const std::vector<FoundForm> water = formsOfWord(*index, cp("вода"), false, {});
  const FoundForm voda = find(water, "воде");
  EXPECT_TRUE(voda.included);
  EXPECT_EQ(voda.alsoOf, std::vector<std::string>{cp("водити")});
  EXPECT_EQ(voda.verses, 1u);
  EXPECT_TRUE(find(water, "воду").alsoOf.empty());
  const FoundForm dushe = find(formsOfWord(*index, cp("дух"), false, {}), "душе");
  EXPECT_FALSE(dushe.included);
  EXPECT_EQ(dushe.alsoOf, std::vector<std::string>{cp("душа")});
  const FoundForm dade = find(formsOfWord(*index, cp("дати"), false, {}), "даде");
  EXPECT_TRUE(dade.included);
  EXPECT_EQ(dade.alsoOf, std::vector<std::string>{cp("дада")});
  const std::vector<FoundForm> alone = formsOfWord(*index, cp("вода"), false, {.leaveOutShared = true});
  EXPECT_FALSE(find(alone, "воде").included);
  EXPECT_TRUE(find(alone, "воду").included);
  EXPECT_TRUE(find(alone, "вода").included);  // the typed form always
  // Forms the reader left out, the typed one among them.
  const std::vector<FoundForm> chosen = formsOfWord(*index, cp("срце"), false, {.leftOut = {cp("срцу"), cp("срце")}});
  EXPECT_FALSE(find(chosen, "срцу").included);
  EXPECT_FALSE(find(chosen, "срце").included);
  EXPECT_TRUE(find(chosen, "срца").included);
  // Loose: folded, any script.
  EXPECT_TRUE(find(formsOfWord(*index, cp("srce"), true, {}), "срцем").included);
}

TEST(SpellingRules, RewriteTheOldSpellingIntoTheModern) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"његовијем", "његовим"}, {"свијех", "свих"},     {"свијема", "свима"}, {"говораше", "говораху"},
      {"иђаху", "иђаше"},       {"бијаше", "бејаше"},   {"бјеше", "беше"},    {"нијесу", "нису"},
      {"пошљедњи", "посљедњи"}, {"отступи", "одступи"},
  };
  for (const auto& [old, modern] : cases) {
    std::vector<std::string> spellings = modernSpellings(cp(old));
    EXPECT_NE(std::find(spellings.begin(), spellings.end(), cp(modern)), spellings.end()) << old;
  }
  EXPECT_TRUE(modernSpellings(cp("от")).empty());  // a rule never makes a whole word
  EXPECT_TRUE(modernSpellings(cp("срце")).empty());
}

TEST_F(WordForms, TheIndexIsMadeOnceAndUsedAgain) {
  const WordIndexLoad first = load();
  ASSERT_EQ(first.status, WordIndexLoad::Status::Ready);
  EXPECT_TRUE(first.made);
  const WordIndexLoad second = load();
  EXPECT_FALSE(second.made);
  EXPECT_EQ(*second.index, *first.index);
  EXPECT_EQ(second.index->running().all, first.index->running().all);
  // Kept beside the settings, never in the library.
  for (const auto& entry : fs::recursive_directory_iterator(library()))
    EXPECT_TRUE(entry.is_directory() || entry.path().filename() == "011MO001.htm") << entry.path();
  EXPECT_EQ(std::distance(fs::directory_iterator(settings() / "word-index"), {}), 1);
}

TEST_F(WordForms, TheIndexIsMadeAnewAfterAPageChanges) {
  ASSERT_TRUE(load().made);
  writePage({"Срце и срцем."});  // rewritten in place
  const WordIndexLoad again = load();
  EXPECT_TRUE(again.made);
  ASSERT_TRUE(again.index->find(cp("срцем")));
  EXPECT_FALSE(again.index->find(cp("вода")));
  dir.write("Biblija/01_1MO/011MO002.htm", chapterPage({verseLine(1, "Вода.")}));
  EXPECT_TRUE(load().made);
  EXPECT_FALSE(load().made);
}

// A sink that can take its hits back, as the window's list can.
struct TakingBackSink : RecordingSink {
  bool takesBackHits() const override { return true; }
};

// The index is not checked page by page when it is read: the search checks
// each page against the stamp the index keeps, whether it reads the page or
// leaves it unread (before any hit, or as it goes for a sink that can take
// hits back), and says when one is not as the index was made from.
TEST_F(WordForms, ASearchMeetingAChangedPageSaysSoAndTheIndexMadeAnewFindsItsWords) {
  const std::string other = "Biblija/01_1MO/011MO002.htm";
  dir.write(other, chapterPage({verseLine(1, "Вода.")}));
  const auto search = [&](std::shared_ptr<const WordIndex> words, RecordingSink& sink) {
    return runSearch(library(), allBooksChecked(), Query{.edit3 = cp("срце"), .forms = true, .wordIndex = words},
                     1000, sink)
        .status;
  };
  const struct {
    const char* change;
    std::function<void()> make;
    std::size_t hits;  // once the index is made anew; the changes add up
  } cases[] = {
      {"a page left unread now holds the word",
       [&] { dir.write(other, chapterPage({verseLine(1, "Вода, и срце.")})); }, 3},
      {"the page read lost a verse", [&] { writePage({"Срце и срцем."}); }, 2},
      {"a page more", [&] { dir.write("Biblija/01_1MO/011MO003.htm", chapterPage({verseLine(1, "Срца.")})); }, 3},
      {"a page of the first of many books",  // its check is taken while the others are listed
       [&] {
         for (int row = 1; row < 8; ++row) {
           const std::string folder(bookTable()[row].folder);
           dir.write("Biblija/" + folder + "/" + folder.substr(0, 2) + folder.substr(3) + "001.htm",
                     chapterPage({verseLine(1, "Дух.")}));
         }
         writePage({"Срце и срца."});
       },
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const WordIndexLoad before = loadWordIndex(library(), settings(), {}, IndexHolding::Mapped, PageCheck::BySearch);
    ASSERT_EQ(before.status, WordIndexLoad::Status::Ready);
    c.make();
    // Read for a search, the index is not checked page by page...
    EXPECT_FALSE(loadWordIndex(library(), settings(), {}, IndexHolding::Mapped, PageCheck::BySearch).made);
    RecordingSink checkingFirst;
    EXPECT_EQ(search(before.index, checkingFirst), SearchOutcome::Status::StaleWordIndex);
    EXPECT_TRUE(checkingFirst.lines.empty());
    TakingBackSink checkingAsItGoes;
    EXPECT_EQ(search(before.index, checkingAsItGoes), SearchOutcome::Status::StaleWordIndex);
    // ...the search tells, and the index read with its pages checked is made anew.
    const WordIndexLoad after = load();
    EXPECT_TRUE(after.made);
    RecordingSink found;
    ASSERT_EQ(search(after.index, found), SearchOutcome::Status::Completed);
    EXPECT_EQ(found.lines.size(), 3 * c.hits);
  }
}

// A page that changes after it was checked, before it is read, is found out
// as it is read: on one thread, the pages are read one task after another.
TEST_F(WordForms, APageChangedWhileTheSearchRunsIsFoundOutAsItIsRead) {
  for (int chapter = 2; chapter <= 12; ++chapter)
    dir.write("Biblija/01_1MO/011MO0" + std::to_string(10 + chapter) + ".htm", chapterPage({verseLine(1, "Срце.")}));
  // The last page (12) is read in the second task, after the first page is done.
  struct ChangingSink : RecordingSink {
    explicit ChangingSink(const TempDir& folder) : dir(folder) {}
    void pageDone(int percent, int hits) override {
      if (pages.empty()) dir.write("Biblija/01_1MO/011MO022.htm", chapterPage({verseLine(1, "Вода и срца.")}));
      RecordingSink::pageDone(percent, hits);
    }
    const TempDir& dir;
  } sink(dir);
  const Query query{.edit3 = cp("срце"), .forms = true, .wordIndex = load().index};
  EXPECT_EQ(runSearch(library(), allBooksChecked(), query, 1000, sink, 1).status,
            SearchOutcome::Status::StaleWordIndex);
}

TEST_F(WordForms, ADamagedOrNonRegularIndexIsMadeAnew) {
  const std::shared_ptr<const WordIndex> made = load().index;
  const fs::path kept = keptIndex();
  const std::string whole = [&] {
    std::ifstream in(kept, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const auto damaged = [&](std::string bytes) {
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << bytes;
    const WordIndexLoad again = load();
    EXPECT_TRUE(again.made);
    EXPECT_EQ(*again.index, *made);
  };
  damaged(whole.substr(0, whole.size() / 2));                   // cut short
  damaged(whole + "extra");                                     // more than an index
  damaged(std::string(whole).replace(whole.size() - 1, 1, "1"));  // a form's letter no letter
  // A FIFO in its place neither holds the search nor is trusted.
  fs::remove(kept);
  ASSERT_EQ(::mkfifo(kept.c_str(), 0600), 0);
  const WordIndexLoad overFifo = load();
  EXPECT_TRUE(overFifo.made);
  EXPECT_TRUE(fs::is_regular_file(kept));
}

// Checking a whole index reads all of it; one found sound is read again
// without that while its file stands as it was, and any write to it since
// has it checked whole once more.
TEST_F(WordForms, AnIndexFoundSoundIsCheckedWholeAgainOnlyOnceItsFileChanged) {
  const auto mapped = [this] { return loadWordIndex(library(), settings(), {}, IndexHolding::Mapped); };
  ASSERT_TRUE(mapped().made);
  const fs::path kept = keptIndex();
  const fs::path record = fs::path(kept).concat(".sound");
  // A file changed within the clock's last tick may change again unseen.
  const auto start = std::chrono::steady_clock::now();
  while (!settledFileState(kept) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(mapped().made);
  ASSERT_TRUE(fs::exists(record));
  EXPECT_FALSE(mapped().made);
  std::string bytes(mapped().index->serialized());
  const std::string header = [&] {
    std::ifstream in(kept, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line + "\n";
  }();
  bytes.back() = '1';  // a form's letter no letter, the file as long as it was
  std::ofstream(kept, std::ios::binary | std::ios::trunc) << header << bytes;
  EXPECT_TRUE(mapped().made);
}

// Any number or letter of a kept index changed: the index is refused, or
// every lookup in it stays within it (the sanitized build sees a read past it).
TEST_F(WordForms, AnIndexChangedAnywhereIsRefusedOrReadWithinItself) {
  const std::string whole(load().index->serialized());
  int refused = 0;
  for (std::size_t at = 0; at < whole.size(); ++at)
    for (const char damage : {'\x01', '\x80', '\xFF'}) {
      std::string bytes = whole;
      bytes[at] = char(bytes[at] ^ damage);
      const std::optional<WordIndex> index = WordIndex::fromSerialized(bytes);
      if (!index) {
        ++refused;
        continue;
      }
      for (std::uint32_t w = 0; w < index->wordCount(); ++w)
        for (const std::uint32_t f : index->formsOf(w)) index->find(index->form(f).text);
      for (std::uint32_t f = 0; f < index->formCount(); ++f)
        for (const FormOwner& owner : index->form(f).owners) index->word(owner.word);
      formsOfWord(*index, cp("срце"), true, {});
    }
  EXPECT_GT(refused, 0);
}

// The window keeps its index while another program may cut the kept file
// short in place; read in place, the next lookup would end the process.
TEST_F(WordForms, AnIndexHeldLongOutlivesItsKeptFileCutShort) {
  ASSERT_TRUE(load().made);
  const std::shared_ptr<const WordIndex> held = load().index;
  fs::resize_file(keptIndex(), 0);
  for (std::uint32_t f = 0; f < held->formCount(); ++f) EXPECT_FALSE(held->form(f).verses.empty());
  EXPECT_TRUE(held->find(cp("срцем")));
}

TEST_F(WordForms, WithoutTheDictionaryThereIsNoIndex) {
  ::setenv("DICPATH", (dir.path() / "nothing").c_str(), 1);
  EXPECT_EQ(load().status, WordIndexLoad::Status::NoDictionary);
  EXPECT_FALSE(fs::exists(settings()));
}

// The run with forms finds whole words in any of their forms, as phrases,
// with the groups' meaning, and emphasises the forms found.
class EmphasisSink : public RecordingSink {
 public:
  bool showsMatchedParts() const override { return true; }
  void matchedPartsOfLine(const std::vector<TextRange>& p) override { parts.push_back(p); }
  std::vector<std::vector<TextRange>> parts;
};

TEST_F(WordForms, TheSearchFindsEveryFormAsWholeWords) {
  const std::shared_ptr<const WordIndex> words = load().index;
  struct Case {
    Query query;
    std::vector<std::string_view> firstWords;  // of the verses found
  };
  const Case cases[] = {
      {{.edit3 = cp("срце")}, {"Срце", "Мир"}},
      {{.edit3 = cp("мир срце")}, {"Мир"}},                    // a phrase, each word in any form
      {{.edit3 = cp("срце мир")}, {}},
      {{.edit1 = cp("рећи"), .edit2 = cp("човјек")}, {"Рече", "Човјек"}},
      {{.edit3 = cp("срце"), .edit4 = cp("мир")}, {"Срце"}},
      {{.edit3 = cp("ид")}, {}},                                // whole words only
      {{.edit3 = cp("SRCE"), .loose = true}, {"Срце", "Мир"}},
      {{.edit3 = cp("срце"), .formsOptions = {.leftOut = {cp("срцу")}}}, {"Срце"}},  // "Мир срцу" left out
  };
  for (Case c : cases) {
    c.query.forms = true;
    c.query.wordIndex = words;
    RecordingSink sink;
    const SearchOutcome outcome = runSearch(library(), allBooksChecked(), c.query, 1000, sink);
    ASSERT_EQ(outcome.status, SearchOutcome::Status::Completed);
    std::vector<std::string_view> first;
    for (std::size_t k = 0; k + 2 < sink.lines.size(); k += 3) {
      const std::string_view line = sink.lines[k];
      first.push_back(line.substr(1, line.find_first_of(" ,.", 1) - 1));
    }
    EXPECT_EQ(first, c.firstWords) << cp1251ToUtf8(c.query.edit3 + "|" + c.query.edit1);
  }
  EmphasisSink sink;
  runSearch(library(), allBooksChecked(), Query{.edit3 = cp("срце"), .forms = true, .wordIndex = words}, 1000, sink);
  ASSERT_EQ(sink.parts.size(), 2u);
  // " Срце, срца и срцу; срцем и срцима." in Windows-1251 bytes: one byte a letter.
  EXPECT_EQ(sink.parts[0], (std::vector<TextRange>{{1, 5}, {7, 11}, {14, 18}, {20, 25}, {28, 34}}));
}

}  // namespace
}  // namespace biblija::testing
