// A second Bible of the shelf beside the reader's: chosen in the reader's
// menu, kept between runs, never the active Bible itself, and printed with it.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QSettings>
#include <QTest>

#include "builder/shelf.h"
#include "controls/program_settings.h"
#include "library/library_paths.h"
#include "library_manager/library_manager_dialog.h"
#include "reader/web_browser.h"
#include "one_chapter_library.h"
#include "pdf_file.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

builder::LibraryContent genesisOne(const Verses& verses) { return oneChapter(0, 1, verses); }

class SideBySideWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    QSettings(programSettingsFile(), QSettings::NativeFormat).remove(QStringLiteral("reader"));
    const std::string first = shelf.add(
        genesisOne({{1, "У почетку створи Бог небо и земљу."}, {2, "А земља бјеше без обличја."}, {3, "И рече Бог."}}),
        "Даничић", "test");
    shelf.add(genesisOne({{1, "In the beginning God created."}, {2, "And the earth was without form."}}),
              "King James", "test");
    shelf.use(first);
    startWindow();
  }
  void TearDown() override { QSettings(programSettingsFile(), QSettings::NativeFormat).remove(QStringLiteral("reader")); }

  // The next run of the program.
  void restartWindow() {
    form.reset();
    workingDirectory.reset();
    startWindow();
  }
  builder::Shelf shelf{folder.path() / "Biblija"};

  WebBrowser& browser() const { return *control<WebBrowser>("WebBrowser1"); }
  void readGenesis(const char* anchor = "") {
    pressKey(Qt::Key_F2);
    browser().Navigate(QString::fromStdString((folder.path() / "Biblija/01_1MO/011MO001.htm").string()) + anchor);
  }
  bool sideBySide() const {
    const QString shown = browser().document()->toPlainText();
    return shown.contains(QStringLiteral("In the beginning")) && shown.contains(QStringLiteral("У почетку"));
  }
  // The menu's items, the checked one with " *", a disabled one with " -".
  QStringList choices(const char* menuName) const {
    auto* menu = control<QMenu>(menuName);
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* choice : menu->actions())
      if (!choice->isSeparator())
        texts << choice->text() + (choice->isChecked() ? " *" : "") + (choice->isEnabled() ? "" : " -");
    return texts;
  }
  void choose(const char* menuName, const QString& text) const {
    auto* menu = control<QMenu>(menuName);
    emit menu->aboutToShow();
    for (QAction* choice : menu->actions())
      if (choice->text().startsWith(text)) return choice->trigger();
    ADD_FAILURE() << "no choice " << text.toStdString();
  }
};

TEST_F(SideBySideWindowTest, TheSecondBibleIsChosenInTheReadersMenuAndKeptBetweenRuns) {
  // The reader's context menu and the "Prikaz" menu both hold the choice.
  auto* choice = control<QMenu>("Uporedo1");
  EXPECT_TRUE(control<QMenu>("PopupMenu3")->actions().contains(choice->menuAction()));
  EXPECT_TRUE(control<QMenu>("Prikaz1")->actions().contains(choice->menuAction()));

  readGenesis("#2");
  EXPECT_FALSE(sideBySide());
  EXPECT_EQ(choices("Uporedo1"),
            (QStringList{"Bez drugog prevoda *", "Даничић (ova se cita) -", "King James"}));
  choose("Uporedo1", "King James");
  ASSERT_TRUE(sideBySide()) << browser().document()->toPlainText().toStdString();
  EXPECT_EQ(browser().source().fragment(), "2");  // the same verse, now with its translation
  EXPECT_EQ(choices("Uporedo1"), (QStringList{"Bez drugog prevoda", "Даничић (ova se cita) -", "King James *"}));

  restartWindow();
  readGenesis();
  EXPECT_TRUE(sideBySide());
  choose("Uporedo1", "Bez drugog prevoda");
  EXPECT_FALSE(sideBySide());
  restartWindow();
  readGenesis();
  EXPECT_FALSE(sideBySide());
}

TEST_F(SideBySideWindowTest, TheActiveBibleIsNeverShownBesideItself) {
  readGenesis();
  choose("Uporedo1", "King James");
  ASSERT_TRUE(sideBySide());

  choose("Biblije1", "King James");  // now the Bible the window reads
  readGenesis();
  EXPECT_TRUE(browser().document()->toPlainText().contains(QStringLiteral("In the beginning")));
  EXPECT_FALSE(sideBySide()) << browser().document()->toPlainText().toStdString();
  EXPECT_EQ(choices("Uporedo1"), (QStringList{"Bez drugog prevoda *", "Даничић", "King James (ova se cita) -"}));

  choose("Biblije1", "Даничић");  // and back: the choice was kept
  readGenesis();
  EXPECT_TRUE(sideBySide());
}

// The shelf gives the id of a Bible removed to the next one built.
TEST_F(SideBySideWindowTest, TheChoiceOfABibleRemovedIsForgottenAndBringsNoOtherBibleBack) {
  readGenesis();
  choose("Uporedo1", "King James");
  ASSERT_TRUE(sideBySide());
  const auto german = [&] { return browser().document()->toPlainText().contains(QStringLiteral("Im Anfang")); };

  // From the command line while the window is closed: another Bible gets its id.
  form.reset();
  workingDirectory.reset();
  shelf.remove("2");
  ASSERT_EQ(shelf.add(genesisOne({{1, "Im Anfang schuf Gott."}}), "Luther", "other"), "2");
  shelf.use("1");
  startWindow();
  readGenesis();
  EXPECT_FALSE(german());
  EXPECT_EQ(choices("Uporedo1"), (QStringList{"Bez drugog prevoda *", "Даничић (ova se cita) -", "Luther"}));

  // In the window's library manager: forgotten at once, so that not even a
  // Bible of the same source built in the same minute comes back.
  choose("Uporedo1", "Luther");
  ASSERT_TRUE(german());
  form->Biblioteka1Click();
  auto* manager = form->findChild<LibraryManagerDialog*>();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->busy(); }, 30000));
  manager->Sources->setCurrentIndex(LibraryManagerDialog::Bibles);
  manager->ShelfList->setCurrentItem(manager->ShelfList->topLevelItem(1));
  QTest::mouseClick(manager->RemoveButton, Qt::LeftButton);
  auto* question = manager->findChild<QMessageBox*>(QStringLiteral("RemoveQuestion"));
  ASSERT_NE(question, nullptr);
  QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
  ASSERT_EQ(shelf.entries().size(), 1u);
  ASSERT_EQ(shelf.add(genesisOne({{1, "Im Anfang schuf Gott."}}), "Luther", "other"), "2");
  shelf.use("1");
  restartWindow();
  readGenesis();
  EXPECT_FALSE(german());
  EXPECT_EQ(choices("Uporedo1").value(0), "Bez drugog prevoda *");
}

TEST_F(SideBySideWindowTest, TheLocationBarNamesBothBiblesAndChoosesTheOneRead) {
  auto* bibles = control<QComboBox>("BibleBox1");
  auto* second = control<QLabel>("SecondBibleName1");
  readGenesis();
  EXPECT_EQ(bibles->currentText(), "Даничић");
  EXPECT_FALSE(second->isVisible());
  choose("Uporedo1", "King James");
  ASSERT_TRUE(sideBySide());
  EXPECT_EQ(bibles->currentText(), "Даничић");
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->text(), "King James");
  pressKey(Qt::Key_F3);  // the contents page is not set side by side
  EXPECT_FALSE(second->isVisible());

  // Its list is the shelf's; choosing another makes that the Bible read.
  readGenesis();
  ASSERT_EQ(bibles->count(), 2);
  EXPECT_EQ(bibles->itemText(1), "King James");
  bibles->showPopup();
  bibles->view()->setCurrentIndex(bibles->model()->index(1, 0));
  QTest::keyClick(bibles->view(), Qt::Key_Return);
  EXPECT_EQ(shelf.active()->name, "King James");
  EXPECT_EQ(bibles->currentText(), "King James");
  readGenesis();
  EXPECT_TRUE(browser().document()->toPlainText().contains(QStringLiteral("In the beginning")));
  EXPECT_FALSE(second->isVisible());  // the Bible read is never shown beside itself
}

TEST_F(SideBySideWindowTest, APdfOfTheChapterHoldsBothColumnsRowByRow) {
  if (!havePdfText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  readGenesis();
  choose("Uporedo1", "King James");
  const QString pdf = QString::fromStdString((folder.path() / "chapter.pdf").string());
  answerFileDialog(pdf);
  control<QAction>("GlavaPdf1")->trigger();
  EXPECT_TRUE(messages.shown.empty());
  const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
  const auto lineWith = [&lines](const QString& text) {
    for (const QString& line : lines)
      if (line.contains(text)) return line;
    return QString();
  };
  EXPECT_TRUE(lineWith(QStringLiteral("1. У почетку")).contains(QStringLiteral("1. In the beginning"))) << pdfText(pdf).toStdString();
  EXPECT_TRUE(lineWith(QStringLiteral("2. А земља")).contains(QStringLiteral("2. And the earth")));
  EXPECT_TRUE(lineWith(QStringLiteral("Даничић")).contains(QStringLiteral("King James")));
}

// The KJV numbers Psalm 10 on its own; the Synodal Bible counts it on as
// verses 22 and on of Psalm 9. Libraries from SWORD modules say which
// numbering they follow, and their verses meet through SWORD's mapping.
TEST_F(SideBySideWindowTest, PsalmsNumberedTheGreekWayMeetTheirHebrewNumbers) {
  const std::string kjv = shelf.add(
      oneChapter(18, 10, {{1, "Why standest thou afar off?"}, {2, "The wicked in his pride."}}, "KJV"), "KJV", "test");
  shelf.add(oneChapter(18, 9, {{21, "Постави им, Господе, законодавца."}, {22, "Зашто, Господе, стојиш далеко?"},
                               {23, "Због гордости безбожника."}}, "Synodal"),
            "Синодални", "test");
  shelf.use(kjv);
  restartWindow();
  choose("Uporedo1", "Синодални");
  pressKey(Qt::Key_F2);
  browser().Navigate(QString::fromStdString((folder.path() / "Biblija/19_PSA" / pageName(18, 10)).string()));
  const QStringList rows = browser().document()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const auto rowAfter = [&rows](const QString& verse) {
    const qsizetype at = rows.indexOf(verse);
    return at >= 0 && at + 1 < rows.size() ? rows[at + 1].trimmed() : QString();
  };
  EXPECT_EQ(rowAfter(QStringLiteral("1. Why standest thou afar off?")), QStringLiteral("9,22. Зашто, Господе, стојиш далеко?"))
      << rows.join('|').toStdString();
  EXPECT_EQ(rowAfter(QStringLiteral("2. The wicked in his pride.")), QStringLiteral("9,23. Због гордости безбожника."));
  EXPECT_FALSE(browser().document()->toPlainText().contains(QStringLiteral("законодавца")));  // that is KJV Psalm 9
}

}  // namespace
}  // namespace biblija::testing
