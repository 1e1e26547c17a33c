// The notes through the window: Ctrl+D and the context menus' commands on a
// hit of the result list and on the reader's verses, the note editor that
// keeps its text when a save fails, a damaged database set aside with a
// message at the start, and the notes of a Bible numbered otherwise than
// the catalogue, in one column and side by side.
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QSettings>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>
#include <QToolTip>

#include "app/note_editor.h"
#include "app/notes_copies_dialog.h"
#include "app/notes_panel.h"
#include "app/result_list_view.h"
#include "builder/shelf.h"
#include "controls/program_settings.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "library/library_paths.h"
#include "notes/notes_store.h"
#include "notes/sqlite_database.h"
#include "reader/verse_notes_overlay.h"
#include "one_chapter_library.h"
#include "reader/web_browser.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

// The window's commands on the notes and what its reader shows of them.
class NotesInWindowTest : public WindowTest {
 protected:
  // Runs a command by the object name of its action, whatever key or menu it hangs on. The name
  // must belong to an action under the form, since the pointer is used unchecked.
  void trigger(const char* action) const { form->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
  // Searches a word and makes its first hit the current line of the list.
  void searchAndPick(const QString& word) const {
    auto* field = control<QLineEdit>("Edit3");
    field->setText(word);
    QTest::keyClick(field, Qt::Key_Return);
    ResultListView& list = *control<ResultListView>("ListBox1");
    // A hit's reference line begins with a long run of blanks, unlike the lines of its text, so
    // the first such row stands for the first hit. The raw line is compared, not the text the list
    // displays.
    for (int row = 0; row < list.model()->rowCount(); ++row)
      if (list.model()->index(row, 0).data(RawLineRole).toByteArray().startsWith("                       ")) {
        list.setFocus();
        list.setCurrentIndex(list.model()->index(row, 0));
        return;
      }
    // Reached when no row matched. The failure is recorded but the test runs on, with no line
    // picked for the commands that follow.
    ADD_FAILURE() << "no hit";
  }
  // Finds a verse by the number its paragraph begins with; the ". " after the number keeps verse 2
  // from matching "22. ". Returns the first match in document order, and an invalid block when
  // there is none, so a caller should check isValid() where the page is in doubt.
  QTextBlock verse(int number) const {
    const QString start = QString::number(number) + ". ";
    for (QTextBlock block = control<QTextBrowser>("WebBrowser1")->document()->begin(); block.isValid();
         block = block.next())
      if (block.text().trimmed().startsWith(start)) return block;
    return {};
  }
  // Runs, once a dialog (the note editor, the copies) is open, what a reader does in it.
  template <typename Dialog>
  static void inDialog(std::function<void(Dialog&)> act) {
    // The timer fires only when an event loop runs, and the next one is that of the dialog itself.
    // So inDialog must be called before the trigger that opens the dialog. The function is copied
    // into the timer, because inDialog has returned by the time it runs.
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  }
  // The notes file the window works on. Tests open it with a store of their own, before the start
  // to prepare entries and afterwards to see what has really been written.
  std::filesystem::path database() const { return folder.path() / "beleske.sqlite"; }
  // Waits until the notes mode has read its entries, which it does on a thread of its own.
  void entriesRead() const {
    // Gives up after ten seconds with a recorded failure; the caller then goes on with whatever
    // the list holds.
    auto* panel = control<NotesPanel>("Panel6");
    EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->reading(); }, 10'000));
  }
  // The lines of the notes mode's list, once read.
  QStringList listed() const {
    // Without this wait the rows could still be those from before the reading ended.
    entriesRead();
    QStringList shown;
    const QAbstractItemModel& model = *control<QListView>("ListBox3")->model();
    for (int row = 0; row < model.rowCount(); ++row) shown << model.index(row, 0).data().toString();
    return shown;
  }
};

// Tests on a library of one written chapter, John 3, in which verse 16 alone holds the word they
// search for. Its neighbours 15 and 17 show whether a mark spills over to another verse. SetUp
// leaves the window unstarted, so that a test can first put a database or a damaged file in its
// folder.
class NotesWindowTest : public NotesInWindowTest {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    folder.write("Biblija/sadrzaj.htm", "<html><body>Sadrzaj</body></html>");
    folder.write("Biblija/43_JVN/43JVN003.htm",
                 chapterPage({verseLine(15, "да сваки"), verseLine(16, "Јер Бог толико љубљаше свијет"),
                              verseLine(17, "Јер Бог не посла")}));
  }
};

// Follows one verse from the result list to the database and on to the reader: first the commands
// act on the picked hit, then, after Return has opened the chapter, on the verse shown there.
TEST_F(NotesWindowTest, CtrlDAndTheMenusMarkTheHitsVerseAndTheReaderShowsIt) {
  startWindow();
  searchAndPick(QStringLiteral("љубљаше"));
  // Sent to whatever has the focus, which searchAndPick gave to the list.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  trigger("Istakni2");
  // A second store on the same file sees only what the window has already written, not what it may
  // hold in memory.
  const notes::NotesContent content = notes::NotesStore(database()).everything();
  // The time of creation cannot be known beforehand, so it is taken from the entry itself; folder,
  // first verse, last verse and the number of bookmarks are what is compared. A bookmark on one
  // verse has that verse as its last one too, here 16.
  EXPECT_EQ(content.bookmarks, (std::vector<notes::Bookmark>{{"Obelezivaci", {43, 3, 16}, 16,
                                                              content.bookmarks.at(0).created}}));
  EXPECT_EQ(content.highlights, (std::vector<notes::Highlight>{{{43, 3, 16}, 2}}));

  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  // Colours are numbered from 1 in the commands and the database but from 0 in the array: Istakni2
  // stores 2 and is drawn with entry 1.
  EXPECT_EQ(verse(16).blockFormat().background().color(), VerseNotesOverlay::kHighlightColours[1]);
  EXPECT_EQ(verse(15).blockFormat().background().style(), Qt::NoBrush);
  trigger("UkloniIsticanje1");  // on the reader's verse, drawn anew at once
  EXPECT_EQ(verse(16).blockFormat().background().style(), Qt::NoBrush);
  EXPECT_TRUE(notes::NotesStore(database()).everything().highlights.empty());
}

// The editor has to survive a refused save with its text intact. Both clicks happen inside the one
// dialog: the first while the database is locked, the second after the lock is released.
TEST_F(NotesWindowTest, TheNoteEditorKeepsItsTextWhenASaveFailsAndSavesItLater) {
  startWindow();
  searchAndPick(QStringLiteral("љубљаше"));
  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  notes::Database other(database());
  other.execute("BEGIN EXCLUSIVE");  // another window holds the notes longer than the busy timeout
  QString shownProblem;
  inDialog<NoteEditor>([&](NoteEditor& editor) {
    editor.Memo3->setPlainText(QStringLiteral("Бог је љубав"));
    editor.findChild<QPushButton*>(QStringLiteral("Sacuvaj1"))->click();
    // Read only if the label is visible, so a message that was set but never shown comes out empty
    // and fails the comparison below.
    shownProblem = editor.Label9->isVisible() ? editor.Label9->text() : QString();
    EXPECT_EQ(editor.Memo3->toPlainText(), QStringLiteral("Бог је љубав"));
    // Ends the lock while the editor is still open, so the second click saves the same text
    // without its being typed again.
    other.execute("ROLLBACK");
    editor.findChild<QPushButton*>(QStringLiteral("Sacuvaj1"))->click();
  });
  trigger("Beleska1");
  EXPECT_EQ(shownProblem, QStringLiteral("Beleske se ne mogu upisati: drugi prozor ih predugo drzi zauzete"));
  const notes::NotesContent content = notes::NotesStore(database()).everything();
  ASSERT_EQ(content.notes.size(), 1u);
  EXPECT_EQ(content.notes[0].verse, (notes::VerseKey{43, 3, 16}));
  EXPECT_EQ(content.notes[0].text, "Бог је љубав");
  EXPECT_TRUE(verse(16).text().endsWith(VerseNotesOverlay::kNoteMark));
}

// Prepares two bookmarks, two highlights and two notes, then reads the list in its three orders,
// filters it and opens the entry that is left.
TEST_F(NotesWindowTest, TheNotesModeListsEveryEntryFiltersByTheLooseRuleAndOpensAVerse) {
  {
    // The store lives in a block of its own, so it is closed before the window opens the same
    // file.
    notes::NotesStore store(database());
    store.addBookmark("Molitve", {43, 3, 15}, 17);
    store.addBookmark("Avraam", {1, 1, 2}, 2);
    store.setHighlight({1, 1, 1}, 4);
    store.setHighlight({43, 3, 16}, 1);
    store.saveNote({43, 3, 16}, "Бог је љубав\nдруги ред");
    store.saveNote({1, 1, 2}, "svetlost");
  }
  startWindow();
  pressKey(Qt::Key_F5);
  EXPECT_TRUE(control("Panel6")->isVisible());
  EXPECT_FALSE(control("Panel1")->isVisible());
  // The default order is that of the Bible, not of entry: 1,1 comes before 1,2 and John last. A
  // bookmark over several verses shows its range, 15-17, while one that ends where it begins shows
  // a single number. A note shows its first line, with "..." for the rest.
  EXPECT_EQ(listed(), (QStringList{"Isticanje (ruzicasta): 1. Мојсијева 1,1", "Obelezivac (Avraam): 1. Мојсијева 1,2",
                                  "Beleska: 1. Мојсијева 1,2: svetlost", "Obelezivac (Molitve): Јован 3,15-17",
                                  "Isticanje (zuta): Јован 3,16", "Beleska: Јован 3,16: Бог је љубав ..."}));
  control<QComboBox>("ComboBox1")->setCurrentIndex(1);  // by folder
  // Bookmarks come first, by folder name, so Avraam stands before Molitve. The highlights follow
  // together in Bible order, ahead of the note on 1,2 that stood between them before.
  EXPECT_EQ(listed().mid(0, 4), (QStringList{"Obelezivac (Avraam): 1. Мојсијева 1,2", "Obelezivac (Molitve): Јован 3,15-17",
                                             "Isticanje (ruzicasta): 1. Мојсијева 1,1", "Isticanje (zuta): Јован 3,16"}));
  control<QComboBox>("ComboBox1")->setCurrentIndex(2);  // by colour
  // Highlights come first by the number of their colour: 1 (zuta) on John 3,16 goes before 4
  // (ruzicasta) on Genesis 1,1, although it stands later in the Bible.
  EXPECT_EQ(listed().mid(0, 3), (QStringList{"Isticanje (zuta): Јован 3,16", "Isticanje (ruzicasta): 1. Мојсијева 1,1",
                                             "Obelezivac (Avraam): 1. Мојсијева 1,2"}));
  // Latin capitals must find the Cyrillic small letters, with LJ standing for the single letter љ.
  typeText(control("Edit5"), QStringLiteral("LJUBAV"));
  EXPECT_EQ(listed(), QStringList{"Beleska: Јован 3,16: Бог је љубав ..."});

  auto* list = control<QListView>("ListBox3");
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(control("Panel2")->isVisible());
  const QUrl shown = control<QTextBrowser>("WebBrowser1")->source();
  EXPECT_TRUE(shown.toLocalFile().endsWith("Biblija/43_JVN/43JVN003.htm")) << shown.toString().toStdString();
  // The verse travels as the fragment of the page's address, so the reader opens at verse 16 and
  // not at the head of the chapter.
  EXPECT_EQ(shown.fragment(), "16");
}

// The hint and the list take turns in one place. After the first entry is made in the search mode,
// coming back with F5 must swap them without a restart.
TEST_F(NotesWindowTest, TheEmptyNotesModeSaysHowToMarkAVerseUntilThereIsAnEntry) {
  startWindow();
  pressKey(Qt::Key_F5);
  entriesRead();
  auto* hint = control<QLabel>("Label11");
  auto* list = control<QListView>("ListBox3");
  EXPECT_TRUE(hint->isVisible());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(hint->geometry(), list->geometry());  // in the list's place
  EXPECT_TRUE(hint->text().contains(QStringLiteral("Ctrl+D"))) << hint->text().toStdString();

  pressKey(Qt::Key_F1);
  searchAndPick(QStringLiteral("љубљаше"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  pressKey(Qt::Key_F5);
  // Ctrl+D asks for no folder and files the bookmark under Obelezivaci. The visibility is checked
  // after listed(), which has waited for the new reading to end.
  EXPECT_EQ(listed(), QStringList{"Obelezivac (Obelezivaci): Јован 3,16"});
  EXPECT_FALSE(hint->isVisible());
  EXPECT_TRUE(list->isVisible());
}

TEST_F(NotesWindowTest, ADamagedDatabaseIsSetAsideAndSaidAtTheStart) {
  // Plain text in place of a database, so opening it as SQLite must fail.
  folder.write("beleske.sqlite", "no notes here");
  startWindow();
  ASSERT_EQ(messages.shown.size(), 1u);
  // Only the beginning is compared, because what follows ".damaged-" is not fixed by the test.
  EXPECT_TRUE(messages.shown[0].text.startsWith(
      QStringLiteral("Datoteka beleski je bila ostecena. Sacuvana je kao %1.damaged-")
          .arg(QString::fromStdString(database().string()))))
      << messages.shown[0].text.toStdString();
  ASSERT_NE(form->notesStore(), nullptr);
  // The window goes on with a fresh database under the old name: the one note saved now is the
  // only one in it.
  form->notesStore()->saveNote({1, 1, 1}, "nova");
  EXPECT_EQ(notes::NotesStore(database()).everything().notes.size(), 1u);
}

// Restores twice: first a daily copy, then the copy that the first restore made of the notes it
// replaced. The second restore therefore undoes the first, and both changes come back.
TEST_F(NotesWindowTest, ADatedCopyIsChosenByItsDateAndEntriesAndRestoredAndTheNotesAsTheyWereToo) {
  // A store with a fixed clock makes the daily copy for that date when it opens, before the note
  // is saved, which is why that copy is listed with 0 entries.
  notes::NotesStore(database(), [] { return notes::Seconds(1'768'438'800); }).saveNote({43, 3, 16}, "прва");  // 15.01.2026.
  folder.write("beleske.sqlite.copies/2026-01-14.sqlite", "no notes here");
  startWindow();  // today's copy holds the first note
  form->notesStore()->saveNote({43, 3, 16}, "друга");
  form->notesStore()->setHighlight({43, 3, 17}, 1);
  searchAndPick(QStringLiteral("љубљаше"));
  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  ASSERT_EQ(verse(17).blockFormat().background().color(), VerseNotesOverlay::kHighlightColours[0]);

  QStringList shown;
  inDialog<NotesCopiesDialog>([&](NotesCopiesDialog& dialog) {
    // A row that cannot be chosen gets " -" at its end, so comparing the lines also checks that
    // the unreadable copy is disabled.
    for (int row = 0; row < dialog.ListBox4->count(); ++row)
      shown << dialog.ListBox4->item(row)->text() + (dialog.ListBox4->item(row)->flags() & Qt::ItemIsEnabled ? "" : " -");
    dialog.ListBox4->setCurrentRow(0);
    QTest::mouseClick(dialog.Vrati1, Qt::LeftButton);
  });
  trigger("VratiKopiju1");
  const QString today = QDateTime::currentDateTimeUtc().toString(QStringLiteral("dd.MM.yyyy."));
  // The newest copy stands first. Today's was made at the start and so has one entry, the first
  // note, without the later text and highlight.
  EXPECT_EQ(shown, (QStringList{today + " - dnevna kopija - 1 unos", "15.01.2026. - dnevna kopija - 0 unosa",
                                "14.01.2026. - dnevna kopija - ne moze se procitati -"}));
  notes::NotesContent content = notes::NotesStore(database()).everything();
  ASSERT_EQ(content.notes.size(), 1u);
  EXPECT_EQ(content.notes[0].text, "прва");
  EXPECT_TRUE(content.highlights.empty());
  EXPECT_EQ(verse(17).blockFormat().background().style(), Qt::NoBrush);  // the reader drawn anew

  shown.clear();
  inDialog<NotesCopiesDialog>([&](NotesCopiesDialog& dialog) {
    shown << dialog.ListBox4->item(0)->text();
    QTest::keyClick(dialog.ListBox4, Qt::Key_Home);
    QTest::keyClick(dialog.ListBox4, Qt::Key_Return);
  });
  trigger("VratiKopiju1");
  // The state before the restore held two entries, the changed note and the highlight on verse 17;
  // it is listed above the daily copies.
  EXPECT_TRUE(shown.value(0).contains(QStringLiteral(" - beleske pre vracanja kopije - 2 unosa"))) << shown.join(QLatin1Char('|')).toStdString();
  content = notes::NotesStore(database()).everything();
  EXPECT_EQ(content.notes.at(0).text, "друга");
  EXPECT_EQ(content.highlights.size(), 1u);
}

// The Synodal Bible counts Psalm 10 of the catalogue (and of the KJV) on as
// verses 22 and on of Psalm 9: the notes' keys follow the catalogue.
class NotesOfAnotherNumberingTest : public NotesInWindowTest {
 protected:
  // The reader's settings are cleared here and again in TearDown, so that nothing kept there
  // passes from one test to the next.
  void SetUp() override {
    QSettings(programSettingsFile(), QSettings::NativeFormat).remove(QStringLiteral("reader"));
    // Row 18 counts from 0 and is book 19 in the notes' keys, the Psalms. Verses 22 and 23 here
    // correspond to verses 1 and 2 of the catalogue's Psalm 10; verse 21 still belongs to Psalm 9.
    shelf.add(oneChapter(18, 9, {{21, "Постави им, Господе, законодавца."}, {22, "Зашто, Господе, стојиш далеко?"},
                                 {23, "Због гордости безбожника."}}, "Synodal"),
              "Синодални", "test");
    kjv = shelf.add(oneChapter(18, 10, {{1, "Why standest thou afar off?"}, {2, "The wicked in his pride."}}, "KJV"),
                    "KJV", "test", false);
  }
  void TearDown() override { QSettings(programSettingsFile(), QSettings::NativeFormat).remove(QStringLiteral("reader")); }

  WebBrowser& browser() const { return *control<WebBrowser>("WebBrowser1"); }
  void readPsalmNine(const char* anchor = "") {
    pressKey(Qt::Key_F2);
    // An anchor such as "#22" makes that verse the one the next command acts on; without it the
    // page opens at its beginning.
    browser().Navigate(QString::fromStdString((folder.path() / "Biblija/19_PSA" / pageName(18, 9)).string()) + anchor);
  }
  void showKjvBeside() {
    for (const builder::ShelfEntry& entry : shelf.entries())
      if (entry.id == kjv) form->chooseSecondBible(entry);
    // Also fails when no entry had the id. It leaves only this helper, so the caller checks its
    // verses again.
    ASSERT_TRUE(browser().document()->toPlainText().contains(QStringLiteral("Why standest")));
  }
  // The band behind a verse: its paragraph's, or its row's side by side.
  QBrush bandOf(const QTextBlock& block) const {
    // Side by side each verse stands in a table cell and the colour lies on the cell; in one
    // column there is no table and it lies on the paragraph.
    QTextCursor at(block);
    const QTextTable* table = at.currentTable();
    return table ? table->cellAt(at).format().background() : block.blockFormat().background();
  }
  // The tool tip that resting the mouse on a verse's note mark shows.
  QString toolTipOfMark(const QTextBlock& block) const {
    QTextCursor mark(block);
    // The mark is the last character of the paragraph, so one step back from the end puts the
    // cursor at its left edge. Three pixels to the right of that edge lie on the mark.
    mark.movePosition(QTextCursor::EndOfBlock);
    mark.movePosition(QTextCursor::PreviousCharacter);
    QWidget* viewport = browser().viewport();
    const QPoint at = browser().cursorRect(mark).center() + QPoint(3, 0);
    // The event is sent directly, which spares the test the delay before a tool tip appears.
    QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  builder::Shelf shelf{folder.path() / "Biblija"};
  std::string kjv;
};

// The keys name Psalm 10, verses 1 and 2, but the page read is Psalm 9: the highlight must appear
// at its verse 22 and the note at 23, with nothing on the verses beside them.
TEST_F(NotesOfAnotherNumberingTest, MarksStandAtTheVersesThatCorrespondInOneColumnAndSideBySide) {
  {
    notes::NotesStore store(database());
    store.setHighlight({19, 10, 1}, 2);
    store.saveNote({19, 10, 2}, "Гордост");
  }
  startWindow();
  readPsalmNine();
  // One column comes first, since the second Bible stays beside the text once it is chosen.
  for (const bool sideBySide : {false, true}) {
    SCOPED_TRACE(sideBySide ? "side by side" : "one column");
    if (sideBySide) showKjvBeside();
    ASSERT_TRUE(verse(21).isValid() && verse(22).isValid() && verse(23).isValid())
        << browser().document()->toPlainText().toStdString();
    EXPECT_EQ(bandOf(verse(22)).color(), VerseNotesOverlay::kHighlightColours[1]);
    EXPECT_EQ(bandOf(verse(21)).style(), Qt::NoBrush);
    EXPECT_EQ(bandOf(verse(23)).style(), Qt::NoBrush);
    EXPECT_TRUE(verse(23).text().endsWith(VerseNotesOverlay::kNoteMark)) << verse(23).text().toStdString();
    EXPECT_FALSE(verse(22).text().endsWith(VerseNotesOverlay::kNoteMark));
    EXPECT_EQ(toolTipOfMark(verse(23)), QStringLiteral("Гордост"));
  }
}

// The way back from the test above: verses marked as 9,22 and 9,23 must be stored as 10,1 and
// 10,2, and opening the stored note must lead to 9,23 again.
TEST_F(NotesOfAnotherNumberingTest, WhatIsMarkedThereIsKeptUnderTheCataloguesVerseAndOpensThere) {
  startWindow();
  readPsalmNine("#22");
  trigger("Istakni3");
  trigger("ObeleziStih1");
  readPsalmNine("#23");
  inDialog<NoteEditor>([](NoteEditor& editor) {
    editor.Memo3->setPlainText(QStringLiteral("Гордост"));
    editor.findChild<QPushButton*>(QStringLiteral("Sacuvaj1"))->click();
  });
  trigger("Beleska1");
  const notes::NotesContent content = notes::NotesStore(database()).everything();
  EXPECT_EQ(content.highlights, (std::vector<notes::Highlight>{{{19, 10, 1}, 3}}));
  ASSERT_EQ(content.bookmarks.size(), 1u);
  EXPECT_EQ(content.bookmarks[0].first, (notes::VerseKey{19, 10, 1}));
  // The end of the range is converted as well as its beginning: 1, not 22.
  EXPECT_EQ(content.bookmarks[0].lastVerse, 1);
  ASSERT_EQ(content.notes.size(), 1u);
  EXPECT_EQ(content.notes[0].verse, (notes::VerseKey{19, 10, 2}));
  EXPECT_TRUE(verse(23).text().endsWith(VerseNotesOverlay::kNoteMark));

  trigger("Beleske2");  // the notes mode
  auto* list = control<QListView>("ListBox3");
  // The list shows the catalogue's number, not that of the page read. The row is found by its
  // text, as the highlight and the bookmark are listed too.
  const qsizetype note = listed().indexOf(QStringLiteral("Beleska: Псалми 10,2: Гордост"));
  ASSERT_GE(note, 0) << listed().join('|').toStdString();
  list->setFocus();
  list->setCurrentIndex(list->model()->index(int(note), 0));
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_TRUE(control("Panel2")->isVisible());
  EXPECT_TRUE(browser().source().toLocalFile().endsWith("Biblija/19_PSA/" + QString::fromStdString(pageName(18, 9))))
      << browser().source().toString().toStdString();
  EXPECT_EQ(browser().source().fragment(), "23");
}

}  // namespace
}  // namespace biblija::testing
