#include <gtest/gtest.h>

#include <numeric>

#include "library/catalogue.h"
#include "library/cp1251.h"

namespace biblija {
namespace {

int chapters(int first, int last) {
  int sum = 0;
  for (int row = first; row <= last; ++row) sum += bookTable()[row].chapterCount;
  return sum;
}

TEST(Catalogue, ChapterCountsAddUpPerTestament) {
  EXPECT_EQ(chapters(0, 65), 1189);
  EXPECT_EQ(chapters(0, kFirstNewTestamentRow - 1), 929);
  EXPECT_EQ(chapters(kFirstNewTestamentRow, 65), 260);
  EXPECT_EQ(bookTable()[18].chapterCount, 150);
  for (int row : {30, 56, 62, 63, 64}) EXPECT_EQ(bookTable()[row].chapterCount, 1) << row;
}

TEST(Catalogue, FoldersStartWithTheirRowNumberAndSortInOrder) {
  for (int row = 0; row < kBookCount; ++row) {
    const std::string_view folder = bookTable()[row].folder;
    ASSERT_EQ(folder.size(), 6u);
    EXPECT_EQ(std::stoi(std::string(folder.substr(0, 2))), row + 1);
    EXPECT_EQ(folder[2], '_');
    if (row > 0) {
      EXPECT_LT(bookTable()[row - 1].folder, folder);
    }
  }
}

TEST(Catalogue, NamesAreWindows1251AndNoneHidesInsideAnother) {
  EXPECT_EQ(displayNameUtf8(0), "Прва књига Мојсијева");
  EXPECT_EQ(bookTable()[0].displayName, *utf8ToCp1251("Прва књига Мојсијева"));
  EXPECT_EQ(displayNameUtf8(65), "Откривење");
  for (auto [a, b] : {std::pair{58, 64}, {59, 61}, {60, 62}})
    EXPECT_EQ(bookTable()[a].displayName, bookTable()[b].displayName);
  for (const Book& outer : bookTable())
    for (const Book& inner : bookTable()) {
      if (inner.displayName == outer.displayName) continue;
      EXPECT_EQ(outer.displayName.find(inner.displayName), std::string::npos)
          << cp1251ToUtf8(inner.displayName) << " in " << cp1251ToUtf8(outer.displayName);
    }
}

}  // namespace
}  // namespace biblija
