// The window's wiring of the book selection and the result export: the real
// book list, tool buttons, context menus and menu commands, the save dialog
// answered as a user answers it, the file and the clipboard read back.
#include <functional>
#include <set>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "../selection/check_list_widget.h"
#include "app/result_list_view.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "library/cp1251.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Drives the real window through its book list, tool buttons, menus and export commands, and
// compares the outcome with expected row sets and bytes. SetUp makes a folder for each book but
// writes text for one chapter only, then starts the window on it. The two selection tests lower
// the criteria flag with settleCriteria, carry out one user action, then read the rows through
// checkedRows and look at the flag again. The export test runs a search and takes its expected
// lines from the result model, so it checks the export against the list and not against fixed
// text.
class SelectionExportTest : public WindowTest {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    folder.write("Biblija/01_1MO/011MO001.htm",
                 chapterPage({verseLine(1, "У почетку створи Бог небо и земљу."), verseLine(2, "Бог рече.")}));
    startWindow();
  }

  CheckListBox& books() const { return *control<CheckListBox>("CheckListBox1"); }
  std::set<int> checkedRows() const {
    std::set<int> rows;
    for (int row = 0; row < kBookCount; ++row)
      if (books().isChecked(row)) rows.insert(row);
    return rows;
  }
  static std::set<int> rowsFrom(int first, int last) {
    // Both ends belong to the set: rowsFrom(39, 65) holds 27 rows.
    std::set<int> rows;
    for (int row = first; row <= last; ++row) rows.insert(row);
    return rows;
  }
  // A request with all fields empty only saves them and clears the flag.
  void settleCriteria() const {
    // The empty field matters: Return then settles the request without a search. A failed
    // assertion here leaves only this helper, not the test that called it.
    control<QLineEdit>("Edit3")->clear();
    QTest::keyClick(control("Edit3"), Qt::Key_Return);
    ASSERT_FALSE(form->searchSession().criteriaChanged());
  }
  QAction* action(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
};

struct ListAction {
  const char* name;
  std::function<void(CheckListBox&)> act;
  bool row3Unchecked;
};

TEST_F(SelectionExportTest, TheBookListInTheWindowFlipsBooksAndMarksTheCriteria) {
  const ListAction actions[] = {
      {"click on a name", [](CheckListBox& l) { click(l, namePoint(l, 3)); }, true},
      {"click in a check cell", [](CheckListBox& l) { click(l, checkCellPoint(l, 3)); }, true},
      {"space on the current row",
       [](CheckListBox& l) {
         // The key acts on the current row, so row 3 has to be made current before Space is sent.
         l.makeRowCurrent(3);
         l.setFocus();
         QTest::keyClick(&l, Qt::Key_Space);
       },
       false},
  };
  for (const ListAction& a : actions) {
    SCOPED_TRACE(a.name);
    pressKey(Qt::Key_F9);
    settleCriteria();
    a.act(books());
    EXPECT_EQ(checkedRows().contains(3), !a.row3Unchecked);
    // One book unchecked out of 66 leaves 65, so the count shows that no other row changed along
    // with row 3.
    EXPECT_EQ(checkedRows().size(), a.row3Unchecked ? 65u : 66u);
    EXPECT_TRUE(form->searchSession().criteriaChanged());
  }
}

TEST_F(SelectionExportTest, EveryBulkCommandFromTheToolBarAndTheBookListsMenu) {
  // The four tool buttons and the four menu commands are expected to give the same four sets: all
  // 66 rows, none, the 39 of the Old Testament (0 to 38) and the 27 of the New (39 to 65).
  const std::pair<const char*, std::set<int>> commands[] = {
      {"ToolButton10", rowsFrom(0, 65)},    {"ToolButton5", {}},
      {"ToolButton6", rowsFrom(0, 38)},     {"ToolButton7", rowsFrom(39, 65)},
      {"Selektujsveknjige2", rowsFrom(0, 65)}, {"Obrisiselekciju1", {}},
      {"SelektujStariZavet2", rowsFrom(0, 38)}, {"SelektujNoviZavet2", rowsFrom(39, 65)},
  };
  for (const auto& [name, rows] : commands) {
    SCOPED_TRACE(name);
    // Every third row, 22 in all and some in both Testaments, equals none of the expected sets. A
    // command that did nothing would fail, and so would one that checked its own rows without
    // unchecking the others.
    for (int row = 0; row < kBookCount; ++row) books().setChecked(row, row % 3 == 0);
    settleCriteria();
    // A tool button is no QAction, so the lookup gives null for its name and the command is
    // clicked as a widget instead.
    if (QAction* item = action(name)) {
      ASSERT_TRUE(control<QMenu>("PopupMenu2")->actions().contains(item));
      item->trigger();
    } else {
      QTest::mouseClick(control(name), Qt::LeftButton);
    }
    EXPECT_EQ(checkedRows(), rows);
    EXPECT_TRUE(form->searchSession().criteriaChanged());
  }
}

TEST_F(SelectionExportTest, SaveAndCopyCommandsGiveTheListsBytes) {
  QLineEdit& field = *control<QLineEdit>("Edit3");
  field.setText(QStringLiteral("Бог"));
  QTest::keyClick(&field, Qt::Key_Return);
  ResultListView& list = *control<ResultListView>("ListBox1");
  QList<QByteArray> all;
  for (int row = 0; row < list.model()->rowCount(); ++row)
    all.append(list.model()->index(row, 0).data(RawLineRole).toByteArray());
  ASSERT_EQ(all.size(), 6);
  // Row 3 is selected before row 0, yet the expected order is 0, 3: the export follows the list,
  // not the order of selecting.
  list.selectionModel()->select(list.model()->index(3, 0), QItemSelectionModel::Select);
  list.selectionModel()->select(list.model()->index(0, 0), QItemSelectionModel::Select);
  const QList<QByteArray> selected = {all[0], all[3]};
  // Every line ends in CR LF, the last one too.
  const auto fileBytes = [](const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
  };

  const std::pair<const char*, QList<QByteArray>> saves[] = {{"Snimanje1", all}, {"SnimanjeIzbora1", selected}};
  for (const auto& [name, lines] : saves) {
    SCOPED_TRACE(name);
    const QString path = QString::fromStdString((folder.path() / name).string());
    // The command does not return while its modal dialog is open, so the answer is queued first
    // and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    action(name)->trigger();
    // The name typed has no extension; the file is looked for with ".txt" added, as in
    // "Snimanje1.txt".
    QFile saved(path + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), fileBytes(lines));
  }

  for (const char* name : {"Iskopiraj1", "Iskopiraj2"}) {
    SCOPED_TRACE(name);
    // Without this, the text left by the first command would let the second pass even if it copied
    // nothing.
    QApplication::clipboard()->clear();
    action(name)->trigger();
    // The raw lines are in CP1251, while the clipboard holds Unicode text, so both sides are
    // compared as UTF-8.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              cp1251ToUtf8(selected[0].toStdString()) + "\r\n" + cp1251ToUtf8(selected[1].toStdString()) + "\r\n");
  }
}

}  // namespace
}  // namespace biblija::testing
