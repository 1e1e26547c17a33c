// The loose rule: folding, the verdicts against a plain restatement of the
// rule, the loose search run and the matched parts.
#include <random>

#include <gtest/gtest.h>

#include "fixture_pages.h"
#include "library/cp1251.h"
#include "plain_loose_rule.h"
#include "recording_sink.h"
#include "search/loose_fold.h"
#include "search/matched_parts.h"
#include "search/search_run.h"
#include "temp_dir.h"

namespace biblija {
namespace {

// value() throws when the text has no Windows-1251 form, so a mistyped test text fails instead of
// being compared as empty.
std::string cp(const char* utf8) { return utf8ToCp1251(utf8).value(); }

// In either script a d loses the j after it, so "djordje" and "Ђорђе" both give "dorde". The rule
// cannot tell that pair from a d and a j that belong to separate sounds, which is why "odjek" and
// "odek" share a form too.
TEST(LooseFold, EverySpellingOfAWordFoldsAlike) {
  const std::pair<std::vector<const char*>, const char*> words[] = {
      {{"ljubav", "LJUBAV", "Ljubav", "Љубав", "љубав", "ЉУБАВ", "ǈubav", "лјубав"}, "ljubav"},
      {{"dži", "dzi", "џи", "DŽI", "джи"}, "dzi"},
      {{"čovjek", "covjek", "ćovjek", "ČOVJEK", "човјек", "ЧОВЈЕК", "ћовјек", "цовјек"}, "covjek"},
      {{"Đorđe", "djordje", "DJORDJE", "Dordje", "dorde", "Djorde", "Ђорђе", "ЂОРЂЕ", "дјордје", "Дорђе"}, "dorde"},
      {{"između", "izmedju", "izmedu", "између", "IZMEDJJU"}, "izmedu"},
      {{"odjek", "odek", "одјек", "ОДЈЕК", "одек"}, "odek"},
      {{"džak", "dzak", "DŽAK", "Džak", "ǅak", "џак", "ЏАК", "джак", "дзак"}, "dzak"},
      {{"Njegoš", "NJEGOS", "Његош", "ǋegoš"}, "njegos"},
      {{"šaš žuto", "ШАШ ЖУТО", "sas zuto"}, "sas zuto"},
      {{"ЯЁЇ", "яёї"}, "\xFF\xB8\xBF"},  // Cyrillic letters Serbian does not use: only the case folds
      {{"<P><A Name=7>", "<p><a name=7>"}, "<p><a name=7>"},
  };
  for (const auto& [spellings, form] : words)
    for (const char* spelling : spellings) EXPECT_EQ(foldedFieldFromUtf8(spelling), form) << spelling;
  EXPECT_EQ(folded(cp("Љубав никад не престаје")), "ljubav nikad ne prestaje");
  // A letter that cannot be folded turns the whole field into one NUL. An empty field would set no
  // condition and match more, whereas a NUL is in no page line because the page text ends at the
  // first one.
  EXPECT_EQ(foldedFieldFromUtf8("Cæsar"), std::string(1, '\0'));  // no such letter in any page
  EXPECT_EQ(fieldFromUtf8("Čovjek", true), "covjek");
  EXPECT_EQ(fieldFromUtf8("Čovjek"), std::string(1, '\0'));  // the exact rule as before
}

TEST(LooseFold, TheFoldedFormFoldsToItself) {
  std::string every;
  // Byte 0 is left out, so byte b stands at index b - 1 and the text has 255 bytes.
  for (int b = 1; b < 256; ++b) every += char(b);
  EXPECT_EQ(folded(folded(every)), folded(every));
  // D drops the three j after it and gives "d"; 0x80 is Ђ, which gives the second "d", and drops
  // the ј (0xBC) behind it.
  EXPECT_EQ(folded(folded("DJjJ\x80\xBC")), "dd");
  // Folding shortens "dj" to one byte and lengthens "љ" to two, so positions shift. The origins
  // keep, for each folded byte, the offset of the page byte it came from; the last, 0xFF, stood at
  // 254.
  const FoldedWithOrigins withOrigins = foldedWithOrigins(every);
  EXPECT_EQ(withOrigins.text, folded(every));
  ASSERT_EQ(withOrigins.origins.size(), withOrigins.text.size());
  EXPECT_EQ(withOrigins.origins.back(), 254u);
}

TEST(LooseMatch, AgreesWithThePlainRuleOnRandomLinesAndFields) {
  // Letters where the folding has work to do, in both scripts and cases.
  const std::vector<std::string> lineLetters = {
      "л", "Л", "љ", "Љ", "ј", "Ј", "н", "њ", "Њ", "д", "Д", "ж", "Ж", "џ", "Џ", "з", "ђ", "Ђ", "ч", "ћ",
      "Ћ", "ц", "ш", "с", "а", "е", "о", "я", "Я", "ї", "Ї", "l", "L", "j", "J", "n", "N", "d", "D", "z",
      "Z", "c", "s", "a", "A", "e", " ", "<", ">", "p", "1", "."};
  // Fields may also hold Latin letters that Windows-1251 lacks. Lines may not, as cp() would throw
  // on them.
  std::vector<std::string> fieldLetters = lineLetters;
  for (const char* latin : {"č", "Č", "ć", "š", "Š", "ž", "Ž", "đ", "Đ", "ǆ", "ǅ", "ǉ", "Ǌ"})
    fieldLetters.emplace_back(latin);
  // The fixed seed draws the same cases on each run with the same standard library, so a failing
  // round can be repeated.
  std::mt19937 random(1151);
  const auto text = [&](const std::vector<std::string>& letters, int most) {
    std::string out;
    for (int n = std::uniform_int_distribution<int>(0, most)(random); n > 0; --n)
      out += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
    return out;
  };
  int hits = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string line = "<p><a name=1></a>1. " + text(lineLetters, 30) + "</p>";
    // A third of the fields are left empty outright, and a quarter of the others draw length 0, so
    // about half set no condition. Longer or fuller fields would make nearly each line a miss and
    // test little.
    std::vector<std::string> fields(6);
    for (std::string& field : fields)
      field = std::uniform_int_distribution<int>(0, 2)(random) == 0 ? "" : text(fieldLetters, 3);
    const Query query{fieldFromUtf8(fields[0], true), fieldFromUtf8(fields[1], true),
                      fieldFromUtf8(fields[2], true), fieldFromUtf8(fields[3], true),
                      fieldFromUtf8(fields[4], true), fieldFromUtf8(fields[5], true), true};
    // The plain rule gets the raw UTF-8 fields and line, the query the folded ones, so a mistake
    // in the folding shows up as well as one in the matching.
    const bool expected = testing::PlainLooseRule::matches(fields, line);
    hits += expected;
    ASSERT_EQ(matches(query, cp(line.c_str())), expected)
        << line << " | " << fields[0] << " | " << fields[1] << " | " << fields[2] << " | " << fields[3]
        << " | " << fields[4] << " | " << fields[5];
  }
  EXPECT_GT(hits, 1000);  // the cases are not all misses
}

TEST(LooseMatch, TheExactRuleStaysExact) {
  const std::string line = cp("<p><a name=8></a>8. Љубав никад не престаје.</p>");
  EXPECT_FALSE(matches(Query{.edit3 = cp("љубав")}, line));
  // The field is passed unfolded, in small Cyrillic letters, and still matches: with loose set the
  // fields are folded for the comparison, not only the line.
  EXPECT_TRUE(matches(Query{.edit3 = cp("љубав"), .loose = true}, line));
  EXPECT_TRUE(matches(Query{.edit3 = "ljubav", .loose = true}, line));
  // edit4 is a must-not field. The line has "ljubav", but "PRESTAJE" folds to a word of the line
  // and so rules it out.
  EXPECT_FALSE(matches(Query{.edit3 = "ljubav", .edit4 = "PRESTAJE", .loose = true}, line));
  EXPECT_NE(Query{.edit3 = "x"}, (Query{.edit3 = "x", .loose = true}));  // a new rule is a new request
}

TEST(MatchedParts, MustAndMayFieldsByEitherRule) {
  const std::string text = cp(" Љубав дуго трпи, љубав је благотворна");
  // Ranges count bytes and leave out their end. The blank is 0 and "Љубав" 1 to 5; the small
  // "љубав" takes 18 to 22, hence {18, 23}. The exact rule passes over the first for its capital.
  EXPECT_EQ(matchedParts(Query{.edit3 = cp("љубав")}, text), (std::vector<TextRange>{{18, 23}}));
  EXPECT_EQ(matchedParts(Query{.edit1 = "ljubav", .edit4 = cp("дуго"), .loose = true}, text),
            (std::vector<TextRange>{{1, 6}, {18, 23}}));  // not the must-not field
  // "j" matches within "љ": the whole letter is marked; touching parts merge.
  EXPECT_EQ(matchedParts(Query{.edit2 = "j", .edit3 = "ubav", .loose = true}, text),
            (std::vector<TextRange>{{1, 6}, {18, 23}, {24, 25}}));
  EXPECT_EQ(matchedParts(Query{.edit3 = cp("трпи, љуб")}, text), (std::vector<TextRange>{{12, 21}}));
  EXPECT_EQ(matchedParts(Query{.edit3 = "izmedu", .loose = true}, cp(" између одјека")),
            (std::vector<TextRange>{{1, 7}}));
  // The four folded letters cover five on the page, 8 to 12, since the dropped "ј" lies inside the
  // match.
  EXPECT_EQ(matchedParts(Query{.edit3 = "odek", .loose = true}, cp(" између одјека")),
            (std::vector<TextRange>{{8, 13}}));
  // The window starts at 17 and is 10 long. The part is cut to it and counted from its start: 12
  // to 21 becomes 0 to 4.
  EXPECT_EQ(partsWithin({{12, 21}}, 17, 10), (std::vector<TextRange>{{0, 4}}));
  EXPECT_EQ(partsWithin({{12, 21}}, 0, 16), (std::vector<TextRange>{{12, 16}}));
  // The part ends before 21, so a window starting there gets nothing, not an empty range.
  EXPECT_TRUE(partsWithin({{12, 21}}, 21, 5).empty());
}

// Records the matched parts of each text line, drawn as [..] around them.
class PartsSink : public testing::RecordingSink {
 public:
  bool showsMatchedParts() const override { return true; }
  void matchedPartsOfLine(const std::vector<TextRange>& parts) override {
    // The text line has to be recorded before its parts arrive. It is turned back into
    // Windows-1251 because the ranges count one byte a letter; in UTF-8 they would cut letters in
    // half.
    std::string line = lines.back();
    std::string marked;
    const std::string bytes = cp(line.c_str());
    std::size_t at = 0;
    // This relies on parts in rising order without overlap; otherwise part.begin - at would wrap
    // around.
    for (const TextRange& part : parts) {
      marked += bytes.substr(at, part.begin - at) + "[" + bytes.substr(part.begin, part.end - part.begin) + "]";
      at = part.end;
    }
    marked += bytes.substr(at);
    shown.push_back(cp1251ToUtf8(marked));
  }
  std::vector<std::string> shown;
};

TEST(LooseSearch, FindsEverySpellingAndShowsThePageText) {
  testing::TempDir dir;
  dir.write("Biblija/46_1KO/461KO013.htm",
            testing::chapterPage({testing::verseLine(4, "Љубав дуго трпи, благотворна је; љубав не завиди"),
                                  testing::verseLine(8, "Љубав никад не престаје"),
                                  testing::verseLine(9, "Јер нешто знамо"),
                                  testing::verseLine(10, "А кад дође савршено"),
                                  testing::verseLine(11, "Кад бијах мали као човјек")}));
  BookChecks checks{};
  // The checks are indexed by catalogue row, and row 45 is 46_1KO, the folder written above.
  checks[45] = true;
  const auto verses = [&](Query query) {
    // Each run gets a new sink, so the lines of one query do not mix with those of the next.
    PartsSink sink;
    runSearch(dir.path() / "Biblija", checks, query, 20, sink);
    return sink.shown;
  };
  const std::vector<std::string> love = {" [Љубав] дуго трпи,", "благотворна", "је; [љубав] не", "завиди",
                                         " [Љубав] никад не", "престаје"};
  for (const char* spelling : {"ljubav", "LJUBAV", "Љубав", "љубав"})
    EXPECT_EQ(verses(Query{.edit3 = fieldFromUtf8(spelling, true), .loose = true}), love) << spelling;
  EXPECT_EQ(verses(Query{.edit3 = fieldFromUtf8("čovjek", true), .loose = true}),
            (std::vector<std::string>{" Кад бијах мали као", "[човјек]"}));
  // Either of edit1 and edit2 is enough: verse 9 has only "зна" and verse 10 only "дође", which
  // folds to "dode" just as "dodje" does.
  EXPECT_EQ(verses(Query{.edit1 = fieldFromUtf8("dodje", true), .edit2 = "zna", .loose = true}),
            (std::vector<std::string>{" Јер нешто [зна]мо", " А кад [дође] савршено"}));
  // A match running across a wrapped line shows on both lines.
  EXPECT_EQ(verses(Query{.edit3 = fieldFromUtf8("trpi, blago", true), .loose = true}),
            (std::vector<std::string>{" Љубав дуго [трпи,]", "[благо]творна", "је; љубав не", "завиди"}));
  // Verses 4 and 8 both have the word with a capital, so the exact rule finds the same six wrapped
  // lines. The Latin spelling finds none without folding.
  EXPECT_EQ(verses(Query{.edit3 = cp("Љубав")}).size(), 6u);  // the exact rule: the capital only
  EXPECT_TRUE(verses(Query{.edit3 = "ljubav"}).empty());
}

}  // namespace
}  // namespace biblija
