#include "selection/check_list_box.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "controls/window_style.h"
#include "library/catalogue.h"
#include "selection/check_list_row_delegate.h"

namespace biblija {
namespace {

Qt::CheckState checkState(bool checked) { return checked ? Qt::Checked : Qt::Unchecked; }

}  // namespace

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setUniformItemSizes(true);
  setItemDelegate(new CheckListRowDelegate(kRowHeight, this));

  setFont(arialFont(12));
  setBaseColor(*this, kFieldBackground);

  for (int row = 0; row < kBookCount; ++row) {
    auto* item = new QListWidgetItem(QString::fromStdString(displayNameUtf8(row)), this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
}

bool CheckListBox::isChecked(int row) const { return item(row)->checkState() == Qt::Checked; }

void CheckListBox::setChecked(int row, bool checked) {
  if (isChecked(row) != checked) item(row)->setCheckState(checkState(checked));
}

BookChecks CheckListBox::checks() const {
  BookChecks result{};
  for (int row = 0; row < kBookCount; ++row) result[row] = isChecked(row);
  return result;
}

void CheckListBox::setHitCounts(const std::array<int, kBookCount>& hits) {
  for (int row = 0; row < kBookCount; ++row)
    if (hitCount(row) != hits[std::size_t(row)]) item(row)->setData(HitCountRole, hits[std::size_t(row)]);
}

int CheckListBox::hitCount(int row) const { return item(row)->data(HitCountRole).toInt(); }

void CheckListBox::makeRowCurrent(int row) {
  setCurrentRow(row);
  scrollToItem(item(row));
}

void CheckListBox::cutHeightToWholeRows() { resize(width(), height() / kRowHeight * kRowHeight); }

void CheckListBox::setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

int CheckListBox::checkCellWidth() const { return CheckListRowDelegate::checkCellWidth(this); }

void CheckListBox::toggleByList(int row) {
  setChecked(row, !isChecked(row));
  emit checkToggledByList();
}

void CheckListBox::mousePressEvent(QMouseEvent* event) {
  primaryPressOnRow_ = false;
  // Other buttons leave the current row alone: a right click only opens the
  // menu, which then acts on the row the user chose before.
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  if (!index.isValid()) return;
  primaryPressOnRow_ = true;
  setCurrentRow(index.row());
  if (at.x() < checkCellWidth()) toggleByList(index.row());
}

void CheckListBox::mouseMoveEvent(QMouseEvent*) {
  // The current row follows presses only, not a drag.
}

void CheckListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !primaryPressOnRow_) return;
  primaryPressOnRow_ = false;
  emit rowSelectedByUser();
}

void CheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click arrives as this event; it counts as
  // a press of its own, so a double-click is two clicks.
  mousePressEvent(event);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    if (currentRow() >= 0) toggleByList(currentRow());
    return;
  }
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before) emit rowSelectedByUser();
}

void CheckListBox::focusInEvent(QFocusEvent* event) {
  // Skips the item view's habit of making the first row current when the
  // focus comes from elsewhere than the mouse: only the user picks a row.
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void CheckListBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) {
    event->ignore();
    return;
  }
  popupMenu_->popup(event->globalPos());
}

}  // namespace biblija
