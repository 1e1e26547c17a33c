// The library manager in the window: opened by itself on a program folder
// without a library and from the Program menu, and a new library that the
// search and the reader use at once.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/result_list_view.h"
#include "builder/build_pages.h"
#include "builder/shelf.h"
#include "builder/tsv_reader.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "library_manager/library_manager_dialog.h"
#include "selection/check_list_box.h"
#include "sword_fixture_library.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Each helper drives the window as a user would, through controls and actions found by object
// name. The tests write a library first where they need one, then call startWindow(), and call
// waitIdle() before they use or close the dialog.
class LibraryManagerWindowTest : public WindowTest {
 protected:
  // Returns nullptr when no dialog is open. The dialog is looked up afresh at each call because it
  // is deleted after closing, so a pointer kept across a close would dangle.
  LibraryManagerDialog* manager() const { return form->findChild<LibraryManagerDialog*>(); }
  // Runs the event loop for up to 30 seconds until the dialog exists and is not busy. A missing
  // dialog counts as not idle, so without one the whole time passes and the result is false.
  bool waitIdle() const {
    return QTest::qWaitFor([&] { return manager() && !manager()->busy(); }, 30000);
  }
  // Makes the folder of every book in the table but only two pages, the contents and Genesis 1.
  // Both hold words that the new libraries lack, so a test can tell from the text which library is
  // in use.
  void writeOldLibrary() const {
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    folder.write("Biblija/sadrzaj.htm", "<html><body>Stari sadrzaj</body></html>");
    folder.write("Biblija/01_1MO/011MO001.htm", chapterPage({verseLine(1, "Старо слово.")}));
  }
  // Return goes straight to the field, whatever has the focus. The tests read the result list as
  // soon as this returns, with no wait.
  void search(const QString& word) const {
    auto* field = control<QLineEdit>("Edit3");
    field->setText(word);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // Builds a new library through the dialog, opened from the menu: from the
  // text, or from the installed Bible chosen when no text is given.
  void buildThroughTheDialog(std::string_view tsv = {}) const {
    // The dialog is busy for a while after it opens, so the wait comes before any click in it.
    form->findChild<QAction*>("Biblioteka1")->trigger();
    ASSERT_TRUE(waitIdle());
    // Without a text the source stays as the dialog itself has chosen it.
    if (!tsv.empty()) {
      manager()->Sources->setCurrentIndex(LibraryManagerDialog::TextFile);
      // The file's name matters: the Bible built from new.tsv is later called "new" in the window
      // title and in the menu.
      manager()->FileEdit->setText(QString::fromStdString(folder.write("new.tsv", tsv).string()));
    }
    QTest::mouseClick(manager()->BuildButton, Qt::LeftButton);
    // The old library is on the shelf: the manager asks whether to read the new one.
    auto* question = manager()->findChild<QMessageBox*>("UseQuestion");
    // A failed ASSERT leaves only this helper, not the test that called it. The question is looked
    // up without a wait, so it has to be there when the click on the build button returns.
    ASSERT_NE(question, nullptr);
    // The button is picked by its exact caption, so a changed caption means that no button is
    // clicked.
    for (QAbstractButton* button : question->buttons())
      if (button->text() == "Citaj novu") QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(manager()->StatusLabel->text().startsWith("Biblioteka je napravljena"))
        << manager()->StatusLabel->text().toStdString();
  }
  // The window's commands as the menu gives them, whatever has the focus.
  void command(const char* name) const { form->findChild<QAction*>(name)->trigger(); }
  QString shownPage() const { return control<QTextBrowser>("WebBrowser1")->toPlainText(); }
  // Display lines start with a blank. Trimming them lets contains(), which compares whole strings,
  // find "Старо слово." as it stands.
  QStringList resultLines() const {
    const ResultListView& list = *control<ResultListView>("ListBox1");
    QStringList lines;
    for (int row = 0; row < list.model()->rowCount(); ++row)
      lines << list.model()->index(row, 0).data(Qt::DisplayRole).toString().trimmed();
    return lines;
  }
};

TEST_F(LibraryManagerWindowTest, OpensByItselfOnAFolderWithoutALibrary) {
  startWindow();
  // The test makes the offer itself after startWindow(), and the dialog has to exist as soon as
  // the call returns.
  form->offerLibraryWhenMissing();
  ASSERT_NE(manager(), nullptr);
  EXPECT_TRUE(manager()->isVisible());
  EXPECT_TRUE(manager()->isModal());
  ASSERT_TRUE(waitIdle());
  manager()->reject();
  // The deletion waits for the event loop, so the dialog can still be found right after reject().
  ASSERT_TRUE(QTest::qWaitFor([&] { return manager() == nullptr; }, 5000));  // deleted on close
}

TEST_F(LibraryManagerWindowTest, WithALibraryOnlyTheMenuItemOpensIt) {
  writeOldLibrary();
  startWindow();
  form->offerLibraryWhenMissing();
  EXPECT_EQ(manager(), nullptr);

  const QList<QAction*> program = control<QMenu>("Program1")->actions();
  // The size is checked first because the lines below index from the end of the menu.
  ASSERT_GE(program.size(), 2);
  EXPECT_EQ(program[program.size() - 2]->objectName(), "Biblioteka1");
  EXPECT_EQ(program[program.size() - 2]->text(), "Biblio&teka...");  // the o is "Svi &oblici reci"'s
  EXPECT_EQ(program.last()->objectName(), "Izlaz1");
  program[program.size() - 2]->trigger();
  ASSERT_NE(manager(), nullptr);
  // A second trigger while the dialog is open must not make another one, hence the count of 1
  // below.
  program[program.size() - 2]->trigger();
  EXPECT_EQ(form->findChildren<LibraryManagerDialog*>().size(), 1);
  ASSERT_TRUE(waitIdle());
  manager()->reject();
}

TEST_F(LibraryManagerWindowTest, TheSearchAndTheReaderUseANewLibraryAtOnce) {
  const SwordFixtureLibrary sword;
  // The installed Bible has a single verse, which gives the counts 1, 1 and 1 in the status text
  // below.
  sword.addBible("SrTest", "sr", "Свето писмо (проба)", {{"Gen 1:1", "Ново слово.", ""}});
  writeOldLibrary();
  startWindow();
  search(QString::fromUtf8("слово"));
  ASSERT_TRUE(resultLines().contains(QString::fromUtf8("Старо слово."))) << resultLines().join('|').toStdString();
  // Row 0 is Genesis, whose only verse holds the word. The count of 1 is needed here so that the 0
  // after the build shows a reset.
  EXPECT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 1);
  pressKey(Qt::Key_F3);
  EXPECT_TRUE(shownPage().contains("Stari sadrzaj"));

  // No text is given, so the library comes from the installed SrTest.
  buildThroughTheDialog();
  ASSERT_EQ(manager()->StatusLabel->text(), "Biblioteka je napravljena iz SrTest: 1 knjiga, 1 glava, 1 stih.");
  // The reader left the old library's page for the new contents page; the old counts are gone.
  EXPECT_FALSE(shownPage().contains("Stari sadrzaj"));
  EXPECT_TRUE(shownPage().contains(QString::fromUtf8("Прва књига Мојсијева"))) << shownPage().toStdString();
  EXPECT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 0);
  QTest::mouseClick(manager()->CloseButton, Qt::LeftButton);

  // The same words search again, in the new library.
  pressKey(Qt::Key_F1);
  search(QString::fromUtf8("слово"));
  EXPECT_TRUE(resultLines().contains(QString::fromUtf8("Ново слово."))) << resultLines().join('|').toStdString();
  EXPECT_FALSE(resultLines().contains(QString::fromUtf8("Старо слово.")));
}

TEST_F(LibraryManagerWindowTest, AReaderLeftInTheBackgroundShowsTheNewLibraryWhenItComesBack) {
  writeOldLibrary();
  startWindow();
  // The reader must have shown the old contents once before it goes to the background, or there
  // would be no stale page to replace.
  pressKey(Qt::Key_F2);
  EXPECT_TRUE(shownPage().contains("Stari sadrzaj"));
  pressKey(Qt::Key_F1);
  // The text has one verse per line: book, chapter, verse and words, parted by tabs. The build
  // runs while the search page is in front.
  buildThroughTheDialog("1\t1\t1\tНово слово.\n");
  QTest::mouseClick(manager()->CloseButton, Qt::LeftButton);
  pressKey(Qt::Key_F2);
  EXPECT_FALSE(shownPage().contains("Stari sadrzaj"));
  EXPECT_TRUE(shownPage().contains(QString::fromUtf8("Прва књига Мојсијева"))) << shownPage().toStdString();
}

// The "Biblije" menu switches the library without the manager, as a new
// library does: the title names it, the counts go, the reader and the search
// use it at once.
TEST_F(LibraryManagerWindowTest, TheProgramMenuSwitchesBetweenTheBiblesOnTheShelf) {
  writeOldLibrary();
  startWindow();
  // With only the old library there, the title names no Bible. After the switch back to it below,
  // the title does name it, as "Biblija".
  EXPECT_EQ(form->windowTitle(), "Versokalmin Biblije");
  buildThroughTheDialog("1\t1\t1\tНово слово.\n");
  QTest::mouseClick(manager()->CloseButton, Qt::LeftButton);
  EXPECT_EQ(form->windowTitle(), "Versokalmin Biblije - new");

  auto* menu = control<QMenu>("Biblije1");
  const QList<QAction*> program = control<QMenu>("Program1")->actions();
  // The submenu stands third from the end, before the library manager and the exit.
  EXPECT_EQ(program[program.size() - 3], menu->menuAction());
  // The menu is not popped up here, so its signal is sent by hand before the entries are read, and
  // again after the switch.
  emit menu->aboutToShow();
  // Gives each entry's text with " *" after a checked one, so one comparison covers names, order
  // and the Bible in use.
  const auto captions = [&] {
    QStringList texts;
    for (QAction* bible : menu->actions()) texts << bible->text() + (bible->isChecked() ? " *" : "");
    return texts;
  };
  ASSERT_EQ(captions(), (QStringList{"Biblija", "new *"}));
  search(QString::fromUtf8("слово"));
  EXPECT_TRUE(resultLines().contains(QString::fromUtf8("Ново слово.")));
  // This hit is what the 0 after the switch is measured against.
  EXPECT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 1);
  command("Citanje1");
  EXPECT_TRUE(shownPage().contains(QString::fromUtf8("Прва књига Мојсијева"))) << shownPage().toStdString();

  // Entry 0 is the old library. The reader is in front at this moment, so its page has to change
  // without a further command.
  menu->actions()[0]->trigger();
  EXPECT_EQ(form->windowTitle(), "Versokalmin Biblije - Biblija");
  EXPECT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 0);
  EXPECT_TRUE(shownPage().contains("Stari sadrzaj")) << shownPage().toStdString();
  emit menu->aboutToShow();
  EXPECT_EQ(captions(), (QStringList{"Biblija *", "new"}));
  command("Pretrazivanje1");
  search(QString::fromUtf8("слово"));
  EXPECT_TRUE(resultLines().contains(QString::fromUtf8("Старо слово."))) << resultLines().join('|').toStdString();
  EXPECT_FALSE(resultLines().contains(QString::fromUtf8("Ново слово.")));
}

// The command line switches and renames Bibles while the window is open.
TEST_F(LibraryManagerWindowTest, TheWindowFollowsTheShelfChangedFromTheCommandLine) {
  // A second Shelf on the window's own folder plays the part of the command line: it changes the
  // files and tells the window nothing.
  builder::Shelf shelf(folder.path() / "Biblija");
  const auto add = [&](const char* tsv, const char* name) {
    return shelf.add(builder::libraryContent(builder::readTsv(tsv)), name, "test");
  };
  const std::string first = add("1\t1\t1\tПрво слово.\n", "Prva");
  add("1\t1\t1\tДруго слово.\n", "Druga");
  // The first Bible is chosen explicitly, so the start does not depend on which one is in use
  // after two additions.
  shelf.use(first);
  startWindow();
  search(QString::fromUtf8("слово"));
  ASSERT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 1);
  command("Biblioteka1");
  ASSERT_TRUE(waitIdle());
  manager()->Sources->setCurrentIndex(LibraryManagerDialog::Bibles);
  // The Bible in use is the row in bold type. An empty string means that no row is bold.
  const auto inUse = [&] {
    const QTreeWidget& list = *manager()->ShelfList;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
      if (list.topLevelItem(row)->font(0).bold()) return list.topLevelItem(row)->text(0);
    return QString();
  };
  ASSERT_EQ(inUse(), "Prva");

  // "2" names the Bible added second, "Druga".
  shelf.use("2");
  // The window has to notice the change by itself, so the title gets up to 5 seconds. The list and
  // the counts are then read without a wait and must have changed along with it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == "Versokalmin Biblije - Druga"; }, 5000))
      << form->windowTitle().toStdString();
  EXPECT_EQ(inUse(), "Druga");
  EXPECT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 0);  // counts of the other Bible
  QTest::mouseClick(manager()->CloseButton, Qt::LeftButton);
  search(QString::fromUtf8("слово"));
  // value(0) gives an empty string for an empty list, so a search without hits fails the
  // comparison instead of reading out of range.
  EXPECT_EQ(resultLines().value(0), QString::fromUtf8("Друго слово."));

  shelf.rename("2", "Druga, preimenovana");
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == "Versokalmin Biblije - Druga, preimenovana"; }, 5000))
      << form->windowTitle().toStdString();
}

}  // namespace
}  // namespace biblija::testing
