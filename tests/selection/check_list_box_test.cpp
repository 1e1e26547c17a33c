// The book check list's row rule: what clicks and keys do to the checks when
// both notifications are answered by flipping the current row.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "check_list_widget.h"
#include "library/catalogue.h"
#include "selection/book_selection.h"
#include "selection/check_list_box.h"
#include "settled_session.h"

namespace biblija {
namespace {

using testing::checkCellPoint;
using testing::click;
using testing::namePoint;

// A shown list with every book checked, both notifications answered as the
// window answers them, and each notification recorded.
class CheckListFixture {
 public:
  CheckListFixture() {
    list.resize(220, 280);
    list.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int row = 0; row < kBookCount; ++row) list.setChecked(row, true);
    QObject::connect(&list, &CheckListBox::rowSelectedByUser, [this] {
      notifications.push_back("select");
      answerBookListNotification(list, session);
    });
    QObject::connect(&list, &CheckListBox::checkToggledByList, [this] {
      notifications.push_back("check");
      answerBookListNotification(list, session);
    });
    testing::settleCriteria(session);
  }

  std::set<int> uncheckedRows() const {
    std::set<int> rows;
    for (int row = 0; row < kBookCount; ++row)
      if (!list.isChecked(row)) rows.insert(row);
    return rows;
  }

  CheckListBox list;
  SearchSession session;
  std::vector<std::string> notifications;
};

// The first row after `from` whose name begins with the letter (UTF-8).
int nextRowBeginningWith(int from, const std::string& letter) {
  for (int step = 1; step <= kBookCount; ++step) {
    const int row = (from + step) % kBookCount;
    if (displayNameUtf8(row).starts_with(letter)) return row;
  }
  return -1;
}

struct RowRuleCase {
  std::string name;
  int currentBefore;  // -1: no current row
  std::function<void(CheckListBox&)> act;
  std::set<int> flippedRows;
  bool criteriaMarked;
  int currentAfter;
  std::vector<std::string> notifications;
};

const std::string kLetterTe = "\u0422";  // Cyrillic capital Te

std::vector<RowRuleCase> rowRuleCases() {
  const int teRow = nextRowBeginningWith(0, kLetterTe);
  return {
      {"ClickOnName", -1, [](CheckListBox& l) { click(l, namePoint(l, 3)); }, {3}, true, 3, {"select"}},
      {"ClickOnCurrentRowsName", 3, [](CheckListBox& l) { click(l, namePoint(l, 3)); }, {3}, true, 3,
       {"select"}},
      {"ClickInCheckCell", -1, [](CheckListBox& l) { click(l, checkCellPoint(l, 3)); }, {3}, true, 3,
       {"check", "select"}},
      {"SpaceKey", 3, [](CheckListBox& l) { QTest::keyClick(&l, Qt::Key_Space); }, {}, true, 3,
       {"check"}},
      {"SpaceKeyWithoutCurrentRow", -1, [](CheckListBox& l) { QTest::keyClick(&l, Qt::Key_Space); },
       {}, false, -1, {}},
      {"DownArrow", 3, [](CheckListBox& l) { QTest::keyClick(&l, Qt::Key_Down); }, {4}, true, 4,
       {"select"}},
      {"EndKey", 3, [](CheckListBox& l) { QTest::keyClick(&l, Qt::Key_End); }, {65}, true, 65,
       {"select"}},
      {"PageDownKey", 0, [](CheckListBox& l) { QTest::keyClick(&l, Qt::Key_PageDown); }, {19}, true,
       19, {"select"}},
      {"LetterJumpsToNextName", 0,
       [](CheckListBox& l) {
         QTest::sendKeyEvent(QTest::Click, &l, Qt::Key(0x0422), QString::fromStdString(kLetterTe), {});
       },
       {teRow},
       true, teRow, {"select"}},
      {"UpArrowOnFirstRowMovesNothing", 0, [](CheckListBox& l) { QTest::keyClick(&l, Qt::Key_Up); },
       {}, false, 0, {}},
      {"RightClick", 5, [](CheckListBox& l) { click(l, namePoint(l, 3), Qt::RightButton); }, {},
       false, 5, {}},
      {"ClickBelowLastRow", -1,
       [](CheckListBox& l) {
         l.resize(220, kBookCount * CheckListBox::kRowHeight + 40);
         click(l, {60, kBookCount * CheckListBox::kRowHeight + 20});
       },
       {}, false, -1, {}},
      {"ThreeClicksOnName", -1,
       [](CheckListBox& l) {
         for (int i = 0; i < 3; ++i) click(l, namePoint(l, 3));
       },
       {3}, true, 3, {"select", "select", "select"}},
      {"TwoClicksInCheckCell", -1,
       [](CheckListBox& l) {
         for (int i = 0; i < 2; ++i) click(l, checkCellPoint(l, 3));
       },
       {}, true, 3, {"check", "select", "check", "select"}},
      // A double-click counts as two clicks.
      {"DoubleClickOnName", -1,
       [](CheckListBox& l) {
         QTest::mouseDClick(l.windowHandle(), Qt::LeftButton, {}, testing::inWindow(l, namePoint(l, 3)));
       },
       {}, true, 3, {"select", "select"}},
  };
}

void PrintTo(const RowRuleCase& c, std::ostream* out) { *out << c.name; }

class RowRule : public ::testing::TestWithParam<RowRuleCase> {};

TEST_P(RowRule, NetEffectOnTheChecks) {
  const RowRuleCase& c = GetParam();
  CheckListFixture f;
  if (c.currentBefore >= 0) f.list.makeRowCurrent(c.currentBefore);

  c.act(f.list);

  EXPECT_EQ(f.uncheckedRows(), c.flippedRows);
  EXPECT_EQ(f.session.criteriaChanged(), c.criteriaMarked);
  EXPECT_EQ(f.list.currentRow(), c.currentAfter);
  EXPECT_EQ(f.notifications, c.notifications);
}

INSTANTIATE_TEST_SUITE_P(UserActions, RowRule, ::testing::ValuesIn(rowRuleCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CheckListBox, ThePressInTheCheckCellTogglesAndTheReleaseSelects) {
  CheckListFixture f;
  QWindow* window = f.list.windowHandle();
  const QPoint at = testing::inWindow(f.list, checkCellPoint(f.list, 7));

  QTest::mousePress(window, Qt::LeftButton, {}, at);
  EXPECT_EQ(f.notifications, std::vector<std::string>{"check"});
  EXPECT_EQ(f.list.currentRow(), 7);
  EXPECT_TRUE(f.list.isChecked(7));  // the list's flip and the handler's

  QTest::mouseRelease(window, Qt::LeftButton, {}, at);
  EXPECT_EQ(f.notifications, (std::vector<std::string>{"check", "select"}));
  EXPECT_FALSE(f.list.isChecked(7));
}

TEST(CheckListBox, RightClickOpensThePopupMenuAndKeepsTheCurrentRow) {
  CheckListFixture f;
  QMenu menu;
  menu.addAction(QStringLiteral("Prikazi knjigu"));
  f.list.setPopupMenu(&menu);
  f.list.makeRowCurrent(5);

  click(f.list, namePoint(f.list, 2), Qt::RightButton);

  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(f.list.currentRow(), 5);
  menu.close();
}

TEST(CheckListBox, TheProgramSettingTheCurrentRowIsNoUserAction) {
  CheckListFixture f;
  f.list.makeRowCurrent(60);
  EXPECT_EQ(f.list.currentRow(), 60);
  EXPECT_TRUE(f.notifications.empty());
  EXPECT_TRUE(f.uncheckedRows().empty());
  EXPECT_TRUE(f.list.viewport()->rect().contains(f.list.visualItemRect(f.list.item(60))));
}

TEST(CheckListBox, StartsWithTheBooksInCatalogueOrderNoneCurrent) {
  CheckListBox list;
  ASSERT_EQ(list.count(), kBookCount);
  for (int row = 0; row < kBookCount; ++row) {
    EXPECT_EQ(list.item(row)->text().toStdString(), displayNameUtf8(row));
    EXPECT_FALSE(list.isChecked(row));
  }
  EXPECT_EQ(list.item(58)->text().toStdString(), "Посланица Јаковљева");
  EXPECT_EQ(list.item(64)->text().toStdString(), "Посланица Јудина");
  EXPECT_EQ(list.currentRow(), -1);
}

TEST(CheckListBox, FocusFromTheProgramMakesNoRowCurrent) {
  CheckListFixture f;
  f.list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.list));
  f.list.setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(f.list.hasFocus());
  EXPECT_EQ(f.list.currentRow(), -1);
}

TEST(CheckListBox, TabPassesItByAndTheHeightCutsToWholeRows) {
  CheckListBox list;
  list.show();
  EXPECT_EQ(list.focusPolicy(), Qt::ClickFocus);
  for (const auto& [given, cut] : {std::pair{280, 280}, {293, 280}, {294, 294}, {13, 0}}) {
    list.resize(220, given);
    list.cutHeightToWholeRows();
    EXPECT_EQ(list.height(), cut) << given;
    EXPECT_EQ(list.viewport()->height(), cut) << given;
  }
}

TEST(CheckListBox, ChecksReadBackAsBookChecks) {
  CheckListBox list;
  list.setChecked(0, true);
  list.setChecked(65, true);
  const BookChecks checks = list.checks();
  for (int row = 0; row < kBookCount; ++row) EXPECT_EQ(checks[row], row == 0 || row == 65) << row;
}

}  // namespace
}  // namespace biblija
