#pragma once
// The bar above the reader's page that says where the reader is: the Bible
// read (with the one beside it, when a chapter is shown side by side with a
// second Bible), the book and the chapter. Each is a drop-down to go
// elsewhere: a book opens its first chapter, a chapter opens itself, a Bible
// becomes the one read.
#include <optional>
#include <vector>

#include <QWidget>

#include "builder/shelf.h"
#include "reader/verse_reference.h"

class QComboBox;
class QLabel;

namespace biblija {

class LocationBar : public QWidget {
  Q_OBJECT

 public:
  explicit LocationBar(QWidget* parent = nullptr);

  QComboBox* BibleBox;      // the Bibles of the shelf, the one read chosen
  QLabel* SecondBibleName;  // the Bible shown beside the page, when one is
  QComboBox* BookBox;       // the 66 books by their display names
  QComboBox* ChapterBox;    // the chapters of the book shown

  // The Bibles to choose from, the active one shown as chosen.
  void setBibles(const std::vector<builder::ShelfEntry>& bibles);
  // The book and chapter of the page shown (none: a page of no book, such as
  // the contents page), and the name of the Bible beside it (empty: none).
  void showPlace(const std::optional<ChapterPlace>& place, const QString& secondBible);

 signals:
  void chapterChosen(int row, int chapter);
  void bibleChosen(const QString& id, const QString& name);
  // The Bible drop-down is about to open: the shelf may have changed.
  void biblesWanted();

 private:
  void showChaptersOf(int row);

  int chaptersOfRow_ = -1;  // the book whose chapters ChapterBox lists
};

}  // namespace biblija
