// References as Serbian readers write them, read into spans of verses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "references/verse_reference.h"

namespace biblija {
namespace {

using Spans = std::vector<VerseSpan>;
using Kind = ReferenceError::Kind;
// Marks a span that runs to the end of its chapter, so that a reference can be read without
// knowing how many verses the chapter has.
constexpr int kEnd = kChapterEnd;

// Catalogue rows used below.
constexpr int kGenesis = 0, kPsalms = 18, kObadiah = 30, kMatthew = 39, kJohn = 42, kActs = 43, kRomans = 44,
              kFirstCorinthians = 45, kPhilemon = 56, kFirstPeter = 59, kFirstJohn = 61, kSecondJohn = 62,
              kThirdJohn = 63, kJude = 64, kRevelation = 65;

// Joins the spans of all references in the text into one list. The check is not fatal because the
// function has to return a value; a failed reading is reported with its text and the comparison
// still follows.
Spans spansOf(const std::string& text) {
  const ReferenceReading reading = readReferences(text);
  EXPECT_FALSE(reading.error) << text;
  return allSpans(reading);
}

// A comma parts chapter from verse, a dot adds another verse, and a hyphen or an en dash makes a
// range.
TEST(VerseReference, SerbianStyle) {
  struct Case {
    const char* text;
    Spans spans;
  };
  // What follows a dash depends on its form: in 8,28-39 the 39 is a verse, in 2,1-3,5 the comma
  // makes the 3 a chapter, and in 5-7 no verse was given, so both are chapters. A range across
  // chapters becomes one span per chapter: 2,40-5,2 gives 2,40 to the end, all of 3, all of 4, and
  // 5,1 to 5,2. Names are taken in Cyrillic or Latin letters, with or without diacritics, and a
  // final dot is dropped.
  const Case cases[] = {
      {"Јн 3,16", {{kJohn, 3, 16, 16}}},
      {"Jn 3,16", {{kJohn, 3, 16, 16}}},
      {"Јн 3,16.18", {{kJohn, 3, 16, 16}, {kJohn, 3, 18, 18}}},
      {"Рим 8,28-39", {{kRomans, 8, 28, 39}}},
      {"Рим 8,28–39", {{kRomans, 8, 28, 39}}},
      {"Мт 5,3-12.17", {{kMatthew, 5, 3, 12}, {kMatthew, 5, 17, 17}}},
      {"Дап 2,1-3,5", {{kActs, 2, 1, kEnd}, {kActs, 3, 1, 5}}},
      {"Дап 2,40-5,2", {{kActs, 2, 40, kEnd}, {kActs, 3, 1, kEnd}, {kActs, 4, 1, kEnd}, {kActs, 5, 1, 2}}},
      {"1. Кор. 13, 4-7", {{kFirstCorinthians, 13, 4, 7}}},
      {"1Кор13,4", {{kFirstCorinthians, 13, 4, 4}}},
      {"1 Kor 13", {{kFirstCorinthians, 13, 1, kEnd}}},
      {"1. Korincanima 13,1", {{kFirstCorinthians, 13, 1, 1}}},
      {"1. Korinćanima 13,1", {{kFirstCorinthians, 13, 1, 1}}},
      {"Пс 23", {{kPsalms, 23, 1, kEnd}}},
      {"Мт 5-7", {{kMatthew, 5, 1, kEnd}, {kMatthew, 6, 1, kEnd}, {kMatthew, 7, 1, kEnd}}},
      {"Откривење 21,4.", {{kRevelation, 21, 4, 4}}},
      {"Otk 21,4", {{kRevelation, 21, 4, 4}}},
      {"Rimljanima 5,8", {{kRomans, 5, 8, 8}}},
      {"ПОСТАЊЕ 1,1", {{kGenesis, 1, 1, 1}}},
      {"Прва књига Мојсијева 1,1", {{kGenesis, 1, 1, 1}}},
      {"1 Пт 1,3", {{kFirstPeter, 1, 3, 3}}},
      {"1. Јованова 4,8", {{kFirstJohn, 4, 8, 8}}},
  };
  for (const Case& c : cases) EXPECT_EQ(spansOf(c.text), c.spans) << c.text;
}

// The colon takes over the comma's task, which leaves the comma to add verses: in 3:16,18 the 18
// is a verse of chapter 3.
TEST(VerseReference, ColonStyleWhenTheReferenceHoldsAColon) {
  EXPECT_EQ(spansOf("John 3:16"), (Spans{{kJohn, 3, 16, 16}}));
  EXPECT_EQ(spansOf("Jovan 3:16,18"), (Spans{{kJohn, 3, 16, 16}, {kJohn, 3, 18, 18}}));
  EXPECT_EQ(spansOf("Rom 8:28-39"), (Spans{{kRomans, 8, 28, 39}}));
  EXPECT_EQ(spansOf("Acts 2:1-3:5"), (Spans{{kActs, 2, 1, kEnd}, {kActs, 3, 1, 5}}));
  EXPECT_EQ(spansOf("1Cor 13:4"), (Spans{{kFirstCorinthians, 13, 4, 4}}));
}

// With no chapter written, the chapter is taken to be 1, so ranges and dots also count verses: 4-6
// is verses 4 to 6. Once a comma or colon is there, the first number is the chapter as in any
// other book.
TEST(VerseReference, ABookOfOneChapterTakesASingleNumberAsTheVerse) {
  EXPECT_EQ(spansOf("Јуд 3"), (Spans{{kJude, 1, 3, 3}}));
  EXPECT_EQ(spansOf("Авдија 4-6"), (Spans{{kObadiah, 1, 4, 6}}));
  EXPECT_EQ(spansOf("Флм 3.5"), (Spans{{kPhilemon, 1, 3, 3}, {kPhilemon, 1, 5, 5}}));
  EXPECT_EQ(spansOf("2 Јн 5"), (Spans{{kSecondJohn, 1, 5, 5}}));
  EXPECT_EQ(spansOf("3. Јованова 11"), (Spans{{kThirdJohn, 1, 11, 11}}));
  EXPECT_EQ(spansOf("Jude 1:3"), (Spans{{kJude, 1, 3, 3}}));
  EXPECT_EQ(spansOf("Јуд 1,3"), (Spans{{kJude, 1, 3, 3}}));
  EXPECT_EQ(spansOf("Јуда"), (Spans{{kJude, 1, 1, kEnd}}));
  // A book of more chapters reads the number as a chapter.
  EXPECT_EQ(spansOf("1 Јн 3"), (Spans{{kFirstJohn, 3, 1, kEnd}}));
}

TEST(VerseReference, ABookAloneIsTheWholeBook) {
  Spans revelation;
  // A whole book is one span for each of its chapters, 22 here, not a single span over the book.
  for (int chapter = 1; chapter <= 22; ++chapter) revelation.push_back({kRevelation, chapter, 1, kEnd});
  EXPECT_EQ(spansOf("Откр"), revelation);
}

TEST(VerseReference, ASemicolonSeparatesReferencesAndABooklessOneKeepsTheBookBefore) {
  // The last semicolon adds no empty fifth reference, and the blanks around 8,28 are not part of
  // its text. That reference takes Romans from the one just before it, not John from the first.
  const ReferenceReading reading = readReferences("Јн 3,16; Рим 5,8; 8,28 ;1 Кор 13;");
  ASSERT_FALSE(reading.error);
  ASSERT_EQ(reading.references.size(), 4u);
  EXPECT_EQ(reading.references[2].text, "8,28");
  EXPECT_EQ(reading.references[3].text, "1 Кор 13");
  EXPECT_EQ(allSpans(reading), (Spans{{kJohn, 3, 16, 16}, {kRomans, 5, 8, 8}, {kRomans, 8, 28, 28},
                                      {kFirstCorinthians, 13, 1, kEnd}}));
  // Each reference chooses its own style.
  EXPECT_EQ(spansOf("Јн 3:16,18; 4,2.5"),
            (Spans{{kJohn, 3, 16, 16}, {kJohn, 3, 18, 18}, {kJohn, 4, 2, 2}, {kJohn, 4, 5, 5}}));
}

// Invisible characters are dropped even in the middle of a word or number, so 1 and 6 with a soft
// hyphen between them are still 16. The wider spaces count as blanks instead.
TEST(VerseReference, FormatCharactersAreNotReadAndOtherSpacesAreBlanks) {
  // Zero-width space, right-to-left mark, soft hyphen, byte order mark,
  // directional embedding and its end, word joiner; no-break, em and
  // ideographic space.
  for (const char* text : {"Јн\u200B 3,16", "\u200FЈн 3,16", "Јн 3,1\u00AD6", "\uFEFFЈн 3,16", "\u202AЈн 3,16\u202C",
                           "Ј\u2060н 3,16", "Јн\u00A03,16", "Јн\u20033,16", "Јн 3,\u300016"})
    EXPECT_EQ(spansOf(text), (Spans{{kJohn, 3, 16, 16}})) << text;
}

TEST(VerseReference, MoreSpansThanTheResultLinesCanHoldAreRefusedAsTheyAreRead) {
  std::string psalms;  // 108 times 150 chapters: 16200 spans
  for (int k = 0; k < 108; ++k) psalms += "Пс;";
  // The last reference adds a span for each of chapters 1 to 150, and 16200 + 150 = 16350 is
  // exactly the bound, so it is still accepted.
  EXPECT_EQ(spansOf(psalms + "Пс 1,1-150,2").size(), std::size_t(kMostSpans));
  std::string verses = "Јн 3,16";  // a span for each verse
  // Repeated verses count too, as equal spans are not merged: this one reference alone asks for
  // 100001.
  for (int k = 0; k < 100000; ++k) verses += ".16";
  // The first two texts go one past the bound, 16351 spans: one through a longer last range, the
  // other through a further reference after a full book. In each text the reference that goes too
  // far is the last one.
  for (const std::string& text : {psalms + "Пс 1,1-151,2", psalms + "Пс; Јн 3,16", verses}) {
    const ReferenceReading reading = readReferences(text);
    ASSERT_TRUE(reading.error) << text.size();
    EXPECT_EQ(reading.error->kind, Kind::TooManySpans);
    EXPECT_TRUE(reading.references.empty());
    EXPECT_TRUE(text.ends_with(reading.error->reference)) << reading.error->reference;  // the one past the bound
  }
}

TEST(VerseReference, WhatCannotBeReadSaysWhy) {
  struct Case {
    const char* text;
    Kind kind;
    const char* reference;
    const char* word;
    // Catalogue rows that go with the error, -1 where there is none: both candidates for an
    // ambiguous name, the closest book for a misspelt one, and the book already recognised when
    // its numbers are wrong.
    int rows[2];
  };
  // Numbers fail when one is absent after a comma or dash, when a range runs backwards in verses
  // or in chapters, when they are 0 or as large as 1000, when a dot is used in colon style, or
  // when words follow them.
  const Case cases[] = {
      {"", Kind::Empty, "", "", {-1, -1}},
      {" ; ", Kind::Empty, "", "", {-1, -1}},
      {"3,16", Kind::MissingBook, "3,16", "", {-1, -1}},
      {"Фил 4,13", Kind::AmbiguousBook, "Фил 4,13", "Фил", {49, 56}},
      {"Јн 3,16; Римљамина 5,8", Kind::UnknownBook, "Римљамина 5,8", "Римљамина", {kRomans, -1}},
      {"Kvx 1", Kind::UnknownBook, "Kvx 1", "Kvx", {-1, -1}},
      {"Јн 3,", Kind::BadNumbers, "Јн 3,", "", {kJohn, -1}},
      {"Јн 3,16-", Kind::BadNumbers, "Јн 3,16-", "", {kJohn, -1}},
      {"Јн 3,18-16", Kind::BadNumbers, "Јн 3,18-16", "", {kJohn, -1}},
      {"Мт 7-5", Kind::BadNumbers, "Мт 7-5", "", {kMatthew, -1}},
      {"Дап 3,1-2,5", Kind::BadNumbers, "Дап 3,1-2,5", "", {kActs, -1}},
      {"Јн 0,1", Kind::BadNumbers, "Јн 0,1", "", {kJohn, -1}},
      {"Јн 1000", Kind::BadNumbers, "Јн 1000", "", {kJohn, -1}},
      {"Јн 3:16.18", Kind::BadNumbers, "Јн 3:16.18", "", {kJohn, -1}},
      {"Јн 3,16 и 18", Kind::BadNumbers, "Јн 3,16 и 18", "", {kJohn, -1}},
  };
  for (const Case& c : cases) {
    const ReferenceReading reading = readReferences(c.text);
    ASSERT_TRUE(reading.error) << c.text;
    // One bad reference rejects the whole text: John 3,16 reads well before the misspelt Romans,
    // yet it is not returned.
    EXPECT_TRUE(reading.references.empty()) << c.text;
    EXPECT_EQ(reading.error->kind, c.kind) << c.text;
    EXPECT_EQ(reading.error->reference, c.reference) << c.text;
    EXPECT_EQ(reading.error->word, c.word) << c.text;
    EXPECT_EQ(reading.error->rows[0], c.rows[0]) << c.text;
    EXPECT_EQ(reading.error->rows[1], c.rows[1]) << c.text;
  }
}

}  // namespace
}  // namespace biblija
