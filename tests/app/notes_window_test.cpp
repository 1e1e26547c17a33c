// The notes through the window: Ctrl+D and the context menus' commands on a
// hit of the result list and on the reader's verses, the note editor that
// keeps its text when a save fails, and a damaged database set aside with a
// message at the start.
#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "app/note_editor.h"
#include "app/result_list_view.h"
#include "fixture_pages.h"
#include "library/catalogue.h"
#include "notes/notes_store.h"
#include "notes/sqlite_database.h"
#include "reader/verse_notes_overlay.h"
#include "selection/result_model.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

class NotesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    for (const Book& book : bookTable()) std::filesystem::create_directories(folder.path() / "Biblija" / book.folder);
    folder.write("Biblija/sadrzaj.htm", "<html><body>Sadrzaj</body></html>");
    folder.write("Biblija/43_JVN/43JVN003.htm",
                 chapterPage({verseLine(15, "да сваки"), verseLine(16, "Јер Бог толико љубљаше свијет"),
                              verseLine(17, "Јер Бог не посла")}));
  }

  void trigger(const char* action) const { form->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
  // Searches a word and makes its first hit the current line of the list.
  void searchAndPick(const QString& word) const {
    auto* field = control<QLineEdit>("Edit3");
    field->setText(word);
    QTest::keyClick(field, Qt::Key_Return);
    ResultListView& list = *control<ResultListView>("ListBox1");
    for (int row = 0; row < list.model()->rowCount(); ++row)
      if (list.model()->index(row, 0).data(RawLineRole).toByteArray().startsWith("                       ")) {
        list.setFocus();
        list.setCurrentIndex(list.model()->index(row, 0));
        return;
      }
    ADD_FAILURE() << "no hit";
  }
  QTextBlock verse(int number) const {
    const QString start = QString::number(number) + ". ";
    for (QTextBlock block = control<QTextBrowser>("WebBrowser1")->document()->begin(); block.isValid();
         block = block.next())
      if (block.text().trimmed().startsWith(start)) return block;
    return {};
  }
  // Runs, once the note editor is open, what a reader does in it.
  static void inNoteEditor(std::function<void(NoteEditor&)> act) {
    QTimer::singleShot(0, [act] {
      auto* editor = qobject_cast<NoteEditor*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      act(*editor);
    });
  }
  std::filesystem::path database() const { return folder.path() / "beleske.sqlite"; }
};

TEST_F(NotesWindowTest, CtrlDAndTheMenusMarkTheHitsVerseAndTheReaderShowsIt) {
  startWindow();
  searchAndPick(QStringLiteral("љубљаше"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  trigger("Istakni2");
  const notes::NotesContent content = notes::NotesStore(database()).everything();
  EXPECT_EQ(content.bookmarks, (std::vector<notes::Bookmark>{{"Obelezivaci", {43, 3, 16}, 16,
                                                              content.bookmarks.at(0).created}}));
  EXPECT_EQ(content.highlights, (std::vector<notes::Highlight>{{{43, 3, 16}, 2}}));

  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  EXPECT_EQ(verse(16).blockFormat().background().color(), VerseNotesOverlay::kHighlightColours[1]);
  EXPECT_EQ(verse(15).blockFormat().background().style(), Qt::NoBrush);
  trigger("UkloniIsticanje1");  // on the reader's verse, drawn anew at once
  EXPECT_EQ(verse(16).blockFormat().background().style(), Qt::NoBrush);
  EXPECT_TRUE(notes::NotesStore(database()).everything().highlights.empty());
}

TEST_F(NotesWindowTest, TheNoteEditorKeepsItsTextWhenASaveFailsAndSavesItLater) {
  startWindow();
  searchAndPick(QStringLiteral("љубљаше"));
  QTest::keyClick(control("ListBox1"), Qt::Key_Return);
  notes::Database other(database());
  other.execute("BEGIN EXCLUSIVE");  // another window holds the notes longer than the busy timeout
  QString shownProblem;
  inNoteEditor([&](NoteEditor& editor) {
    editor.Memo3->setPlainText(QStringLiteral("Бог је љубав"));
    editor.findChild<QPushButton*>(QStringLiteral("Sacuvaj1"))->click();
    shownProblem = editor.Label9->isVisible() ? editor.Label9->text() : QString();
    EXPECT_EQ(editor.Memo3->toPlainText(), QStringLiteral("Бог је љубав"));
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

TEST_F(NotesWindowTest, TheNotesModeListsEveryEntryFiltersByTheLooseRuleAndOpensAVerse) {
  {
    notes::NotesStore store(database());
    store.addBookmark("Molitve", {43, 3, 15}, 17);
    store.setHighlight({1, 1, 1}, 4);
    store.setHighlight({43, 3, 16}, 1);
    store.saveNote({43, 3, 16}, "Бог је љубав\nдруги ред");
    store.saveNote({1, 1, 2}, "svetlost");
  }
  startWindow();
  pressKey(Qt::Key_F5);
  EXPECT_TRUE(control("Panel6")->isVisible());
  EXPECT_FALSE(control("Panel1")->isVisible());
  const auto lines = [this] {
    QStringList shown;
    const QAbstractItemModel& model = *control<QListView>("ListBox3")->model();
    for (int row = 0; row < model.rowCount(); ++row) shown << model.index(row, 0).data().toString();
    return shown;
  };
  EXPECT_EQ(lines(), (QStringList{"Isticanje (ruzicasta): 1. Мојсијева 1,1", "Beleska: 1. Мојсијева 1,2: svetlost",
                                  "Obelezivac (Molitve): Јован 3,15-17", "Isticanje (zuta): Јован 3,16",
                                  "Beleska: Јован 3,16: Бог је љубав ..."}));
  control<QComboBox>("ComboBox1")->setCurrentIndex(2);  // by colour
  EXPECT_EQ(lines().mid(0, 2), (QStringList{"Isticanje (zuta): Јован 3,16", "Isticanje (ruzicasta): 1. Мојсијева 1,1"}));
  typeText(control("Edit5"), QStringLiteral("LJUBAV"));
  EXPECT_EQ(lines(), QStringList{"Beleska: Јован 3,16: Бог је љубав ..."});

  auto* list = control<QListView>("ListBox3");
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(control("Panel2")->isVisible());
  const QUrl shown = control<QTextBrowser>("WebBrowser1")->source();
  EXPECT_TRUE(shown.toLocalFile().endsWith("Biblija/43_JVN/43JVN003.htm")) << shown.toString().toStdString();
  EXPECT_EQ(shown.fragment(), "16");
}

TEST_F(NotesWindowTest, ADamagedDatabaseIsSetAsideAndSaidAtTheStart) {
  folder.write("beleske.sqlite", "no notes here");
  startWindow();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith(
      QStringLiteral("Datoteka beleski je bila ostecena. Sacuvana je kao %1.damaged-")
          .arg(QString::fromStdString(database().string()))))
      << messages.shown[0].text.toStdString();
  ASSERT_NE(form->notesStore(), nullptr);
  form->notesStore()->saveNote({1, 1, 1}, "nova");
  EXPECT_EQ(notes::NotesStore(database()).everything().notes.size(), 1u);
}

}  // namespace
}  // namespace biblija::testing
