// The reader commands of the window: the reader mode, the contents page, a
// book's first chapter and a hit of the result list, from every place that
// runs them.
#include <functional>
#include <tuple>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include "app/program_folder.h"
#include "app/result_list_view.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "reader/shockwave_flash.h"
#include "selection/check_list_box.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Each test drives a started window by keys, actions and mouse, then reads the outcome from two
// places: the source URL of WebBrowser1, whose file names the page and whose fragment names the
// verse, and the visibility of Panel1 and Panel2.
class ReaderCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    // Each book of the catalogue gets its folder, though only four receive a page below.
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    folder.write("Biblija/sadrzaj.htm", "<html><body>Sadrzaj</body></html>");
    folder.write("Biblija/01_1MO/011MO001.htm", chapterPage({verseLine(1, "Бог"), verseLine(2, "светлост")}));
    folder.write("Biblija/08_RUT/08RUT001.htm", chapterPage({verseLine(1, "Рута")}));
    // James and Jude, once under one display name.
    folder.write("Biblija/59_JAK/59JAK001.htm", chapterPage({verseLine(5, "Јаков слуга")}));
    folder.write("Biblija/65_JUD/65JUD001.htm", chapterPage({verseLine(3, "Јуда слуга")}));
    // The pages are on disk before the window starts, so it cannot come up with a library that
    // lacks them.
    startWindow();
  }

  QString page(const char* relative) const {
    return QString::fromStdString((folder.path() / "Biblija" / relative).string());
  }
  QUrl shown() const { return control<QTextBrowser>("WebBrowser1")->source(); }
  QString shownFile() const { return shown().toLocalFile(); }
  // Both panels are checked, so a half-done switch that leaves the two visible does not count as
  // the reader mode.
  bool inReader() const { return control("Panel2")->isVisible() && !control("Panel1")->isVisible(); }
  TShockwaveFlash& player() const { return *control<TShockwaveFlash>("ShockwaveFlash1"); }
  void trigger(const char* action) const { form->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

  void search(const QString& word) {
    auto* field = control<QLineEdit>("Edit3");
    field->setText(word);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // Makes the list's n-th reference line (from 0) current, or a line that
  // many lines before or after it.
  void pickReference(int n, int offset = 0) const {
    ResultListView& list = *control<ResultListView>("ListBox1");
    // The && keeps n-- from running on other lines, so n counts reference lines alone: with n = 1
    // the first one compares 1 and leaves 0, the second compares 0 and is taken.
    for (int row = 0; row < list.model()->rowCount(); ++row)
      if (list.model()->index(row, 0).data(RawLineRole).toByteArray().startsWith("                       ") &&
          n-- == 0) {
        list.setFocus();
        list.setCurrentIndex(list.model()->index(row + offset, 0));
        return;
      }
    // This failure is not fatal: the calling test goes on with the current row unchanged.
    ADD_FAILURE() << "no such reference line";
  }
  static bool isContents(const QString& file) { return file.toLower().endsWith("/biblija/sadrzaj.htm"); }
};

TEST_F(ReaderCommandsTest, F2ShowsTheContentsTheFirstTimeAndThenKeepsThePageF3AlwaysTheContents) {
  pressKey(Qt::Key_F2);
  EXPECT_TRUE(inReader());
  EXPECT_TRUE(isContents(shownFile())) << shownFile().toStdString();

  pressKey(Qt::Key_F1);
  search(QStringLiteral("светлост"));
  // The word stands only in verse 2 of the first book, so reference 0 is that hit and the fragment
  // expected below is "2".
  pickReference(0);
  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  ASSERT_EQ(shownFile(), page("01_1MO/011MO001.htm"));
  pressKey(Qt::Key_F1);
  pressKey(Qt::Key_F2);  // the page of the hit stays
  EXPECT_TRUE(inReader());
  EXPECT_EQ(shownFile(), page("01_1MO/011MO001.htm"));
  EXPECT_EQ(shown().fragment(), "2");

  // The second round presses F3 while the contents are already on show.
  for (int time = 0; time < 2; ++time) {
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(inReader());
    EXPECT_TRUE(isContents(shownFile())) << shownFile().toStdString();
  }
}

// F2 has not been pressed before the hit is opened, so this shows that a page opened by another
// way also counts as one to keep.
TEST_F(ReaderCommandsTest, F2AfterAHitOpenedFirstKeepsThatPage) {
  search(QStringLiteral("Бог"));
  pickReference(0);
  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  pressKey(Qt::Key_F1);
  pressKey(Qt::Key_F2);
  EXPECT_EQ(shownFile(), page("01_1MO/011MO001.htm"));
}

TEST_F(ReaderCommandsTest, ShowBookOpensTheCurrentBooksFirstChapterAndLeavesThePlayerAlone) {
  trigger("Prikazi1");  // no current row: nothing
  EXPECT_FALSE(inReader());
  EXPECT_TRUE(shown().isEmpty());

  pressKey(Qt::Key_F4);
  pressKey(Qt::Key_F1);  // back to the search with the information movie kept, halted
  const QString movieBefore = player().movie();
  // Rows count from 0, so row 7 is the eighth book, the one in folder 08_RUT.
  control<CheckListBox>("CheckListBox1")->makeRowCurrent(7);
  trigger("Prikazi1");
  EXPECT_TRUE(inReader());
  EXPECT_EQ(shownFile(), page("08_RUT/08RUT001.htm"));
  EXPECT_EQ(shown().fragment(), "");
  EXPECT_EQ(player().movie(), movieBefore);
  // Equality with movieBefore alone would also hold if F4 had loaded no movie; naming the file
  // rules that out.
  EXPECT_EQ(player().movie(), QString::fromStdString((folder.path() / kInfoMovie).string()));
}

TEST_F(ReaderCommandsTest, ShowVerseOnAnEmptyListOpensNothing) {
  trigger("PrikaziuSvetomPismu1");
  EXPECT_FALSE(inReader());
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ReaderCommandsTest, EveryWayToAHitOpensItsVerseAndHaltsThePlayer) {
  // The two verses have different numbers, so a mix-up of the books shows in the fragment as well
  // as in the file.
  search(QStringLiteral("слуга"));  // James 1:5, then Jude 1:3
  const std::function<void()> ways[] = {
      [this] { QTest::keyClick(control("ListBox1"), Qt::Key_Return); },
      [this] {
        ResultListView& list = *control<ResultListView>("ListBox1");
        // The click goes to the native window in form coordinates, so Qt itself has to find the
        // list under the point, as with a real mouse.
        const QPoint at = list.viewport()->mapTo(form.get(), list.visualRect(list.currentIndex()).center());
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
      },
      [this] { trigger("PrikaziuSvetomPismu1"); },
      [this] {  // from the information mode, its movie playing
        pressKey(Qt::Key_F4);
        // A failed ASSERT leaves only this lambda; the checks in the loop below still run.
        ASSERT_TRUE(player().isPlaying());
        trigger("PrikaziuSvetomPismu1");
      },
      [this] {  // after another page was read
        pressKey(Qt::Key_F3);
        pressKey(Qt::Key_F1);
        // The contents page was read last, yet F2 must open the hit, because a line of a hit is
        // current.
        pressKey(Qt::Key_F2);
      },
  };
  for (const auto& open : ways) {
    SCOPED_TRACE(&open - ways);
    // Five ways, two hits and two lines of each hit make twenty openings. Offset -1 is the verse
    // text because these verses are short enough for one line above their reference.
    for (const auto& [n, file, verse] : {std::tuple{0, "59_JAK/59JAK001.htm", "5"}, {1, "65_JUD/65JUD001.htm", "3"}})
      for (const int textLine : {0, -1}) {  // the hit's reference line, its verse text
        // The previous round ended in the reader, so the search mode has to come back before a
        // line is picked.
        pressKey(Qt::Key_F1);
        pickReference(n, textLine);
        open();
        EXPECT_TRUE(inReader());
        EXPECT_EQ(shownFile().toStdString(), page(file).toStdString());  // the book the hit was found in
        EXPECT_EQ(shown().fragment().toStdString(), verse);
        EXPECT_FALSE(player().isPlaying());
      }
  }
}

TEST_F(ReaderCommandsTest, OnTheLineBetweenHitsNothingOpensAndF2ShowsThePageLastRead) {
  search(QStringLiteral("слуга"));
  pressKey(Qt::Key_F3);
  pressKey(Qt::Key_F1);
  // A hit is its verse text, its reference and an empty line, so offset 1 from the reference is
  // the empty line and offset 2 the text of the next hit.
  pickReference(0, 1);
  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  EXPECT_FALSE(inReader());
  pressKey(Qt::Key_F2);
  EXPECT_TRUE(inReader());
  EXPECT_TRUE(isContents(shownFile())) << shownFile().toStdString();
  // The line that begins the next hit opens it.
  pressKey(Qt::Key_F1);
  pickReference(0, 2);
  pressKey(Qt::Key_F2);
  EXPECT_EQ(shownFile(), page("65_JUD/65JUD001.htm"));
}

}  // namespace
}  // namespace biblija::testing
