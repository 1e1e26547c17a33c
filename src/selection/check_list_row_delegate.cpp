#include "selection/check_list_row_delegate.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <qdrawutil.h>

#include "selection/check_list_box.h"

namespace biblija {
namespace {

constexpr int kNameIndent = 2;
constexpr int kCountGap = 4;  // between a hit count and the row's right end
const QColor kCountColour(0x90, 0x90, 0x90);

// A check mark of the classic kind: seven columns, each three pixels tall,
// falling to the third column and rising to the right.
constexpr int kTickWidth = 7;
constexpr int kTickHeight = 7;
constexpr int kTickColumnTops[kTickWidth] = {2, 3, 4, 3, 2, 1, 0};

void drawTick(QPainter* painter, const QRect& face, const QColor& colour) {
  const int left = face.left() + (face.width() - kTickWidth) / 2;
  const int top = face.top() + (face.height() - kTickHeight) / 2;
  for (int column = 0; column < kTickWidth; ++column)
    painter->fillRect(left + column, top + kTickColumnTops[column], 1, 3, colour);
}

// Alternate pixels along the edges, as a platform focus frame is drawn.
void drawDottedFrame(QPainter* painter, const QRect& frame, const QColor& colour) {
  for (int x = frame.left(); x <= frame.right(); x += 2) {
    painter->fillRect(x, frame.top(), 1, 1, colour);
    painter->fillRect(x, frame.bottom(), 1, 1, colour);
  }
  for (int y = frame.top(); y <= frame.bottom(); y += 2) {
    painter->fillRect(frame.left(), y, 1, 1, colour);
    painter->fillRect(frame.right(), y, 1, 1, colour);
  }
}

}  // namespace

CheckListRowDelegate::CheckListRowDelegate(int rowHeight, QObject* parent)
    : QAbstractItemDelegate(parent), rowHeight_(rowHeight) {}

int CheckListRowDelegate::checkCellWidth(const QWidget* list) {
  return list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 2;
}

QRect CheckListRowDelegate::checkBoxRect(const QWidget* list, const QRect& row) const {
  const int platformSide = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
  const int side = std::min(platformSide, rowHeight_ - 1);
  const int cellWidth = checkCellWidth(list);
  return QRect(row.left() + (cellWidth - side) / 2, row.top() + (row.height() - side) / 2, side,
               side);
}

void CheckListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const QWidget* list = option.widget;
  const QPalette& palette = option.palette;
  const QRect row = option.rect;
  const QRect nameArea = row.adjusted(checkCellWidth(list), 0, 0, 0);

  painter->save();
  painter->fillRect(row.left(), row.top(), checkCellWidth(list), row.height(), palette.base());

  // Raised bevel: light outer and midlight inner edges at the top left,
  // shadow outer and dark inner edges at the bottom right, a white face.
  const QRect box = checkBoxRect(list, row);
  const QBrush face(Qt::white);
  qDrawWinPanel(painter, box, palette, false, &face);
  if (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked)
    drawTick(painter, box.adjusted(2, 2, -2, -2), palette.color(QPalette::Text));

  const bool selected = option.state & QStyle::State_Selected;
  painter->fillRect(nameArea, selected ? palette.highlight() : palette.base());
  const QColor textColour = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  painter->setFont(option.font);
  painter->setPen(textColour);
  QRect nameText = nameArea.adjusted(kNameIndent, 0, 0, 0);
  if (const int hits = index.data(CheckListBox::HitCountRole).toInt(); hits > 0) {
    const QString count = QString::number(hits);
    // The name gives way to the count, a gap apart, however narrow the row.
    nameText.setRight(nameArea.right() - kCountGap - painter->fontMetrics().horizontalAdvance(count) - kCountGap);
    painter->setPen(selected ? textColour : kCountColour);
    painter->drawText(nameArea.adjusted(0, 0, -kCountGap, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                      count);
    painter->setPen(textColour);
  }
  const QString name = index.data(Qt::DisplayRole).toString();
  painter->drawText(nameText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    painter->fontMetrics().elidedText(name, Qt::ElideRight, std::max(nameText.width(), 0)));
  if (option.state & QStyle::State_HasFocus) drawDottedFrame(painter, nameArea, textColour);
  painter->restore();
}

QSize CheckListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  // The list stretches each row to its full width; this is the least it needs.
  const int nameWidth = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
  return QSize(checkCellWidth(option.widget) + kNameIndent + nameWidth, rowHeight_);
}

}  // namespace biblija
