#pragma once
// Draws one row of the book check list: a raised three-dimensional check box
// centred in a cell at the row's left edge, then the name like a list row
// (highlight colours when selected, a dotted focus frame on the current row
// while the list has the focus), and the book's hit count, if any, in grey at
// the row's right end; a name too long for the space left ends in "…".
#include <QAbstractItemDelegate>

namespace biblija {

class CheckListRowDelegate : public QAbstractItemDelegate {
 public:
  CheckListRowDelegate(int rowHeight, QObject* parent);

  // As wide as the platform's check box plus 2 pixels.
  static int checkCellWidth(const QWidget* list);
  // The check box of a row: the platform's size, kept one pixel shorter than
  // the row so that neighbouring boxes do not touch; centred in the cell.
  QRect checkBoxRect(const QWidget* list, const QRect& row) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int rowHeight_;
};

}  // namespace biblija
