#pragma once
// The notes panel Panel6 (the notes mode): a filter field that searches the
// notes' text by the loose rule, the order of the list, and the list of
// every bookmark, highlight and note; a double-click or Enter on a line
// opens its verse. While there is no entry at all, a hint in the list's
// place says how to make one.
#include "app/bevel_panel.h"
#include "notes/verse_notes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;

namespace biblija {

class NotesListModel;
enum class NotesOrder;

class NotesPanel : public BevelPanel {
  Q_OBJECT

 public:
  explicit NotesPanel(QWidget* parent = nullptr);

  QLineEdit* Edit5;      // the filter
  QComboBox* ComboBox1;  // the order: by book, folder or colour
  QListView* ListBox3;   // the entries
  QLabel* Label11;       // the hint in the list's place while there is no entry

  void showEntries(notes::NotesContent content);
  NotesOrder order() const;
  void layOut();

 signals:
  // The filter's text or the order changed: the list is to be filled anew.
  void entriesAsked();
  void verseOpened(notes::VerseKey verse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openCurrent();
  NotesListModel* model_;
};

}  // namespace biblija
