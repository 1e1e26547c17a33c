/*
 * Checks the table of 66 books from three sides: chapter totals, the form and uniqueness of folder
 * and display names, and a literal copy of each row. The totals and the uniqueness loops look at
 * relations between rows, while the literal copy fixes the order itself. Names are read both as
 * stored Windows-1251 bytes and through displayNameUtf8, so the table and its UTF-8 view have to
 * agree.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "library/catalogue.h"
#include "library/cp1251.h"

namespace biblija {
namespace {

// Both ends count, so a testament's last row is the one before the next testament's first. A range
// with first above last gives 0. The rows are not checked here: callers keep them within 0 to 65.
int chapters(int first, int last) {
  int sum = 0;
  for (int row = first; row <= last; ++row) sum += bookTable()[row].chapterCount;
  return sum;
}

TEST(Catalogue, ChapterCountsAddUpPerTestament) {
  // The parts must add up to the whole: 929 + 260 = 1189. Two wrong counts that cancel out within
  // one testament would pass here, and only the row by row test below would find them.
  EXPECT_EQ(chapters(0, 65), 1189);
  EXPECT_EQ(chapters(0, kFirstNewTestamentRow - 1), 929);
  EXPECT_EQ(chapters(kFirstNewTestamentRow, 65), 260);
  EXPECT_EQ(bookTable()[18].chapterCount, 150);
  // Rows count from 0 and folders from 1, so these are 31_AVD, 57_FLM, 63_2JO, 64_3JO and 65_JUD,
  // the books of a single chapter.
  for (int row : {30, 56, 62, 63, 64}) EXPECT_EQ(bookTable()[row].chapterCount, 1) << row;
}

TEST(Catalogue, FoldersStartWithTheirRowNumberAndSortInOrder) {
  for (int row = 0; row < kBookCount; ++row) {
    const std::string_view folder = bookTable()[row].folder;
    // This is an ASSERT because substr and folder[2] below rely on the length: two digits, an
    // underscore and three characters. A failure ends the test, so later rows are not looked at.
    ASSERT_EQ(folder.size(), 6u);
    // std::stoi reads base 10 by default, so the leading zero does not make "08" an octal number:
    // row 7 gives 8.
    EXPECT_EQ(std::stoi(std::string(folder.substr(0, 2))), row + 1);
    EXPECT_EQ(folder[2], '_');
    if (row > 0) {
      // The leading zero makes text order equal row order: "09_1SA" sorts before "10_2SA", where
      // "9_1SA" would sort after it.
      EXPECT_LT(bookTable()[row - 1].folder, folder);
    }
  }
}

// A result line names its book by the display name alone, so each name is
// one book's and no name hides inside another. Windows-1251 has one byte a
// letter: the sizes are the names' lengths.
TEST(Catalogue, NamesAreWindows1251UniqueAndNoneHidesInsideAnother) {
  EXPECT_EQ(displayNameUtf8(0), "Прва књига Мојсијева");
  // The stored name is compared byte for byte with the converted text; displayNameUtf8 alone could
  // not show which encoding the table holds.
  EXPECT_EQ(bookTable()[0].displayName, *utf8ToCp1251("Прва књига Мојсијева"));
  EXPECT_EQ(displayNameUtf8(65), "Откривење");
  for (int outer = 0; outer < kBookCount; ++outer) {
    const std::string& name = bookTable()[outer].displayName;
    // The shortest name is row 65 with 9 letters and the longest row 46 with 27. A name stored as
    // UTF-8 would take two bytes for each Cyrillic letter and break the upper limit in most rows.
    EXPECT_GE(name.size(), 9u) << displayNameUtf8(outer);
    EXPECT_LE(name.size(), 27u) << displayNameUtf8(outer);
    for (int inner = 0; inner < kBookCount; ++inner) {
      // Each name is found in itself at position 0, so its own row is left out. A second row with
      // an equal name would be found the same way, which is how this loop also proves uniqueness.
      if (inner == outer) continue;
      EXPECT_EQ(name.find(bookTable()[inner].displayName), std::string::npos)
          << displayNameUtf8(inner) << " (row " << inner << ") in " << displayNameUtf8(outer) << " (row " << outer
          << ")";
    }
  }
}

// The whole catalogue, row by row: the builder and the search share the
// table, so a wrong entry would pass everywhere else.
TEST(Catalogue, EveryRowLiterally) {
  struct Row {
    const char* name;
    const char* folder;
    int chapters;
  };
  const Row rows[] = {
      {"Прва књига Мојсијева", "01_1MO", 50},
      {"Друга књига Мојсијева", "02_2MO", 40},
      {"Трећа књига Мојсијева", "03_3MO", 27},
      {"Четврта књига Мојсијева", "04_4MO", 36},
      {"Пета књига Мојсијева", "05_5MO", 34},
      {"Књига Исуса Навина", "06_ISU", 24},
      {"Књига о судијама", "07_SUD", 21},
      {"Књига о Рути", "08_RUT", 4},
      {"Прва књига Самуилова", "09_1SA", 31},
      {"Друга књига Самуилова", "10_2SA", 24},
      {"Прва књига о царевима", "11_1CA", 22},
      {"Друга књига о царевима", "12_2CA", 25},
      {"Прва књига дневника", "13_1DN", 29},
      {"Друга књига дневника", "14_2DN", 36},
      {"Књига Јездрина", "15_JZD", 10},
      {"Књига Немијина", "16_NEM", 13},
      {"Књига о Јестири", "17_JES", 10},
      {"Књига о Јову", "18_JOV", 42},
      {"Псалми Давидови", "19_PSA", 150},
      {"Приче Соломунове", "20_PRI", 31},
      {"Књига Проповедникова", "21_PRO", 12},
      {"Песма над песмама", "22_PES", 8},
      {"Књига пророка Исаије", "23_ISA", 66},
      {"Књига пророка Јеремије", "24_JER", 52},
      {"Плач Јеремијин", "25_PLA", 5},
      {"Књига пророка Језекиља", "26_JZK", 48},
      {"Књига пророка Данила", "27_DAN", 12},
      {"Књига пророка Осије", "28_OSI", 14},
      {"Књига пророка Јоила", "29_JOI", 3},
      {"Књига пророка Амоса", "30_AMO", 9},
      {"Књига пророка Авдија", "31_AVD", 1},
      {"Књига пророка Јоне", "32_JON", 4},
      {"Књига пророка Михеја", "33_MIH", 7},
      {"Књига пророка Наума", "34_NAU", 3},
      {"Књига пророка Авакума", "35_AVA", 3},
      {"Књига пророка Софоније", "36_SOF", 3},
      {"Књига пророка Агеја", "37_AGE", 2},
      {"Књига пророка Захарије", "38_ZAH", 14},
      {"Књига пророка Малахије", "39_MAL", 4},
      {"Свето Јеванђеље по Матеју", "40_MAT", 28},
      {"Свето Јеванђеље по Марку", "41_MAR", 16},
      {"Свето Јеванђеље по Луки", "42_LUK", 24},
      {"Свето Јеванђеље по Јовану", "43_JVN", 21},
      {"Дела светих апостола", "44_DEL", 28},
      {"Римљанима посланица", "45_RIM", 16},
      {"Коринћанима посланица прва", "46_1KO", 16},
      {"Коринћанима посланица друга", "47_2KO", 13},
      {"Галатима посланица", "48_GAL", 6},
      {"Ефесцима посланица", "49_EFE", 6},
      {"Филибљанима посланица", "50_FLB", 4},
      {"Колошанима посланица", "51_KOL", 4},
      {"Солуњанима посланица прва", "52_1SO", 5},
      {"Солуњанима посланица друга", "53_2SO", 3},
      {"Тимотију посланица прва", "54_1TI", 6},
      {"Тимотију посланица друга", "55_2TI", 4},
      {"Титу посланица", "56_TIT", 3},
      {"Филимону посланица", "57_FLM", 1},
      {"Јеврејима посланица", "58_JEV", 13},
      {"Посланица Јаковљева", "59_JAK", 5},
      {"Прва посланица Петрова", "60_1PE", 5},
      {"Друга посланица Петрова", "61_2PE", 3},
      {"Прва посланица Јованова", "62_1JO", 5},
      {"Друга посланица Јованова", "63_2JO", 1},
      {"Трећа посланица Јованова", "64_3JO", 1},
      {"Посланица Јудина", "65_JUD", 1},
      {"Откривење", "66_OTK", 22},
  };
  // Both sizes are asserted before the loop, since it indexes the two tables with the same row and
  // a shorter one would be read past its end.
  ASSERT_EQ(std::size(rows), std::size_t(kBookCount));
  ASSERT_EQ(bookTable().size(), std::size_t(kBookCount));
  for (int row = 0; row < kBookCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(displayNameUtf8(row), rows[row].name);
    EXPECT_EQ(bookTable()[row].folder, rows[row].folder);
    EXPECT_EQ(bookTable()[row].chapterCount, rows[row].chapters);
  }
  // Row 39 is 40_MAT in the list above, the first row of the 260 chapters.
  EXPECT_EQ(kFirstNewTestamentRow, 39);
}

}  // namespace
}  // namespace biblija
