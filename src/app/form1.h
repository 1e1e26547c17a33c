#pragma once
// The program's one window: the tool bar above three panels that share one
// area (the search, reader and information modes), the main menu and two
// context menus, and one handler per user command.
#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>

#include "app/left_out_forms.h"
#include "app/window_pronunciation_bridge.h"
#include "app/window_word_index.h"
#include "search/search_session.h"
#include "selection/result_file_saver.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace biblija {
class InfoPanel;
class NotesPanel;
class ReaderPanel;
class ReferenceBar;
class SearchPanel;
class ToolBar;
class ViewCommands;
class VerseNotesOverlay;
class WindowSearchSink;
namespace builder {
struct ShelfEntry;
}
}  // namespace biblija
namespace biblija::notes {
class NotesNumbering;
class NotesStore;
struct VerseKey;
struct VerseRange;
}

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the controls and runs FormCreate. When the start-up check fails
  // the window is closed before anyone works in it: see started().
  explicit TForm1(QWidget* parent = nullptr);

  // False when the start-up check failed; the program then ends.
  bool started() const { return started_; }

  // The working directory when the window was created; every file of the
  // program is found from it.
  const QString& programFolder() const { return ProgramFolder; }
  // LastQuery and CriteriaChanged.
  const biblija::SearchSession& searchSession() const { return Session; }
  // The movie the hidden player ShockwaveFlash2 holds: the idle movie.
  const QString& idleMovie() const { return ShockwaveFlash2Movie; }

  biblija::ToolBar* ToolBar1;
  biblija::SearchPanel* Panel1;  // SearchPanel
  biblija::ReaderPanel* Panel2;  // ReaderPanel
  biblija::InfoPanel* Panel3;    // InfoPanel
  biblija::NotesPanel* Panel6;   // NotesPanel, the notes mode
  QMenu* PopupMenu1;             // of the result list, the reader panel and the browser
  QMenu* PopupMenu2;             // of the book check list
  QMenu* Biblije1;               // the Bibles on the shelf, in the "Program" menu
  QMenu* Uporedo1;               // the second Bible beside the reader's, in "Prikaz" and the reader's menu
  QAction* SlobodnaPretraga1;    // the loose search in the "Program" menu, one with Panel1->CheckBox1
  QAction* SviOblici1;           // the forms search in the "Program" menu, one with Panel1->CheckBox2
  biblija::ViewCommands* Prikaz1;  // the "Prikaz" menu: text size, chapters, printing
  biblija::ReferenceBar* ReferenceBar1;  // the reference field that Ctrl+L opens

  // Program start and modes.
  void ShowMode(QWidget* panel);
  void LoadIdleMovie();
  void Pretrazivanje1Click();
  void ToolButton1Click();
  void ToolButton8Click();
  void Izlaz1Click();
  void ShockwaveFlash1Exit();

  // The search.
  void Button1Click();
  void Button8Click();
  // The loose search switched on or off, by the check box or the menu item.
  void CheckBox1Click(bool loose);
  // The forms search switched on or off, by the check box or the menu item.
  void CheckBox2Click(bool forms);
  // Opens the forms window of the last forms search; its choice searches again.
  void FormsButtonClick();

  // The library manager, which builds a new library in the program folder.
  void Biblioteka1Click();
  // Opens the library manager when the program folder holds no library yet.
  void offerLibraryWhenMissing();
  // A new library is in place: the next search searches, the reader starts
  // from the new contents page, and the book list's hit counts are cleared.
  void LibraryReplaced();
  // The "Biblije" menu under "Program": the Bibles on the shelf, the one in
  // use checked; choosing one makes it the library, as a new one.
  void fillBibleMenu();
  void useBible(const QString& id, const QString& name);
  // The title names the Bible in use.
  void showActiveBible();
  // The "Uporedo sa" menu: none or a Bible of the shelf other than the active
  // one, shown beside it in the reader from then on, also in later runs.
  void fillSecondBibleMenu();
  void chooseSecondBible(const std::optional<biblija::builder::ShelfEntry>& entry);
  // Gives the browser the chosen second Bible, and the location bar the
  // Bibles' names, as the shelf has them now.
  void showSecondBible();
  // The location bar: the shelf's Bibles, and where the page shown is (the
  // browser tells the page as it shows it, before source() names it).
  void showBibleNames();
  void showLocation(const QUrl& page);

  // Reader navigation. F2 opens the result list's current hit, or without
  // one shows the reader as its tool button does.
  void Citanje1Click();
  void ToolButton2Click();
  void Button9Click();
  void PrikaziuSvetomPismu1Click();
  void Prikazi1Click();
  void ListBox1DblClick();
  // Opens a chapter in the reader, marking the verses an anchor lists
  // ("16-18,20"); without one, unmarked.
  void openChapter(int row, int chapter, const QString& verses = {});
  // Goes to the verses a typed reference names: the reader for one chapter,
  // the result list for more; a reference that cannot be gone to says why.
  void GoToReference(const QString& text);

  // Book selection.
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Button3Click();
  void CheckListBox1Click();
  void CheckListBox1ClickCheck();

  // Result export.
  void Button6Click();
  void Button7Click();
  void Iskopiraj1Click();

  // Bookmarks, highlights and notes of the verses a command is about: the
  // reader's chosen verses, or the result list's current hit.
  QMenu* Beleske1;  // their commands, in the context menus
  void BookmarkVerse();
  void HighlightVerse(int colour);  // 1 to 5; 0 removes the highlight
  void EditNote();
  // Chooses a dated copy of the notes and takes it back.
  void RestoreNotesCopy();
  // The notes mode: every entry listed, its filter and order; opening one.
  void ToolButton3Click();
  void fillNotesList();
  // Opens the verse of the Bible read that a key stands for.
  void openNoteVerse(const biblija::notes::VerseKey& key);
  // The notes database; none when it could not be opened.
  biblija::notes::NotesStore* notesStore() const { return Notes.get(); }

  // The result list's letters changed size: its lines are wrapped anew to
  // its new number of characters per line, the current hit kept in view.
  void RewrapResults();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormResize();
  // Opens the hit of the result list's current line in the reader; false
  // when that line belongs to no hit.
  bool OpenHit();
  // Key handlers; true when they consumed the key.
  bool Edit1KeyPress(const QKeyEvent& key);
  // Says in the status line, after an exact search without hits, how many
  // verses the loose search finds, when it finds any.
  void suggestLooseSearch(const std::filesystem::path& library);
  bool ListBox1KeyPress(const QKeyEvent& key);
  // The parts of a query made from the library and the reader's choices:
  // the loose rule's bridge, the forms search's index and left-out forms.
  void completeQuery(biblija::Query& query, const std::filesystem::path& library);
  // A forms search waits while the library's word index is read or made.
  void waitForWordIndex(const std::filesystem::path& library);
  void bindFormsSearch();
  // Another library is in place: its own index is read or made for the next forms search.
  void forgetWordIndex();
  // A forms search met pages changed since the index was made: its hits go,
  // and it runs again once the index is made anew.
  void searchWithNewWordIndex(const std::filesystem::path& library, biblija::WindowSearchSink& sink);

  // Where each command is bound: menu items, tool buttons, context menus.
  void bindMainMenu();
  void bindToolButtons();
  void bindContextMenus();
  void bindControls();
  void bindReferenceBar();
  void bindLocationBar();
  // Says in the status line and the reference bar why a reference was not gone to.
  void sayWhyNotFound(const QString& reason);
  // Takes that reason from the status line once the reader has gone elsewhere.
  void withdrawReferenceError();

  void placeOnScreen();
  // Follows changes of the shelf made elsewhere, as by the command line:
  // another library in place, or a Bible renamed.
  void watchShelf();

  void openNotes();
  void bindNotes();
  // The verses of the Bible read that a command is about, in its numbering.
  std::optional<biblija::notes::VerseRange> notesTarget() const;
  // How the verses of the Bible read meet the notes' keys.
  biblija::notes::NotesNumbering notesNumbering() const;
  // Runs a change of the notes; a failure is said and the change is not made.
  bool changeNotes(const std::function<void(biblija::notes::NotesStore&)>& change);
  // Opens the note of a verse of the Bible read.
  void editNoteOf(const biblija::notes::VerseKey& verse);

  QString ProgramFolder;
  QString ShockwaveFlash2Movie;
  QString ShownLibrary;  // where "Biblija" led when the title last named its Bible
  biblija::SearchSession Session;
  biblija::WindowPronunciationBridge Pronunciations;
  biblija::WindowWordIndex WordIndexes;
  biblija::LeftOutForms LeftOut;
  bool SearchWaitsForIndex = false;  // runs once the index is at hand
  biblija::ResultFileSaver SaveDialog1;  // remembers the file last chosen
  std::shared_ptr<biblija::notes::NotesStore> Notes;
  biblija::VerseNotesOverlay* NotesOverlay = nullptr;
  bool ReaderLoaded = false;
  QString ReferenceError;  // the reason sayWhyNotFound gave last, while the status line may show it
  bool started_ = false;
};
