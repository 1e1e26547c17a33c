// The result list's own keys and mouse: copying with the usual keys, a
// double-click anywhere in the list, and the Space key.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include "app/result_list_view.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Two hits of Genesis 1 in the list: lines 0-2 verse 1, lines 3-5 verse 3.
class ResultListTest : public WindowTest {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    // Verse 2 lacks the searched word and so has no lines in the list, which is why the second hit
    // is verse 3.
    folder.write("Biblija/01_1MO/011MO001.htm",
                 chapterPage({verseLine(1, "У почетку створи Бог небо и земљу."),
                              verseLine(2, "А земља беше без обличја и пуста."),
                              verseLine(3, "И рече Бог: нека буде светлост.")}));
    startWindow();
    QLineEdit& words = *control<QLineEdit>("Edit3");
    words.setText(QStringLiteral("Бог"));
    QTest::keyClick(&words, Qt::Key_Return);
    // The tests use fixed row numbers. A fatal failure in SetUp keeps the test body from running
    // on a list of another shape.
    ASSERT_EQ(list().model()->rowCount(), 6);
    list().setFocus();
  }

  ResultListView& list() const { return *control<ResultListView>("ListBox1"); }
  // The rectangle is in viewport coordinates, so the clicks and double-clicks go to the viewport,
  // not to the list widget.
  QPoint rowCentre(int row) const { return list().visualRect(list().model()->index(row, 0)).center(); }
  QString line(int row) const { return list().model()->index(row, 0).data().toString(); }
  void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, rowCentre(row));
  }
  QUrl shownPage() const { return control<QTextBrowser>("WebBrowser1")->source(); }
};

TEST_F(ResultListTest, CopyKeysCopyEverySelectedLineAsIskopirajDoes) {
  const struct {
    QKeyCombination key;
    int first, last;
  } cases[] = {{Qt::ControlModifier | Qt::Key_C, 0, 2}, {Qt::ControlModifier | Qt::Key_Insert, 1, 4}};
  for (const auto& [key, first, last] : cases) {
    clickRow(first);
    // A click with Shift extends the selection from the row clicked before, so both ends and the
    // rows between are selected.
    clickRow(last, Qt::ShiftModifier);
    // Without this, a key that copied nothing could pass on text left from earlier.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    QTest::keyClick(&list(), key.key(), key.keyboardModifiers());
    QString expected;
    // The line break follows the last line too, and an empty line adds just its break.
    for (int row = first; row <= last; ++row) expected += line(row) + QStringLiteral("\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << first << "-" << last;
  }
}

TEST_F(ResultListTest, ADoubleClickBelowTheLastRowOpensTheCurrentLinesHit) {
  clickRow(4);  // the reference line of verse 3
  const QPoint belowTheRows(rowCentre(5).x(), rowCentre(5).y() + 3 * ResultListView::kRowHeight);
  // The point lies three row heights under the last row's centre; on a row, the double-click would
  // not test the space below.
  ASSERT_FALSE(list().indexAt(belowTheRows).isValid());
  QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, belowTheRows);
  EXPECT_TRUE(control("Panel2")->isVisible());
  EXPECT_EQ(shownPage().toLocalFile().toStdString(), (folder.path() / "Biblija/01_1MO/011MO001.htm").string());
  EXPECT_EQ(shownPage().fragment(), "3");

  // On a row, the row double-clicked.
  pressKey(Qt::Key_F1);
  ASSERT_TRUE(list().isVisible());
  QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, rowCentre(1));
  EXPECT_TRUE(control("Panel2")->isVisible());
  // Verse 3 was opened last, so a double-click that ignored its row would still show "3" here.
  EXPECT_EQ(shownPage().fragment(), "1");
}

TEST_F(ResultListTest, SpaceLeavesTheCurrentLineWhereItIs) {
  // Every line but the empty ones begins with a blank.
  for (const int row : {0, 1, 3}) {
    clickRow(row);
    // Qt's item views search rows by typed letters, and the same key pressed again steps to the
    // next match; a blank would match the next line that begins with one.
    QTest::keyClick(&list(), Qt::Key_Space);
    QTest::keyClick(&list(), Qt::Key_Space);
    EXPECT_EQ(list().currentIndex().row(), row);
  }
}

}  // namespace
}  // namespace biblija::testing
