#pragma once
// The notes mode's list: every bookmark, highlight and note as one line, in
// the order the reader chose (by book, by folder or by colour). A model, so
// that the list view draws only the lines in sight, of 100,000 as of ten: the
// entries are put in order by numbers alone, and a line's text is made when
// the view asks for it.
#include <cstdint>
#include <vector>

#include <QAbstractListModel>

#include "notes/verse_notes.h"

namespace biblija {

enum class NotesOrder { ByBook, ByFolder, ByColour };

class NotesListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int VerseRole = Qt::UserRole + 1;  // the entry's VerseKey

  enum class Kind : std::uint8_t { Bookmark, Highlight, Note };
  struct Line {
    Kind kind;
    std::uint32_t index;  // in the content's list of its kind
  };
  // Entries in the order asked, their lines' text not made yet.
  struct Sorted {
    notes::NotesContent content;
    std::vector<Line> lines;
  };

  using QAbstractListModel::QAbstractListModel;

  // content as the store gives it: bookmarks by folder, the rest by verse.
  // Touches no model, so that another thread may sort.
  static Sorted sorted(notes::NotesContent content, NotesOrder order);
  void show(Sorted entries);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QString textOf(const Line& line) const;
  const notes::VerseKey& verseOf(const Line& line) const;

  Sorted entries_;
};

}  // namespace biblija
