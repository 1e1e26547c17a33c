#include "builder/tsv_reader.h"

#include <gtest/gtest.h>

#include "library/cp1251.h"

namespace biblija::builder {
namespace {

std::string cp(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }

TEST(TsvReader, GroupsVersesByBookAndChapterAsWindows1251) {
  const BibleText text = readTsv(
      "\xEF\xBB\xBF"
      "1\t1\t1\tУ почетку створи Бог небо и земљу.\r\n"
      "1\t1\t2\tА земља бјеше без обличја и пуста. \r\n"
      "1\t3\t7\t\n"
      "66\t22\t21\tБлагодат Господа нашега Исуса Христа са свима вама. Амин.");
  ASSERT_EQ(text[0].size(), 2u);
  EXPECT_EQ(text[0][0].number, 1);
  ASSERT_EQ(text[0][0].verses.size(), 2u);
  EXPECT_EQ(text[0][0].verses[0].number, 1);
  EXPECT_EQ(text[0][0].verses[0].text, cp("У почетку створи Бог небо и земљу."));
  EXPECT_EQ(text[0][0].verses[1].text, cp("А земља бјеше без обличја и пуста. "));  // kept as given
  EXPECT_EQ(text[0][1].number, 3);
  EXPECT_EQ(text[0][1].verses[0].number, 7);
  EXPECT_EQ(text[0][1].verses[0].text, "");
  for (int row = 1; row < 65; ++row) EXPECT_TRUE(text[std::size_t(row)].empty()) << row;
  ASSERT_EQ(text[65].size(), 1u);
  EXPECT_EQ(text[65][0].number, 22);
  EXPECT_EQ(text[65][0].verses[0].number, 21);
}

TEST(TsvReader, EmptyInputHoldsNoBooks) {
  for (const auto& book : readTsv("")) EXPECT_TRUE(book.empty());
}

struct BadText {
  std::string_view input;
  std::size_t line;
  std::string_view messagePart;
};

class TsvReaderRejects : public ::testing::TestWithParam<BadText> {};

TEST_P(TsvReaderRejects, NamingTheLine) {
  const BadText& bad = GetParam();
  try {
    readTsv(bad.input);
    FAIL() << "accepted: " << bad.input;
  } catch (const TsvError& error) {
    EXPECT_EQ(error.line(), bad.line);
    EXPECT_NE(std::string(error.what()).find(bad.messagePart), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TsvReaderRejects,
    ::testing::Values(
        BadText{"1\t1\t1", 1, "four fields separated by tabs"},
        BadText{"1\t1\t1\tтекст\tвише", 1, "four fields"},
        BadText{"1\t1\t1\tа\n\n1\t1\t2\tб\n", 2, "four fields"},
        BadText{"1 1 1 текст", 1, "four fields"},
        BadText{"67\t1\t1\tтекст", 1, "book '67' is not a number from 1 to 66"},
        BadText{"0\t1\t1\tтекст", 1, "book '0'"},
        BadText{" 1\t1\t1\tтекст", 1, "book ' 1'"},
        BadText{"Пост\t1\t1\tтекст", 1, "book 'Пост'"},
        BadText{"1\t0\t1\tтекст", 1, "chapter '0' is not a number from 1 to 999"},
        BadText{"1\t1000\t1\tтекст", 1, "chapter '1000'"},
        BadText{"1\t1\t1000\tтекст", 1, "verse '1000' is not a number from 1 to 999"},
        BadText{"1\t1\t-1\tтекст", 1, "verse '-1'"},
        BadText{"1\t1\t2\tа\n1\t1\t1\tб", 2, "book 1, chapter 1, verse 1 does not come after book 1, chapter 1, verse 2"},
        BadText{"1\t1\t1\tа\n1\t1\t1\tа", 2, "does not come after"},
        BadText{"2\t1\t1\tа\n1\t1\t1\tб", 2, "does not come after"},
        BadText{"1\t2\t1\tа\n1\t1\t9\tб", 2, "does not come after"},
        BadText{"1\t1\t1\tа\n1\t1\t2\tмолитва ŋ\n", 2, "'ŋ' (U+014B) is a character Windows-1251 cannot hold"},
        BadText{"1\t1\t1\tа \xFF б", 1, "not valid UTF-8 (byte 0xFF at byte 4 of the text)"},
        BadText{"1\t1\t1\tа \xD0", 1, "not valid UTF-8"},
        BadText{"1\t1\t1\tа\n1\t1\t2\t\xC1\x81", 2, "not valid UTF-8 (byte 0xC1 at byte 1 of the text)"},
        BadText{"1\t1\t1\tx\xE0\x81\x81", 1, "not valid UTF-8 (byte 0xE0 at byte 2 of the text)"},
        BadText{"1\t1\t1\t\xC0\xBC", 1, "not valid UTF-8 (byte 0xC0"},
        BadText{"1\t1\t1\t\xED\xA0\x80", 1, "not valid UTF-8 (byte 0xED"},
        BadText{"1\t1\t1\t\xF0\x80\x81\x81", 1, "not valid UTF-8 (byte 0xF0"},
        BadText{"1\t1\t1\tзвоно\x07", 1, "control character U+0007"},
        BadText{"1\t1\t1\tа\rб", 1, "control character U+000D"}));

}  // namespace
}  // namespace biblija::builder
