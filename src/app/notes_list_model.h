#pragma once
// The notes mode's list: every bookmark, highlight and note as one line, in
// the order the reader chose (by book, by folder or by colour). A model, so
// that the list view draws only the lines in sight, of 100,000 as of ten.
#include <vector>

#include <QAbstractListModel>

#include "notes/verse_notes.h"

namespace biblija {

enum class NotesOrder { ByBook, ByFolder, ByColour };

class NotesListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int VerseRole = Qt::UserRole + 1;  // the entry's VerseKey

  using QAbstractListModel::QAbstractListModel;

  void showEntries(const notes::NotesContent& content, NotesOrder order);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Line {
    notes::VerseKey verse;
    QString text;
  };
  std::vector<Line> lines_;
};

}  // namespace biblija
