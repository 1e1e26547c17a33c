// The --books argument: row numbers, ranges and lists, and every bad form.
#include <gtest/gtest.h>

#include <set>

#include "cli/book_list.h"

namespace biblija::cli {
namespace {

// Turns the flags, indexed from 0, back into the numbers a user types: checks[18] becomes 19. The
// set drops order and repeats, so "5,3-4,5" compares equal to 3, 4, 5.
std::set<int> checkedRows(const BookChecks& checks) {
  std::set<int> rows;
  for (int row = 0; row < kBookCount; ++row)
    if (checks[row]) rows.insert(row + 1);
  return rows;
}

TEST(BookList, NumbersRangesAndLists) {
  const std::pair<const char*, std::set<int>> cases[] = {
      {"1", {1}},           {"66", {66}},      {"19,66", {19, 66}},     {"3-5", {3, 4, 5}},
      {"7-7", {7}},         {"5,3-4,5", {3, 4, 5}}, {"65-66,1", {1, 65, 66}}, {"07", {7}},
  };
  for (const auto& [list, rows] : cases) {
    const auto checks = parseBookList(list);
    ASSERT_TRUE(checks) << list;
    EXPECT_EQ(checkedRows(*checks), rows) << list;
  }
  // The two ranges meet at 39 and 40, so leaving out either end of a range would give fewer than
  // 66.
  const auto all = parseBookList("1-39,40-66");
  ASSERT_TRUE(all);
  EXPECT_EQ(checkedRows(*all).size(), 66u);
}

TEST(BookList, BadFormsAreRefused) {
  // 0 and 67 lie just outside the rows, and 99999999999 does not fit a 32-bit int.
  for (const char* list : {"", "0", "67", "-1", "5-3", "1,", ",1", "1,,2", "1-", "-", "1-2-3", " 1", "1 ", "a",
                           "1.5", "+1", "1-67", "0-3", "99999999999"})
    EXPECT_FALSE(parseBookList(list)) << '"' << list << '"';
}

}  // namespace
}  // namespace biblija::cli
