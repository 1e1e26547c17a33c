// The search by every form of a word in the window: the check box and its
// menu item, kept between runs; the word index read or made in the
// background, once; the forms emphasised in the list and the reader; the
// forms window, which leaves forms out; and the search without the dictionary.
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/forms_dialog.h"
#include "app/result_list_view.h"
#include "app/search_choice_settings.h"
#include "controls/TmyLabel3d.h"
#include "controls/program_settings.h"
#include "fixture_pages.h"
#include "language/kept_file.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "reader/web_browser.h"
#include "selection/check_list_box.h"
#include "small_dictionary.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

const QString kPreparing = QStringLiteral("Спрема се индекс облика речи");

class FormsSearchTest : public WindowTest {
 protected:
  void SetUp() override {
    saveFormsSearch(false);
    saveLooseSearch(false);
    for (const Book& book : bookTable()) fs::create_directories(folder.path() / "Biblija" / book.folder);
    writeVerses({"Срце, срца и срцу; срцем и срцима.", "Вода, воде, воду, водом, води.", "Мир срцу и души."});
    ::setenv("DICPATH", writeSmallDictionary(folder, "dictionary").c_str(), 1);
    startWindow();
  }
  void TearDown() override {
    form.reset();
    saveFormsSearch(false);
    saveLooseSearch(false);
    ::unsetenv("DICPATH");
  }

  void writeVerses(const std::vector<std::string>& verses) const {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < verses.size(); ++k) lines.push_back(verseLine(int(k) + 1, verses[k]));
    folder.write("Biblija/01_1MO/011MO001.htm", chapterPage(lines));
  }

  QCheckBox& checkBox() const { return *control<QCheckBox>("CheckBox2"); }
  QAction& menuItem() const { return *control<QAction>("SviOblici1"); }
  QLineEdit& field(const char* name) const { return *control<QLineEdit>(name); }
  ResultListView& list() const { return *control<ResultListView>("ListBox1"); }
  QPushButton& formsButton() const { return *control<QPushButton>("FormsButton"); }
  QString status() const { return control<TmyLabel3d>("Label1")->caption(); }
  fs::path keptIndex() const {
    return keptFile(programSettingsFolder(), "word-index", fs::canonical(folder.path() / "Biblija"));
  }

  // Asks for a search; it may wait for the word index.
  void request(const char* name, const QString& text) const {
    field(name).setText(text);
    QTest::keyClick(&field(name), Qt::Key_Return);
  }
  void search(const char* name, const QString& text) const {
    request(name, text);
    ASSERT_TRUE(QTest::qWaitFor([this] { return status() != kPreparing; }, 20000));
  }

  // The verse lines of the list with their matched parts in brackets.
  QStringList shownVerses() const { return linesWithMatches(*list().model(), 3); }

  FormsDialog& openFormsWindow() const {
    EXPECT_TRUE(formsButton().isVisible());
    QTest::mouseClick(&formsButton(), Qt::LeftButton);
    const QList<FormsDialog*> dialogs = form->findChildren<FormsDialog*>();  // the closed ones go later
    EXPECT_FALSE(dialogs.isEmpty());
    return *dialogs.last();
  }
  // The forms the window lists under a word: "+FORM VERSES" when searched,
  // "-FORM VERSES" when left out, with the other words that own it.
  static QStringList listedForms(const FormsDialog& dialog, int word) {
    QStringList forms;
    const QTreeWidgetItem& heading = *dialog.TreeView1->topLevelItem(word);
    for (int k = 0; k < heading.childCount(); ++k) {
      const QTreeWidgetItem& item = *heading.child(k);
      forms << QStringLiteral("%1%2 %3 %4")
                   .arg(item.checkState(0) == Qt::Checked ? '+' : '-')
                   .arg(item.text(0), item.text(1), item.text(2))
                   .trimmed();
    }
    return forms;
  }
};

TEST_F(FormsSearchTest, TheCheckBoxAndTheMenuItemAreOneSettingKeptBetweenRuns) {
  EXPECT_EQ(checkBox().text(), "Сви облици речи");
  EXPECT_EQ(QString(menuItem().text()).remove('&'), "Svi oblici reci");
  expectOneSettingKeptBetweenRuns("CheckBox2", "SviOblici1", savedFormsSearch);
}

TEST_F(FormsSearchTest, EveryFormOfAWordIsFoundAndEmphasisedWithAndWithoutTheLooseSearch) {
  const QStringList hearts = {" [Срце], [срца] и [срцу]; [срцем] и [срцима].", " Мир [срцу] и души."};
  struct Case {
    bool forms;
    bool loose;
    const char* typed;
    QStringList verses;
  };
  const Case cases[] = {
      {false, false, "срце", {" Срце, срца и срцу; [срце]м и срцима."}},  // as ever, without
      {true, false, "срце", hearts},
      {true, false, "срцима", hearts},  // any form leads to the word
      {true, true, "SRCE", hearts},
      {true, false, "срц", {}},  // whole words only
  };
  for (const Case& c : cases) {
    checkBox().setChecked(c.forms);
    control<QCheckBox>("CheckBox1")->setChecked(c.loose);
    search("Edit3", QString::fromUtf8(c.typed));
    EXPECT_EQ(shownVerses(), c.verses) << c.typed;
    EXPECT_EQ(status(), QStringLiteral("Пронађених стихова: %1").arg(c.verses.size())) << c.typed;
  }
  checkBox().setChecked(true);
  control<QCheckBox>("CheckBox1")->setChecked(false);
  search("Edit3", QStringLiteral("срце"));
  EXPECT_EQ(control<CheckListBox>("CheckListBox1")->hitCount(0), 2);
  // The reader emphasises the forms within the verse it marks.
  list().setCurrentIndex(list().model()->index(0, 0));
  QTest::keyClick(&list(), Qt::Key_Return);
  QStringList emphasised;
  for (const QTextEdit::ExtraSelection& selection : form->findChild<WebBrowser*>()->extraSelections())
    emphasised << selection.cursor.selectedText();
  EXPECT_EQ(emphasised.mid(1), QStringList({"Срце", "срца", "срцу", "срцем", "срцима"}));
}

TEST_F(FormsSearchTest, TheIndexIsMadeInTheBackgroundOnceAndUsedAgain) {
  checkBox().setChecked(true);
  request("Edit3", QStringLiteral("вода"));
  // The window goes on while the index is made; the search follows.
  EXPECT_EQ(status(), kPreparing);
  EXPECT_EQ(list().model()->rowCount(), 0);
  ASSERT_TRUE(QTest::qWaitFor([this] { return list().model()->rowCount() == 3; }, 20000));
  EXPECT_EQ(status(), "Пронађених стихова: 1");
  struct stat made {};
  ASSERT_EQ(::stat(keptIndex().c_str(), &made), 0);

  request("Edit3", QStringLiteral("срце"));  // at hand now: no waiting
  EXPECT_EQ(list().model()->rowCount(), 6);
  form.reset();  // the next run reads it
  workingDirectory.reset();
  startWindow();
  search("Edit3", QStringLiteral("воду"));
  EXPECT_EQ(list().model()->rowCount(), 3);
  struct stat read {};
  ASSERT_EQ(::stat(keptIndex().c_str(), &read), 0);
  EXPECT_EQ(read.st_ino, made.st_ino);
  EXPECT_EQ(read.st_mtim.tv_nsec, made.st_mtim.tv_nsec);

  // Another library in place: its own index, even when it comes while a search waits.
  writeVerses({"Воде и срца."});
  form->LibraryReplaced();
  request("Edit3", QStringLiteral("срце"));
  EXPECT_EQ(status(), kPreparing);
  form->LibraryReplaced();
  ASSERT_TRUE(QTest::qWaitFor([this] { return status() != kPreparing; }, 20000));
  EXPECT_EQ(shownVerses(), QStringList({" Воде и [срца]."}));
}

// The window keeps its index in memory; pages changed on disk since are
// found out by the search, which has the index made anew and runs again.
TEST_F(FormsSearchTest, PagesChangedSinceTheIndexWasMadeHaveItMadeAnewAndTheSearchRunAgain) {
  checkBox().setChecked(true);
  search("Edit3", QStringLiteral("срце"));
  ASSERT_EQ(list().model()->rowCount(), 6);
  writeVerses({"Вода и срцем."});
  folder.write("Biblija/01_1MO/011MO002.htm", chapterPage({verseLine(1, "Мир срцу.")}));
  request("Edit3", QStringLiteral("срцем"));
  EXPECT_EQ(status(), kPreparing);
  EXPECT_EQ(list().model()->rowCount(), 0);  // no hit of the old pages is left
  ASSERT_TRUE(QTest::qWaitFor([this] { return status() != kPreparing; }, 20000));
  EXPECT_EQ(shownVerses(), QStringList({" Вода и [срцем].", " Мир [срцу]."}));
}

TEST_F(FormsSearchTest, TheFormsWindowListsTheFormsAndLeavesOutThoseClearedUntilOtherWords) {
  checkBox().setChecked(true);
  EXPECT_FALSE(formsButton().isVisible());
  field("Edit1").setText(QStringLiteral("мир"));
  search("Edit2", QStringLiteral("вода"));
  EXPECT_EQ(formsButton().text(), "Облици: 6");  // мир as the text has it, вода in five forms
  FormsDialog& dialog = openFormsWindow();
  ASSERT_EQ(dialog.TreeView1->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.TreeView1->topLevelItem(1)->text(0), "Стих може да садржи: вода");
  EXPECT_EQ(listedForms(dialog, 1), QStringList({"+вода 1", "+воде 1 — и: водити", "+води 1 — и: водити",
                                                 "+водом 1", "+воду 1"}));
  dialog.TreeView1->topLevelItem(1)->child(1)->setCheckState(0, Qt::Unchecked);
  QTest::mouseClick(dialog.findChild<QPushButton*>("TraziPonovo1"), Qt::LeftButton);
  EXPECT_EQ(shownVerses(), QStringList({" [Вода], воде, [воду], [водом], [води].", " [Мир] срцу и души."}));
  EXPECT_EQ(formsButton().text(), "Облици: 5");
  FormsDialog& again = openFormsWindow();
  EXPECT_EQ(listedForms(again, 1).mid(4), QStringList({"-воде 1 — и: водити"}));
  again.reject();

  search("Edit2", QStringLiteral("воде"));  // other words: every form again
  EXPECT_EQ(formsButton().text(), "Облици: 6");
  checkBox().setChecked(false);
  search("Edit2", QStringLiteral("вода"));
  EXPECT_FALSE(formsButton().isVisible());
}

TEST_F(FormsSearchTest, WithoutTheDictionaryEachWordIsAWholeWordAndTheStatusLineSaysWhyOnce) {
  ::setenv("DICPATH", (folder.path() / "nothing").c_str(), 1);
  checkBox().setChecked(true);
  search("Edit3", QStringLiteral("срце"));
  EXPECT_EQ(shownVerses(), QStringList({" [Срце], срца и срцу; срцем и срцима."}));
  EXPECT_EQ(status(), "Нема речника hunspell-sr за облике речи.");
  EXPECT_FALSE(formsButton().isVisible());
  search("Edit3", QStringLiteral("срцу"));
  EXPECT_EQ(status(), "Пронађених стихова: 2");
}

TEST_F(FormsSearchTest, ClosingTheWindowWhileTheIndexIsMadeKeepsNoHalfIndex) {
  // A library the size of a Bible, whose index takes a while to make.
  const std::string page = chapterPage(std::vector<std::string>(500, verseLine(1, "Срце, срца и срцу; вода и води.")));
  for (int row = 0; row < kBookCount; ++row)
    folder.write(fs::path("Biblija") / bookTable()[std::size_t(row)].folder / pageName(row, 1), page);
  checkBox().setChecked(true);
  request("Edit3", QStringLiteral("срце"));
  form.reset();  // stops the making at once
  EXPECT_FALSE(fs::exists(keptIndex()));
  EXPECT_FALSE(fs::exists(keptIndex().native() + ".part" + std::to_string(::getpid())));
}

}  // namespace
}  // namespace biblija::testing
