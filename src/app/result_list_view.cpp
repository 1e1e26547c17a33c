#include "app/result_list_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "app/emphasised_line.h"
#include "controls/window_style.h"
#include "reader/match_emphasis.h"
#include "selection/result_lines.h"
#include "selection/result_model.h"

namespace biblija {
namespace {

constexpr int kDesignFontHeight = 12;

}  // namespace

QString fittedReferenceLine(const QString& line, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(line) <= room) return line;
  qsizetype blanks = 0;
  while (blanks < line.size() && line[blanks] == QLatin1Char(' ')) ++blanks;
  const QString name = line.mid(blanks);
  const int nameWidth = metrics.horizontalAdvance(name);
  if (nameWidth > room) return metrics.elidedText(name, Qt::ElideLeft, room);
  const qsizetype kept = qMin<qsizetype>(blanks, (room - nameWidth) / metrics.horizontalAdvance(QLatin1Char(' ')));
  return QString(kept, QLatin1Char(' ')) + name;
}

ListRowDelegate::ListRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  painter->save();
  if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  const QRect textRect = option.rect.adjusted(2, 0, 0, 0);
  QString text = index.data(Qt::DisplayRole).toString();
  if (index.data(BookRowRole).toInt() >= 0) text = fittedReferenceLine(text, QFontMetrics(option.font), textRect.width());
  drawEmphasisedLine(*painter, textRect, text,
                     index.data(MatchedPartsRole).value<QList<int>>(),
                     selected ? option.palette.color(group, QPalette::HighlightedText) : kMatchColour);
  painter->restore();
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QWidget* widget = option.widget;
    (widget ? widget->style() : QApplication::style())
        ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {1, rowHeight_};
}

ResultListView::ResultListView(QWidget* parent) : QListView(parent) {
  setFrameShape(QFrame::NoFrame);
  setFont(arialFont(kDesignFontHeight));
  setBaseColor(*this, kFieldBackground);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::ClickFocus);  // the Tab key passes the list by
  rows_ = new ListRowDelegate(kRowHeight, this);
  setItemDelegate(rows_);
}

void ResultListView::setTextSize(int percent) {
  textSize_ = percent;
  rowHeight_ = (kRowHeight * percent + 50) / 100;
  setFont(arialFont((kDesignFontHeight * percent + 50) / 100));
  rows_->setRowHeight(rowHeight_);
  doItemsLayout();
}

void ResultListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QListView::mousePressEvent(event);
}

void ResultListView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QListView::mouseReleaseEvent(event);
}

void ResultListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QListView::mouseDoubleClickEvent(event);
  emit listDoubleClicked();
}

void ResultListView::keyboardSearch(const QString& search) {
  if (search != QLatin1String(" ")) QListView::keyboardSearch(search);
}

void ResultListView::showNewRowsNow() {
  doItemsLayout();
  viewport()->repaint();
}

QModelIndex ResultListView::markedHit() const {
  for (int row = currentIndex().isValid() ? currentIndex().row() : 0; row < model()->rowCount(); ++row) {
    const QModelIndex line = model()->index(row, 0);
    if (line.data(BookRowRole).toInt() >= 0) return line;
    if (line.data(RawLineRole).toByteArray().isEmpty()) break;
  }
  return {};
}

QList<QByteArray> ResultListView::selectedLines() const { return selectedResultLines(*selectionModel()); }

}  // namespace biblija
