#include "web_browser.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTextBlock>

#include "reader/local_page.h"
#include "reader/match_emphasis.h"

namespace biblija {
namespace {

// The paragraph that holds the named anchor, or an invalid block.
QTextBlock paragraphWithAnchor(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().anchorNames().contains(anchor)) return block;
  return {};
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {}

void WebBrowser::Navigate(const QString& address) {
  // The anchor follows the last "#" after the last "/": folder names may hold "#".
  const int hash = address.lastIndexOf('#');
  const bool anchored = hash > address.lastIndexOf('/');
  QUrl url = QUrl::fromLocalFile(anchored ? address.left(hash) : address);
  if (anchored) url.setFragment(address.mid(hash + 1));
  setSource(url);
}

void WebBrowser::setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

void WebBrowser::setMatchQuery(const Query& query) { matchQuery_ = query; }

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  const QString asked = url.isLocalFile() ? url.toLocalFile() : url.toString();
  QFile file(resolvedLocalPath(asked));
  const bool readable = url.isLocalFile() && file.open(QIODevice::ReadOnly);
  if (type == QTextDocument::HtmlResource) return readable ? decodePage(file.readAll()) : missingPageHtml(asked);
  return readable ? QVariant(file.readAll()) : QVariant();
}

void WebBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  QTextBrowser::doSetSource(name, type);
  markAnchoredParagraph(name.fragment());
}

void WebBrowser::markAnchoredParagraph(const QString& anchor) {
  const QTextBlock paragraph = anchor.isEmpty() ? QTextBlock() : paragraphWithAnchor(*document(), anchor);
  if (!paragraph.isValid()) {
    setExtraSelections({});
    return;
  }
  QTextEdit::ExtraSelection mark;
  // Selected up to the next paragraph, the break included: only a selection
  // that runs past a line's end is drawn across the full width.
  mark.cursor = QTextCursor(paragraph);
  if (!mark.cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor))
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  mark.format.setBackground(kVerseMarkColour);
  mark.format.setProperty(QTextFormat::FullWidthSelection, true);
  setExtraSelections(QList{mark} + matchEmphasis(paragraph, matchQuery_));
}

void WebBrowser::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_)
    popupMenu_->popup(event->globalPos());
  else
    QTextBrowser::contextMenuEvent(event);
}

// The browser shows no tool tips: the pages' link titles would show as such.
bool WebBrowser::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return true;
  return QTextBrowser::viewportEvent(event);
}

}  // namespace biblija
