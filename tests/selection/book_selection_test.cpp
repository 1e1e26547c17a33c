// The four bulk commands of the book selection.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "library/catalogue.h"
#include "selection/book_selection.h"
#include "selection/check_list_box.h"
#include "settled_session.h"

namespace biblija {
namespace {

struct BulkCase {
  std::string name;
  BookSelectionCommand command;
  int firstChecked;  // rows firstChecked..lastChecked checked afterwards, the rest cleared
  int lastChecked;
  int currentAfter;  // with row 10 current before
};

class BulkCommandSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(220, 280);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    testing::settleCriteria(session);
  }
  CheckListBox list;
  SearchSession session;
};

void PrintTo(const BulkCase& c, std::ostream* out) { *out << c.name; }

class BulkCommand : public BulkCommandSteps, public ::testing::WithParamInterface<BulkCase> {};

TEST_P(BulkCommand, SetsTheChecksAndTheCurrentRowAndMarksTheCriteria) {
  const BulkCase& c = GetParam();
  for (int row = 0; row < kBookCount; ++row) list.setChecked(row, row % 2 == 0);
  list.makeRowCurrent(10);
  QSignalSpy selections(&list, &CheckListBox::rowSelectedByUser);
  QSignalSpy toggles(&list, &CheckListBox::checkToggledByList);

  applyBookSelectionCommand(list, c.command, session);

  for (int row = 0; row < kBookCount; ++row)
    EXPECT_EQ(list.isChecked(row), row >= c.firstChecked && row <= c.lastChecked) << row;
  EXPECT_EQ(list.currentRow(), c.currentAfter);
  EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(c.currentAfter))));
  EXPECT_TRUE(session.criteriaChanged());
  EXPECT_EQ(selections.count(), 0);
  EXPECT_EQ(toggles.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BulkCommand,
    ::testing::Values(BulkCase{"AllBooks", BookSelectionCommand::AllBooks, 0, 65, 10},
                      BulkCase{"NoBook", BookSelectionCommand::NoBook, 0, -1, 10},
                      BulkCase{"OldTestament", BookSelectionCommand::OldTestament, 0, 38, 0},
                      BulkCase{"NewTestament", BookSelectionCommand::NewTestament, 39, 65, 54}),
    [](const auto& info) { return info.param.name; });

TEST_F(BulkCommandSteps, NewTestamentChecksRowsBeforeClearingAndTouchesNoRowInPlace) {
  for (int row = 0; row < kBookCount; ++row) list.setChecked(row, row < 50);
  std::vector<std::pair<int, bool>> changes;
  QObject::connect(list.model(), &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& index) { changes.push_back({index.row(), list.isChecked(index.row())}); });

  applyBookSelectionCommand(list, BookSelectionCommand::NewTestament, session);

  std::vector<std::pair<int, bool>> expected;
  for (int row = 50; row < kBookCount; ++row) expected.push_back({row, true});
  for (int row = 0; row < kFirstNewTestamentRow; ++row) expected.push_back({row, false});
  EXPECT_EQ(changes, expected);
}

TEST_F(BulkCommandSteps, OldTestamentScrollsBackToTheTop) {
  list.makeRowCurrent(65);
  applyBookSelectionCommand(list, BookSelectionCommand::OldTestament, session);
  EXPECT_EQ(list.visualItemRect(list.item(0)).top(), 0);
}

TEST_F(BulkCommandSteps, AllBooksWithEveryBookCheckedStillMarksTheCriteria) {
  for (int row = 0; row < kBookCount; ++row) list.setChecked(row, true);
  applyBookSelectionCommand(list, BookSelectionCommand::AllBooks, session);
  EXPECT_TRUE(session.criteriaChanged());
  EXPECT_EQ(list.currentRow(), -1);
}

}  // namespace
}  // namespace biblija
