// The reader's bookmarks, highlights and notes: the database opened at the
// start, the commands of the context menus and Ctrl+D, and the note editor.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/note_editor.h"
#include "app/notes_copies_dialog.h"
#include "app/notes_messages.h"
#include "app/notes_panel.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "app/versification_mappings.h"
#include "library/versification_file.h"
#include "notes/notes_location.h"
#include "notes/notes_numbering.h"
#include "notes/notes_store.h"
#include "reader/chapter_address.h"
#include "reader/verse_notes_overlay.h"
#include "reader/verse_reference.h"
#include "reader/web_browser.h"
#include "selection/result_model.h"

using namespace biblija;

namespace {

// The folder a bookmark goes to when the reader names none.
const std::string kBookmarkFolder = "Obelezivaci";

// The program folder, where the shelf's settings lie too, unless it is an
// installed one, into which nothing is written.
std::filesystem::path notesFile(const QString& programFolder) {
  if (isInstalledProgramFolder(programFolder, QCoreApplication::applicationDirPath()))
    return notes::defaultNotesDatabase();
  return std::filesystem::path(programFolder.toStdString()) / notes::kNotesFileName;
}

// Says so when the notes could not be opened.
bool saidNotOpen(QWidget* window, const notes::NotesStore* store) {
  // True means the message has been shown and the caller must stop; past this check the store may
  // be dereferenced.
  if (store) return false;
  showErrorMessage(window, QStringLiteral("Beleske nisu otvorene"));
  return true;
}

// Books count from 1 in a verse key but from 0 as a row, so book 1 becomes row 0. The verse is
// passed as both ends of the range, since a key names a single verse.
QString referenceOf(const notes::VerseKey& verse) {
  return verseReference({verse.book - 1, verse.chapter}, verse.verse, verse.verse);
}

}  // namespace

// If the store cannot be opened, the exception comes before the assignment and Notes is not set.
// The window still works: the overlay is made all the same, and its callback checks Notes at each
// call and returns empty marks without it.
void TForm1::openNotes() {
  try {
    Notes = std::make_shared<notes::NotesStore>(notesFile(ProgramFolder));
    if (const auto& aside = Notes->setAside())
      showErrorMessage(this, damagedNotesSetAside(*aside, notes::dailyCopyFolder(Notes->file())));
  } catch (const notes::NotesError& error) {
    showErrorMessage(this, notesProblem(error));
  }
  NotesOverlay = new VerseNotesOverlay(Panel2->WebBrowser1, [this](int book, int chapter) {
    return Notes ? notesNumbering().marksOf(*Notes, book, chapter) : notes::ChapterMarks{};
  });
  connect(NotesOverlay, &VerseNotesOverlay::noteClicked, this, &TForm1::editNoteOf);
}

// Called from bindContextMenus, which then hangs Beleske1 into two menus. The commands take no
// verse; each finds its own through notesTarget.
void TForm1::bindNotes() {
  Beleske1 = new QMenu(QStringLiteral("Beleske"), this);
  Beleske1->setObjectName(QStringLiteral("Beleske1"));
  QAction* bookmark = Beleske1->addAction(QStringLiteral("Obelezi stih"), this, &TForm1::BookmarkVerse);
  bookmark->setObjectName(QStringLiteral("ObeleziStih1"));
  bookmark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  bookmark->setShortcutContext(Qt::WindowShortcut);
  addAction(bookmark);  // Ctrl+D in every mode, the menu closed
  QMenu* highlight = Beleske1->addMenu(QStringLiteral("Istakni"));
  // Colours count from 1 and the two tables from 0, so colour 1 takes entry 0. The value 0 is kept
  // free for HighlightVerse, where it means removal.
  for (int colour = 1; colour <= notes::kHighlightColours; ++colour) {
    QPixmap swatch(12, 12);
    swatch.fill(VerseNotesOverlay::kHighlightColours[std::size_t(colour - 1)]);
    QAction* item = highlight->addAction(QIcon(swatch), QString::fromLatin1(VerseNotesOverlay::kHighlightColourNames[std::size_t(colour - 1)]), this,
                                         [this, colour] { HighlightVerse(colour); });
    item->setObjectName(QStringLiteral("Istakni%1").arg(colour));
  }
  QAction* plain = highlight->addAction(QStringLiteral("Ukloni isticanje"), this, [this] { HighlightVerse(0); });
  plain->setObjectName(QStringLiteral("UkloniIsticanje1"));
  QAction* note = Beleske1->addAction(QStringLiteral("Beleska..."), this, &TForm1::EditNote);
  note->setObjectName(QStringLiteral("Beleska1"));
  Beleske1->addSeparator();
  Beleske1->addAction(QStringLiteral("Vrati kopiju beleski..."), this, &TForm1::RestoreNotesCopy)
      ->setObjectName(QStringLiteral("VratiKopiju1"));
  connect(Panel6, &NotesPanel::entriesAsked, this, &TForm1::fillNotesList);
  connect(Panel6, &NotesPanel::verseOpened, this, &TForm1::openNoteVerse);
  connect(Panel6, &NotesPanel::entriesNotRead, this, [this](const QString& reason) { showErrorMessage(this, reason); });
}

// Translates between the verse numbers of the library being read and those of the catalogue, under
// which notes are stored. It is made anew for each use, so the window holds no numbering that
// would have to be replaced along with the library.
notes::NotesNumbering TForm1::notesNumbering() const {
  return notes::NotesNumbering(mappingsBetween(libraryVersification(libraryOfRun(ProgramFolder)),
                                               std::string(kCatalogueVersification)));
}

// The result is in the library's numbering; callers must pass it through notesNumbering before
// they touch the store. The visible reader decides first, and otherwise the current hit of the
// result list. Nothing chosen, or an address that names no verse, gives nullopt, on which the
// commands quietly do nothing.
std::optional<notes::VerseRange> TForm1::notesTarget() const {
  if (Panel2->isVisible()) return NotesOverlay->chosenVerses();
  const ResultListView& list = *Panel1->ListBox1;
  const QModelIndex hit = list.markedHit();  // the hit of the current line, whichever of its lines
  if (!hit.isValid()) return std::nullopt;
  const std::optional<QString> address = hitAddress(ProgramFolder, hit.data(RawLineRole).toByteArray());
  if (!address) return std::nullopt;
  // The part before the last '#' is the chapter's page and the part after it the verse, so an
  // ending of "#16" gives 16. Without a '#' the index is -1, mid(0) is the whole address, toInt()
  // makes 0 of it, and the check below refuses it.
  const int hash = address->lastIndexOf('#');
  const std::optional<ChapterPlace> place = chapterOfPage(address->left(hash));
  const int verse = address->mid(hash + 1).toInt();
  if (!place || verse <= 0) return std::nullopt;
  return notes::VerseRange{{place->row + 1, place->chapter, verse}, verse};
}

// The common path for bookmarks and highlights: it checks that the store is open, turns a
// NotesError into a message, and redraws the reader's marks after a success. The change runs
// before this returns, so callers may capture their locals by reference.
bool TForm1::changeNotes(const std::function<void(notes::NotesStore&)>& change) {
  if (saidNotOpen(this, Notes.get())) return false;
  try {
    change(*Notes);
  } catch (const notes::NotesError& error) {
    showErrorMessage(this, notesProblem(error));
    return false;
  }
  if (Panel2->isVisible()) NotesOverlay->refresh();
  return true;
}

void TForm1::BookmarkVerse() {
  const std::optional<notes::VerseRange> verses = notesTarget();
  if (!verses) return;
  // One range of the library can fall into several spans of the catalogue's numbering, and each
  // span gets its own bookmark.
  changeNotes([&](notes::NotesStore& store) {
    for (const notes::VerseRange& keys : notesNumbering().keySpansOf(*verses))
      store.addBookmark(kBookmarkFolder, keys.first, keys.lastVerse);
  });
}

void TForm1::HighlightVerse(int colour) {
  const std::optional<notes::VerseRange> verses = notesTarget();
  if (!verses) return;
  const notes::NotesNumbering numbering = notesNumbering();
  changeNotes([&](notes::NotesStore& store) {
    // A range lies within one chapter, so only the verse number advances: 3 to 5 handles 3, 4 and
    // 5, each under all its catalogue keys.
    for (int verse = verses->first.verse; verse <= verses->lastVerse; ++verse)
      for (const notes::VerseKey& key : numbering.keysOf({verses->first.book, verses->first.chapter, verse})) {
        if (colour == 0)
          store.removeHighlight(key);
        else
          store.setHighlight(key, colour);
      }
  });
}

void TForm1::EditNote() {
  if (const std::optional<notes::VerseRange> verses = notesTarget()) editNoteOf(verses->first);
}

// Takes a verse in the library's numbering, from the menu command or from a click on a note's
// mark. The editor's title keeps that numbering, while the text is saved under a catalogue key.
void TForm1::editNoteOf(const notes::VerseKey& verse) {
  if (saidNotOpen(this, Notes.get())) return;
  // A verse the catalogue splits has the note of the first of its keys that
  // has one; a new note goes to the first.
  const std::vector<notes::VerseKey> keys = notesNumbering().keysOf(verse);
  if (keys.empty()) return;
  notes::VerseKey key = keys.front();
  std::optional<notes::Note> shown;
  // The test of shown keeps the first note found. If a verse has two keys and only the second has
  // a note, that note is shown and key moves to the second, so saving changes it instead of adding
  // another under the first.
  for (const notes::VerseKey& each : keys)
    for (const notes::Note& note : Notes->chapter(each.book, each.chapter).notes)
      if (note.verse == each && !shown) {
        shown = note;
        key = each;
      }
  // An empty string reports success, any other text is the problem. Capturing key by reference is
  // sound because exec() below returns before key goes out of scope.
  NoteEditor editor(this, referenceOf(verse), shown, [&](const QString& text) {
    try {
      Notes->saveNote(key, text.toStdString());
    } catch (const notes::NotesError& error) {
      return notesProblem(error);
    }
    return QString();
  });
  if (editor.exec() == QDialog::Accepted && Panel2->isVisible()) NotesOverlay->refresh();
}

void TForm1::RestoreNotesCopy() {
  if (saidNotOpen(this, Notes.get())) return;
  NotesCopiesDialog dialog(this, Notes->datedCopies(), [this](const std::filesystem::path& copy) {
    try {
      Notes->restore(copy);
    } catch (const notes::NotesError& error) {
      return restoreProblem(error);
    }
    return QString();
  });
  if (dialog.exec() != QDialog::Accepted) return;
  if (Panel2->isVisible()) NotesOverlay->refresh();
  // A hidden list needs no refill, since ToolButton3Click reads it again whenever it shows the
  // panel.
  if (Panel6->isVisible()) fillNotesList();
}

void TForm1::ToolButton3Click() {
  LoadIdleMovie();
  ShowMode(Panel6);
  fillNotesList();
  Panel6->Edit5->setFocus();
}

// The panel is given the path of the database, not the store. Without an open store the list is
// emptied.
void TForm1::fillNotesList() {
  if (Notes)
    Panel6->readEntries(Notes->file());
  else
    Panel6->clearEntries();
}

// Goes the opposite way to the commands above, from a catalogue key to the library's verses, and
// opens the first of them. A key with no counterpart is tried with its own numbers.
void TForm1::openNoteVerse(const notes::VerseKey& key) {
  const std::vector<notes::VerseKey> verses = notesNumbering().versesOf(key);
  const notes::VerseKey verse = verses.empty() ? key : verses.front();
  // The address wants three digits: chapter 7 becomes "007", while 119 stays as it is.
  const std::string chapter = QStringLiteral("%1").arg(verse.chapter, 3, 10, QLatin1Char('0')).toStdString();
  Panel2->WebBrowser1->Navigate(chapterAddress(ProgramFolder, verse.book - 1, chapter, std::to_string(verse.verse)));
  ShowMode(Panel2);
  ReaderLoaded = true;
}
