#pragma once
// The editor of a verse's note: its text, when it was written and last
// changed, and the reason a save failed, shown under the text, which stays
// in the editor until it is saved or the reader gives it up.
#include <functional>

#include <QDialog>

#include "notes/verse_notes.h"

class QLabel;
class QPlainTextEdit;

namespace biblija {

class NoteEditor : public QDialog {
  Q_OBJECT

 public:
  // save(text) keeps the text and returns an empty string, or says why it could not.
  using Save = std::function<QString(const QString& text)>;
  NoteEditor(QWidget* parent, const QString& reference, const std::optional<notes::Note>& note, Save save);

  QPlainTextEdit* Memo3;  // the note's text
  QLabel* Label9;         // why the last save failed

 private:
  void saveNote();
  Save save_;
};

}  // namespace biblija
