#pragma once
// The reader's browser (WebBrowser1): shows the library's pages, found without
// regard to letter case and decoded by their charset, scrolled to the anchor
// of the address with that verse marked (or the verses an anchor such as
// "16-18,20" lists), follows the links between them and
// goes back and forward through them (Alt+Left, Alt+Right, the mouse's side
// buttons).
#include <QTextBrowser>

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

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  // Draws over the page shown what its address asks for: the verse of its
  // anchor marked, and the match query's words in it emphasised. Rebuilt
  // whenever the page shown changes, by any way.
  void markShownPage(const QUrl& address);

  QMenu* popupMenu_ = nullptr;
  Query matchQuery_;
};

}  // namespace biblija
