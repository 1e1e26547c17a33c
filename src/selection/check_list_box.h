#pragma once
// The book check list: one row per book of the catalogue, each with a check
// box and the book's name. The list tells apart the two things a user does to
// it: making a row current (a click on a row, a keyboard move) and the list's
// own toggle of a check (a press in the check-box cell, the space key).
#include <QListWidget>

#include "library/catalogue.h"

class QMenu;

namespace biblija {

class CheckListBox : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 14;

  // Holds the 66 books in catalogue order, none checked and none current.
  explicit CheckListBox(QWidget* parent = nullptr);

  bool isChecked(int row) const;
  // Repaints only when the state changes.
  void setChecked(int row, bool checked);
  BookChecks checks() const;

  // The number of hits of each book after a search, shown at the right of its
  // row (nothing for none); all zero hides them.
  void setHitCounts(const std::array<int, kBookCount>& hits);
  int hitCount(int row) const;
  // The data role of a row's hit count (int).
  static constexpr int HitCountRole = Qt::UserRole + 1;

  // Makes a row current from the program and scrolls it into view. This is no
  // user action, so no notification comes from it.
  void makeRowCurrent(int row);

  // Cuts the height down to a whole number of rows, so no partial row shows.
  void cutHeightToWholeRows();

  // The menu that a right click opens; the current row stays as it is.
  void setPopupMenu(QMenu* menu);

  // Width of the cell at each row's left edge that holds the check box.
  int checkCellWidth() const;

 signals:
  // The user made a row current: once per primary click on a row, at the
  // release, also when that row was current already; once per keyboard move.
  void rowSelectedByUser();
  // The list flipped the current row's check by itself.
  void checkToggledByList();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void toggleByList(int row);

  QMenu* popupMenu_ = nullptr;
  bool primaryPressOnRow_ = false;
};

}  // namespace biblija
