#pragma once
// The reader's browser (WebBrowser1): shows the library's pages, found without
// regard to letter case and decoded by their charset, scrolled to the anchor
// of the address with that verse marked (or the verses an anchor such as
// "16-18,20" lists), follows the links between them and
// goes back and forward through them (Alt+Left, Alt+Right, the mouse's side
// buttons), shows a second Bible's verses beside a chapter's, steps to the chapter before and after, shows its text larger or
// smaller, and copies selected verses with their reference.
#include <optional>

#include <QPointer>
#include <QTextBrowser>
#include <QTextTable>

#include "library/side_by_side_page.h"
#include "reader/chapter_links.h"
#include "search/query.h"

class QMenu;

namespace biblija {

class WebBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  // The background of the verse that an address with an anchor opens.
  static inline const QColor kVerseMarkColour{0xFC, 0xF0, 0xC4};

  explicit WebBrowser(QWidget* parent = nullptr);

  // Shows the page of an absolute local path, with an optional "#" and anchor
  // name. A path that names no readable page shows an error page naming it.
  void Navigate(const QString& address);

  // The menu a right click opens (the window's PopupMenu1).
  void setPopupMenu(QMenu* menu);

  // The query whose words are emphasised inside the marked verse from the
  // next page shown on.
  void setMatchQuery(const Query& query);

  // Shows a second Bible's verses beside the chapter pages from the next
  // page shown on (none: the pages as they are).
  void setSecondBible(std::optional<SecondBible> second);
  const std::optional<SecondBible>& secondBible() const { return secondBible_; }

  // Shows every page with its text sizes times factor (1: as the page sets them).
  void setTextScale(double factor);
  double textScale() const { return textScale_; }

  // Whether the page shown links the chapter before or after it.
  bool hasChapter(ChapterStep step) const;
  // Shows that chapter, as its link in the page's foot would; false when the
  // page has no such link.
  bool goToChapter(ChapterStep step);

  // The selected text with the reference of the verses it covers
  // (textWithReference), as Ctrl+C copies it.
  QString selectedTextWithReference() const;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  // Draws over the page shown what its address asks for: the verse of its
  // anchor marked, and the match query's words in it emphasised. Rebuilt
  // whenever the page shown changes, by any way.
  void markShownPage(const QUrl& address);

  // Where a row of the table of a page set side by side stands in the document.
  QRectF tableRowBounds(int row) const;

  QMenu* popupMenu_ = nullptr;
  // A page set side by side: its table of verses and the rows marked in it.
  QPointer<QTextTable> verseTable_;
  QList<int> markedRows_;
  std::optional<SecondBible> secondBible_;
  Query matchQuery_;
  double textScale_ = 1.0;
  QFont designFont_;  // for the text whose size the page does not set
};

}  // namespace biblija
