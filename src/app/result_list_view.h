#pragma once
// The result list ListBox1: 15-pixel rows at the design text size, each line's text as a single
// line 2 pixels from the row's left edge, extended multi-selection, and no
// stop for the Tab key.
#include <QListView>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace biblija {

// A reference line as a row of `room` pixels shows it: as it is when it fits;
// otherwise its leading blanks give way, as many as needed, and when the
// name is still too long its beginning does, so that the chapter and verse
// stay in view ("…по Јовану, глава 3, 16.").
QString fittedReferenceLine(const QString& line, const QFontMetrics& metrics, int room);

// Draws one line of a list row as the window's lists do: plain text, no
// access-key processing, highlight colours when selected, a focus frame on
// the row with the keyboard focus; a reference line fitted to the row.
class ListRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  ListRowDelegate(int rowHeight, QObject* parent);
  void setRowHeight(int rowHeight) { rowHeight_ = rowHeight; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int rowHeight_;
};

class ResultListView : public QListView {
  Q_OBJECT

 public:
  // At the design text size: rows of 15 pixels, and characters of the
  // list's font taken as 7 pixels wide.
  static constexpr int kRowHeight = 15;
  static constexpr int kCharacterWidth = 7;

  explicit ResultListView(QWidget* parent = nullptr);

  // Shows the rows added since the last call at once, without waiting for
  // the event loop (the search runs without returning to it).
  void showNewRowsNow();

  // The text size in percent of the design size: the font, the rows and the
  // width of a character grow with it.
  void setTextSize(int percent);
  int textSize() const { return textSize_; }
  int rowHeight() const { return rowHeight_; }

  // How many characters a line of the list holds: the width search results wrap at.
  int charactersPerLine() const { return width() * 100 / (kCharacterWidth * textSize_); }
  bool isEmpty() const { return model()->rowCount() == 0; }
  // The reference line of the hit whose line holds the list's focus mark (a
  // list never moved in has it on its first line): that line itself, or the
  // one that ends the hit's verse text. Invalid for the empty line between
  // hits and for an empty list.
  QModelIndex markedHit() const;
  // The selected result lines, in list order.
  QList<QByteArray> selectedLines() const;

  // A blank starts nearly every line, so a search for one (the Space key)
  // would move the current line on every press: it finds nothing.
  void keyboardSearch(const QString& search) override;

 signals:
  // A double-click with the primary button anywhere in the list, on a row
  // or below the last one.
  void listDoubleClicked();

 protected:
  // Only the primary button selects and double-clicks: a right click opens
  // the context menu for the lines selected before.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ListRowDelegate* rows_;
  int textSize_ = 100;
  int rowHeight_ = kRowHeight;
};

}  // namespace biblija
