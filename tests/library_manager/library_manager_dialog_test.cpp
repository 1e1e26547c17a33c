// The library manager dialog driven as a user drives it, offscreen: the
// installed Bibles, a repository in a folder and over HTTP from 127.0.0.1,
// a text file, the question before connecting, Cancel, and the old library
// kept when a build fails.
#include "library_manager/library_manager_dialog.h"

#include <gtest/gtest.h>


#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "builder/build_pages.h"
#include "builder/shelf.h"
#include "builder/tsv_reader.h"
#include "controls/program_settings.h"
#include "fixture_repository.h"
#include "library/cp1251.h"
#include "library_manager/repository_consent.h"
#include "local_http_server.h"
#include "old_library.h"
#include "sword_fixture_library.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace biblija::testing {
namespace {

builder::LibraryContent libraryOf(std::string_view tsv) { return builder::libraryContent(builder::readTsv(tsv)); }

QStringList column(const QTreeWidget& list, int index) {
  QStringList texts;
  for (int row = 0; row < list.topLevelItemCount(); ++row) texts << list.topLevelItem(row)->text(index);
  return texts;
}

class ManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { QFile::remove(programSettingsFile()); }

  fs::path library() const { return folder.path() / "Biblija"; }

  void open() {
    dialog = std::make_unique<LibraryManagerDialog>(QString::fromStdString(library().string()));
    replaced = std::make_unique<QSignalSpy>(dialog.get(), &LibraryManagerDialog::libraryReplaced);
    dialog->show();
    waitIdle();
  }
  void waitIdle() const { ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 30000)); }
  void click(QPushButton* button) const {
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QString status() const { return dialog->StatusLabel->text(); }
  void chooseRepository(const QString& address) const {
    dialog->Sources->setCurrentIndex(LibraryManagerDialog::Repository);
    dialog->RepositoryBox->setEditText(address);
  }
  // Answers the question of that name shown now with the button of that caption.
  void answer(const char* question, const char* caption) const {
    for (QMessageBox* box : dialog->findChildren<QMessageBox*>(question))
      if (box->isVisible())
        for (QAbstractButton* button : box->buttons())
          if (button->text() == caption) return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no question " << question << " to answer " << caption;
  }
  // Builds from the text file, answering the question whether to read it.
  void buildFromFile(const fs::path& file, const char* use = "Citaj novu") const {
    dialog->Sources->setCurrentIndex(LibraryManagerDialog::TextFile);
    dialog->FileEdit->setText(QString::fromStdString(file.string()));
    click(dialog->BuildButton);
    answer("UseQuestion", use);
    waitIdle();
  }
  // The question shown now (one answered may linger until it is deleted).
  QMessageBox* consentQuestion() const {
    for (QMessageBox* box : dialog->findChildren<QMessageBox*>("ConsentQuestion"))
      if (box->isVisible()) return box;
    return nullptr;
  }

  bool libraryHolds(const char* page, const char* textUtf8) const {
    return fileText(library() / page).find(*utf8ToCp1251(textUtf8)) != std::string::npos;
  }

  TempDir folder;
  std::unique_ptr<LibraryManagerDialog> dialog;
  std::unique_ptr<QSignalSpy> replaced;
};

TEST_F(ManagerTest, BuildsFromAnInstalledBibleListedSerbianFirstAndSaysWhatItLeftOut) {
  const SwordFixtureLibrary sword;
  sword.addBible("AaTest", "en", "An English Bible", {{"Gen 1:1", "In the beginning.", ""}});
  sword.addBible("SrTest", "sr", "Свето писмо (проба)",
                 {{"Gen 1:1", "У почетку.", ""}, {"Tob 1:1", "Товија.", ""}, {"John 3:16", "Јер Бог тако.", ""}});
  open();
  EXPECT_TRUE(status().startsWith("Program jos nema biblioteku.")) << status().toStdString();
  EXPECT_EQ(column(*dialog->InstalledList, 0), (QStringList{"SrTest", "AaTest"}));
  EXPECT_EQ(dialog->InstalledList->topLevelItem(0)->text(1), QString::fromUtf8("sr (српски)"));
  EXPECT_EQ(dialog->InstalledList->topLevelItem(0)->text(2), QString::fromUtf8("Свето писмо (проба)"));

  click(dialog->BuildButton);
  EXPECT_TRUE(dialog->busy());
  EXPECT_FALSE(dialog->BuildButton->isEnabled());
  EXPECT_FALSE(dialog->CloseButton->isEnabled());
  EXPECT_TRUE(dialog->CancelButton->isEnabled());
  waitIdle();
  EXPECT_EQ(status(), "Biblioteka je napravljena iz SrTest: 2 knjige, 2 glave, 2 stiha.");
  EXPECT_EQ(dialog->ProgressBar->value(), 66);
  EXPECT_EQ(dialog->ProgressBar->text(), "66 od 66 knjiga");
  EXPECT_TRUE(libraryHolds("43_JVN/43JVN003.htm", "Јер Бог тако."));
  EXPECT_EQ(replaced->count(), 1);
  const QString report = dialog->ReportText->toPlainText();
  EXPECT_TRUE(dialog->ReportText->isVisible());
  EXPECT_TRUE(report.contains("Knjige modula van 66 knjiga Biblije nisu preuzete: Tob.")) << report.toStdString();
  EXPECT_TRUE(report.contains(QString::fromUtf8("Друга књига Мојсијева: izvor nema stihova ove knjige."))) << report.toStdString();
  EXPECT_TRUE(report.contains(QString::fromUtf8("Прва књига Мојсијева: izvoru nedostaju glave 2-50 (od 50)."))) << report.toStdString();
  EXPECT_TRUE(dialog->BuildButton->isEnabled());
  EXPECT_TRUE(dialog->CloseButton->isEnabled());
}

TEST_F(ManagerTest, AFailedBuildSaysWhyAndKeepsTheOldLibrary) {
  writeOldLibrary(folder);
  struct Case {
    const char* name;
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {"malformed line", folder.write("bad.tsv", "1\t1\t1\tУ почетку.\n1\t1\n").string(),
       "red 2 teksta: red nema cetiri polja razdvojena tabulatorom"},
      {"a letter Windows-1251 lacks", folder.write("latin.tsv", "1\t1\t1\tмолитва ŋ\n").string(),
       "red 1 teksta: znak 'ŋ' (U+014B) ne postoji u kodnoj strani Windows-1251"},
      {"missing file", (folder.path() / "none.tsv").string(), "none.tsv"},
      {"no verses", folder.write("empty.tsv", "").string(), "holds no verses"},
  };
  open();
  EXPECT_TRUE(status().startsWith("Nova biblioteka zamenice dosadasnju")) << status().toStdString();
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::TextFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildFromFile(c.file);
    EXPECT_TRUE(status().startsWith("Biblioteka nije napravljena. Dosadasnja biblioteka je ostala kakva je bila.\n"
                                    "Razlog: "))
        << status().toStdString();
    EXPECT_TRUE(status().contains(QString::fromUtf8(c.reason))) << status().toStdString();
    expectOldLibrary(folder);
  }
  EXPECT_EQ(replaced->count(), 0);
}

TEST_F(ManagerTest, BuildsFromATextFileInPlaceOfTheOldLibrary) {
  writeOldLibrary(folder);
  const fs::path text = folder.write("bible.tsv", "43\t3\t16\tЈер Бог тако.\n");
  open();
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::TextFile);
  EXPECT_FALSE(dialog->BuildButton->isEnabled());  // no file yet
  buildFromFile(text);
  EXPECT_EQ(status(), QString::fromStdString("Biblioteka je napravljena iz " + text.string() +
                                             ": 1 knjiga, 1 glava, 1 stih."));
  EXPECT_TRUE(libraryHolds("43_JVN/43JVN003.htm", "Јер Бог тако."));
  EXPECT_FALSE(fs::exists(library() / "01_1MO/011MO001.htm"));
  EXPECT_EQ(replaced->count(), 1);
}

TEST_F(ManagerTest, TheShelfTabChoosesRenamesAndRemovesTheBibles) {
  writeOldLibrary(folder);
  open();
  EXPECT_EQ(dialog->Sources->tabText(LibraryManagerDialog::Bibles), "Biblije");
  // The library from before is on the shelf, in use, and nothing else.
  EXPECT_EQ(column(*dialog->ShelfList, 0), QStringList{"Biblija"});
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::TextFile);
  for (const char* name : {"ekavski.tsv", "ijekavski.tsv"})
    buildFromFile(folder.write(name, "43\t3\t16\tЈер Бог тако.\n"));
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::Bibles);
  EXPECT_FALSE(dialog->BuildButton->isVisible());
  const QTreeWidget& list = *dialog->ShelfList;
  EXPECT_EQ(column(list, 0), (QStringList{"Biblija", "ekavski", "ijekavski"}));
  EXPECT_EQ(column(list, 1)[0], "biblioteka od ranije");
  EXPECT_EQ(column(list, 1)[2], QString::fromStdString((folder.path() / "ijekavski.tsv").string()));
  const auto bold = [&](int row) { return list.topLevelItem(row)->font(0).bold(); };
  EXPECT_TRUE(bold(2));
  EXPECT_FALSE(bold(0));
  // The Bible in use can neither be chosen again nor removed.
  EXPECT_EQ(list.currentItem(), list.topLevelItem(2));
  EXPECT_FALSE(dialog->UseButton->isEnabled());
  EXPECT_FALSE(dialog->RemoveButton->isEnabled());

  dialog->ShelfList->setCurrentItem(list.topLevelItem(0));
  const int before = replaced->count();
  click(dialog->UseButton);
  EXPECT_EQ(replaced->count(), before + 1);
  expectOldLibrary(folder);
  EXPECT_TRUE(bold(0));
  EXPECT_FALSE(bold(2));
  EXPECT_EQ(status(), "Program sada pretrazuje i cita Bibliju Biblija.");

  dialog->ShelfList->setCurrentItem(list.topLevelItem(1));
  click(dialog->RenameButton);
  auto* rename = dialog->findChild<QInputDialog*>("RenameQuestion");
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->textValue(), "ekavski");
  rename->setTextValue("ijekavski");  // taken
  rename->accept();
  EXPECT_TRUE(status().startsWith("Biblija nije preimenovana.")) << status().toStdString();
  click(dialog->RenameButton);
  rename = dialog->findChildren<QInputDialog*>("RenameQuestion").constLast();
  rename->setTextValue(QString::fromUtf8("Нови завет"));
  rename->accept();
  EXPECT_EQ(column(list, 0), (QStringList{"Biblija", QString::fromUtf8("Нови завет"), "ijekavski"}));

  // Removing asks first; No keeps the Bible, Yes deletes it.
  dialog->ShelfList->setCurrentItem(list.topLevelItem(2));
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    click(dialog->RemoveButton);
    QMessageBox* question = nullptr;
    for (QMessageBox* box : dialog->findChildren<QMessageBox*>("RemoveQuestion"))
      if (box->isVisible()) question = box;
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains("ijekavski"));
    QTest::mouseClick(question->button(answer), Qt::LeftButton);
  }
  EXPECT_EQ(column(list, 0), (QStringList{"Biblija", QString::fromUtf8("Нови завет")}));
  EXPECT_FALSE(fs::exists(folder.path() / "Police/3"));
  expectOldLibrary(folder);
}

// A new Bible is read only when the reader says so; one built from the same
// source as a Bible on the shelf replaces it, stands beside it, or is not built.
TEST_F(ManagerTest, AsksWhetherToReadTheNewBibleAndWhatBecomesOfOneFromTheSameSource) {
  writeOldLibrary(folder);
  const fs::path text = folder.write("novi.tsv", "43\t3\t16\tЈер Бог тако.\n");
  open();
  const auto shelf = [&] {
    QStringList names;
    for (const builder::ShelfEntry& entry : builder::Shelf(library()).entries())
      names << QString::fromStdString(entry.name) + (entry.active ? " *" : "");
    return names;
  };
  buildFromFile(text, "Zadrzi dosadasnju");
  EXPECT_TRUE(status().endsWith("Program i dalje cita dosadasnju Bibliju; nova je na kartici \"Biblije\".")) << status().toStdString();
  expectOldLibrary(folder);
  EXPECT_EQ(replaced->count(), 0);
  EXPECT_EQ(shelf(), (QStringList{"Biblija *", "novi"}));
  EXPECT_EQ(column(*dialog->ShelfList, 0), (QStringList{"Biblija", "novi"}));

  click(dialog->BuildButton);
  QMessageBox* question = dialog->findChild<QMessageBox*>("SameSourceQuestion");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->text().contains("\"novi\"")) << question->text().toStdString();
  answer("SameSourceQuestion", "Otkazi");
  EXPECT_FALSE(dialog->busy());
  EXPECT_EQ(status(), "Otkazano.");
  EXPECT_EQ(shelf(), (QStringList{"Biblija *", "novi"}));

  click(dialog->BuildButton);
  answer("SameSourceQuestion", "Zadrzi obe");
  answer("UseQuestion", "Citaj novu");
  waitIdle();
  EXPECT_EQ(shelf(), (QStringList{"Biblija", "novi", "novi (2) *"}));
  EXPECT_EQ(replaced->count(), 1);

  // In place of the one in use: read at once, under its name, without a question.
  folder.write("novi.tsv", "43\t3\t16\tЈер Бог тако заволе свијет.\n");
  click(dialog->BuildButton);
  answer("SameSourceQuestion", "Zameni");
  waitIdle();
  EXPECT_EQ(shelf(), (QStringList{"Biblija", "novi", "novi (2) *"}));
  EXPECT_TRUE(libraryHolds("43_JVN/43JVN003.htm", "Јер Бог тако заволе свијет.")) << status().toStdString();
  EXPECT_EQ(replaced->count(), 2);
}

// The tab shows the shelf as it is when it is shown, changed by the command
// line meanwhile, and says in Serbian why the shelf refuses a change.
TEST_F(ManagerTest, TheShelfTabReadsTheShelfWhenShownAndSaysItsRefusalsInSerbian) {
  builder::Shelf shelf(library());
  shelf.add(libraryOf("43\t3\t16\tЈер Бог тако.\n"), "A", "a");
  open();
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::TextFile);
  shelf.add(libraryOf("43\t3\t16\tЈер Бог.\n"), "B", "b");
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::Bibles);
  const QTreeWidget& list = *dialog->ShelfList;
  ASSERT_EQ(column(list, 0), (QStringList{"A", "B"}));
  EXPECT_TRUE(list.topLevelItem(1)->font(0).bold());

  dialog->ShelfList->setCurrentItem(list.topLevelItem(0));
  click(dialog->RenameButton);
  auto* rename = dialog->findChild<QInputDialog*>("RenameQuestion");
  ASSERT_NE(rename, nullptr);
  rename->setTextValue("B");
  rename->accept();
  EXPECT_EQ(status(), "Biblija nije preimenovana.\nRazlog: Na polici vec postoji Biblija sa imenom \"B\".");

  shelf.use("1");  // the list still shows B in use
  dialog->ShelfList->setCurrentItem(list.topLevelItem(0));
  click(dialog->RemoveButton);
  QMessageBox* question = dialog->findChild<QMessageBox*>("RemoveQuestion");
  ASSERT_NE(question, nullptr);
  QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_EQ(status(), "Biblija A nije uklonjena.\nRazlog: Biblija \"A\" se sada cita, pa ne moze da se ukloni.");

  // A file of the reader's where the library was is never replaced.
  fs::remove(library());
  folder.write("Biblija", "my notes");
  dialog->ShelfList->setCurrentItem(list.topLevelItem(1));
  click(dialog->UseButton);
  EXPECT_EQ(status(), QString::fromStdString("Biblija B nije izabrana.\nRazlog: Na mestu biblioteke " +
                                             library().string() +
                                             " nalazi se nesto sto nije ni biblioteka ni veza do nje; "
                                             "to se ne zamenjuje."));
  EXPECT_EQ(fileText(library()), "my notes");
  EXPECT_EQ(replaced->count(), 0);
}

TEST_F(ManagerTest, RemovingALinkToALibraryElsewhereSaysThatOnlyTheLinkGoes) {
  folder.write("shared/Biblija/sadrzaj.htm", "admin contents");
  fs::create_directory_symlink(folder.path() / "shared/Biblija", library());
  builder::Shelf(library()).add(libraryOf("43\t3\t16\tЈер Бог тако.\n"), "Moja", "m");
  open();
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::Bibles);
  const QTreeWidget& list = *dialog->ShelfList;
  ASSERT_EQ(column(list, 0), (QStringList{"Biblija", "Moja"}));
  dialog->ShelfList->setCurrentItem(list.topLevelItem(0));
  click(dialog->RemoveButton);
  QMessageBox* question = dialog->findChild<QMessageBox*>("RemoveQuestion");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text(), QString::fromStdString("Da li da uklonim Bibliju \"Biblija\" sa police? Uklonice se samo "
                                                     "veza do njene biblioteke " +
                                                     (folder.path() / "shared/Biblija").string() +
                                                     "; biblioteka ostaje gde jeste."));
  QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_EQ(column(list, 0), QStringList{"Moja"});
  EXPECT_EQ(fileText(folder.path() / "shared/Biblija/sadrzaj.htm"), "admin contents");
}

TEST_F(ManagerTest, InstallsFromAFolderRepositoryWithoutAskingAndBuilds) {
  const FixtureRepository repository;
  open();
  chooseRepository(QString::fromStdString(repository.folder().string()));
  EXPECT_EQ(dialog->BuildButton->text(), "Preuzmi i napravi biblioteku");
  click(dialog->RefreshButton);
  EXPECT_EQ(consentQuestion(), nullptr);  // a folder is no connection
  waitIdle();
  EXPECT_EQ(column(*dialog->RepositoryList, 0), (QStringList{"SrTest", "DeTest", "WebTest", "EvilTest"}));
  click(dialog->BuildButton);
  waitIdle();
  EXPECT_EQ(status(), "Biblioteka je napravljena iz SrTest: 2 knjige, 2 glave, 2 stiha.") << status().toStdString();
  EXPECT_TRUE(libraryHolds("43_JVN/43JVN003.htm", "Јер Бог тако."));
  EXPECT_TRUE(fs::is_regular_file(repository.user() / "mods.d" / "srtest.conf") ||
              fs::is_regular_file(repository.user() / "mods.d" / "SrTest.conf"));
  EXPECT_TRUE(repository.userFolderLeftovers().empty());
  waitIdle();  // the installed list is read again
  EXPECT_EQ(column(*dialog->InstalledList, 0), QStringList{"SrTest"});
}

TEST_F(ManagerTest, AsksOnceBeforeConnectingAndRemembersTheAnswer) {
  const FixtureRepository repository;
  const LocalHttpServer server(repository.folder());
  open();
  chooseRepository(QString::fromStdString(server.address()));
  // Return in the address box asks once, and is no answer.
  QTest::keyClick(dialog->RepositoryBox->lineEdit(), Qt::Key_Return);
  ASSERT_NE(consentQuestion(), nullptr);
  int questions = 0;
  for (QMessageBox* box : dialog->findChildren<QMessageBox*>()) questions += box->isVisible();
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(savedRepositoryConsent());
  EXPECT_TRUE(consentQuestion()->text().contains(QString::fromStdString(server.address())));
  QTest::mouseClick(consentQuestion()->button(QMessageBox::No), Qt::LeftButton);
  EXPECT_FALSE(dialog->busy());
  EXPECT_EQ(status(), "Bez vase saglasnosti program se ne povezuje sa internetom.");
  EXPECT_FALSE(savedRepositoryConsent());

  click(dialog->RefreshButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return consentQuestion() != nullptr; }, 5000));
  QTest::mouseClick(consentQuestion()->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_TRUE(dialog->busy());
  waitIdle();
  EXPECT_EQ(column(*dialog->RepositoryList, 0), (QStringList{"SrTest", "DeTest", "WebTest", "EvilTest"}));
  EXPECT_TRUE(savedRepositoryConsent());

  dialog->RepositoryList->clear();
  click(dialog->RefreshButton);
  EXPECT_EQ(consentQuestion(), nullptr);
  waitIdle();
  EXPECT_EQ(dialog->RepositoryList->topLevelItemCount(), 4);
}

TEST_F(ManagerTest, TheAddressBoxOffersTheLastRepositoriesTypedAndListed) {
  const FixtureRepository repository;
  const QString folderRepository = QString::fromStdString(repository.folder().string());
  // Six spellings of the one folder, then a folder that holds no repository.
  QStringList typed;
  for (const char* spelling : {"", "/", "/.", "/./", "/./.", "//"}) typed << folderRepository + spelling;
  const QString missing = QString::fromStdString((folder.path() / "none").string());
  open();
  for (const QString& address : typed + QStringList{missing}) {
    chooseRepository(address);
    click(dialog->RefreshButton);
    waitIdle();
  }
  EXPECT_TRUE(status().startsWith("Spisak Biblija ne moze da se procita")) << status().toStdString();

  open();  // a later run
  const QComboBox& box = *dialog->RepositoryBox;
  QStringList offered;
  for (int item = 0; item < box.count(); ++item) offered << box.itemData(item).toString();
  const QStringList latest{typed[5], typed[4], typed[3], typed[2], typed[1]};
  EXPECT_EQ(offered.mid(offered.size() - 5), latest);
  EXPECT_FALSE(offered.contains(typed[0]));
  EXPECT_FALSE(offered.contains(missing));

  // Chosen from the box, an address offered lists as typed, and moves first.
  dialog->Sources->setCurrentIndex(LibraryManagerDialog::Repository);
  dialog->RepositoryBox->setCurrentIndex(box.findData(typed[2]));
  click(dialog->RefreshButton);
  waitIdle();
  EXPECT_EQ(dialog->RepositoryList->topLevelItemCount(), 4);
  const int items = box.count();
  open();
  EXPECT_EQ(dialog->RepositoryBox->count(), items);
  EXPECT_EQ(dialog->RepositoryBox->itemData(items - 5).toString(), typed[2]);
}

// A repository over HTTP that stops answering: for its module list, or for
// the files of its modules.
class HangingRepositoryTest : public ManagerTest {
 protected:
  void SetUp() override {
    saveRepositoryConsent();
    writeOldLibrary(folder);
    open();
  }
  // Asks for the repository's list.
  void listFrom(LocalHttpServer& server) const {
    chooseRepository(QString::fromStdString(server.address()));
    click(dialog->RefreshButton);
  }
  void waitForTheHang(LocalHttpServer& server) const {
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.stalled(); }, 30000));
    EXPECT_TRUE(dialog->busy());
  }
  void expectNothingInstalled() const {
    const fs::path modules = repository.user() / "mods.d";
    EXPECT_TRUE(!fs::exists(modules) || fs::is_empty(modules));
    EXPECT_TRUE(repository.userFolderLeftovers().empty());
    expectOldLibrary(folder);
    EXPECT_EQ(replaced->count(), 0);
  }

  const FixtureRepository repository;
};

TEST_F(HangingRepositoryTest, CancelStopsAListThatDoesNotComeAndLeavesNothing) {
  LocalHttpServer server(repository.folder(), "mods.d.tar.gz");
  listFrom(server);
  waitForTheHang(server);
  click(dialog->CancelButton);
  EXPECT_FALSE(dialog->CancelButton->isEnabled());
  waitIdle();
  EXPECT_EQ(status(), "Citanje spiska je otkazano.");
  EXPECT_EQ(dialog->RepositoryList->topLevelItemCount(), 0);
  expectNothingInstalled();
}

TEST_F(HangingRepositoryTest, CancelStopsADownloadThatHangsAndKeepsTheOldLibrary) {
  LocalHttpServer server(repository.folder(), "modules/");
  listFrom(server);
  waitIdle();
  ASSERT_EQ(column(*dialog->RepositoryList, 0).value(0), "SrTest");
  click(dialog->BuildButton);
  answer("UseQuestion", "Citaj novu");
  waitForTheHang(server);
  click(dialog->CancelButton);
  waitIdle();
  EXPECT_EQ(status(), "Otkazano. Dosadasnja biblioteka je ostala kakva je bila.");
  expectNothingInstalled();
}

TEST_F(HangingRepositoryTest, ClosingTheDialogCancelsItFirst) {
  LocalHttpServer server(repository.folder(), "mods.d.tar.gz");
  listFrom(server);
  waitForTheHang(server);
  dialog->reject();
  EXPECT_TRUE(dialog->isVisible());  // until the work stopped
  waitIdle();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  expectNothingInstalled();
}

}  // namespace
}  // namespace biblija::testing
