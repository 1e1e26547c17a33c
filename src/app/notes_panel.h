#pragma once
// The notes panel Panel6 (the notes mode): a filter field that searches the
// notes' text by the loose rule, the order of the list, and the list of
// every bookmark, highlight and note; a double-click or Enter on a line
// opens its verse. While there is no entry at all, a hint in the list's
// place says how to make one. The entries are read and put in order on a
// thread of their own, so that many of them never hold up the window.
#include <filesystem>
#include <optional>

#include "app/bevel_panel.h"
#include "app/notes_list_model.h"
#include "library_manager/background_work.h"
#include "notes/verse_notes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;

namespace biblija {

class NotesPanel : public BevelPanel {
  Q_OBJECT

 public:
  explicit NotesPanel(QWidget* parent = nullptr);

  QLineEdit* Edit5;      // the filter
  QComboBox* ComboBox1;  // the order: by book, folder or colour
  QListView* ListBox3;   // the entries
  QLabel* Label11;       // the hint in the list's place while there is no entry

  // Reads the entries of the notes database, as the filter and the order
  // ask, and shows them once read; asked again meanwhile, it reads anew
  // when the reading under way ends, and shows only the last.
  void readEntries(std::filesystem::path database);
  bool reading() const { return reading_.running() || asked_.has_value(); }
  // Shows no entry, as for notes that could not be opened.
  void clearEntries();
  NotesOrder order() const;
  void layOut();

 signals:
  // The filter's text or the order changed: the list is to be filled anew.
  void entriesAsked();
  void verseOpened(notes::VerseKey verse);
  // The entries could not be read: why, in Serbian.
  void entriesNotRead(const QString& reason);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openCurrent();
  void readAsked();
  // unfiltered: the entries are all there are, none of them left out by the filter.
  void showEntries(NotesListModel::Sorted entries, bool unfiltered);
  NotesListModel* model_;
  BackgroundWork reading_;
  std::optional<std::filesystem::path> asked_;  // the database of a reading asked for and not begun
};

}  // namespace biblija
