#pragma once
// The dated copies of the notes, one of which the reader restores: each with
// its date, what it is and how many entries it holds, newest first, and the
// reason a restore failed, shown under the list.
#include <filesystem>
#include <functional>
#include <vector>

#include <QDialog>

#include "notes/notes_store.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace biblija {

class NotesCopiesDialog : public QDialog {
  Q_OBJECT

 public:
  // restore(copy) takes the copy back and returns an empty string, or says why it could not.
  using Restore = std::function<QString(const std::filesystem::path& copy)>;
  NotesCopiesDialog(QWidget* parent, std::vector<notes::DatedCopy> copies, Restore restore);

  QListWidget* ListBox4;  // the copies
  QLabel* Label10;        // why the last restore failed
  QPushButton* Vrati1;

 private:
  void restoreChosen();
  std::vector<notes::DatedCopy> copies_;
  Restore restore_;
};

// A copy's line in the list: "16.01.2027. - dnevna kopija - 12 unosa".
QString datedCopyLine(const notes::DatedCopy& copy);

}  // namespace biblija
