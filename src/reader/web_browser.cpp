#include "reader/web_browser.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

#include "reader/document_zoom.h"
#include "reader/local_page.h"
#include "reader/marked_verses.h"
#include "reader/match_emphasis.h"
#include "reader/verse_reference.h"

namespace biblija {
namespace {

// The paragraph that holds the named anchor, or an invalid block.
QTextBlock paragraphWithAnchor(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().anchorNames().contains(anchor)) return block;
  return {};
}

// The verse mark over a paragraph: selected up to the next paragraph, the
// break included, since only a selection that runs past a line's end is drawn
// across the full width.
QTextEdit::ExtraSelection verseMark(const QTextBlock& verse) {
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(verse);
  if (!mark.cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor))
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  mark.format.setBackground(WebBrowser::kVerseMarkColour);
  mark.format.setProperty(QTextFormat::FullWidthSelection, true);
  return mark;
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Every page change comes here, also the history's, which passes doSetSource by.
  connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& address) {
    if (textScale_ != 1.0) scaleDocumentText(*document(), textScale_);
    markShownPage(address);
  });
}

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

void WebBrowser::setTextScale(double factor) {
  if (factor == textScale_) return;
  if (textScale_ == 1.0) designFont_ = font();
  // The text that stays where it is in the view: the marked verse when it is
  // in view, the top line otherwise.
  QTextCursor kept = cursorForPosition(QPoint(0, 0));
  if (const QList<ExtraSelection> marks = extraSelections(); !marks.isEmpty()) {
    QTextCursor verse(document());
    verse.setPosition(marks.constFirst().cursor.selectionStart());
    if (viewport()->rect().intersects(cursorRect(verse))) kept = verse;
  }
  const int keptAt = cursorRect(kept).top();
  textScale_ = factor;
  QFont scaled = designFont_;
  if (designFont_.pixelSize() > 0)
    scaled.setPixelSize(qMax(1, qRound(designFont_.pixelSize() * factor)));
  else
    scaled.setPointSizeF(designFont_.pointSizeF() * factor);
  setFont(factor == 1.0 ? designFont_ : scaled);
  scaleDocumentText(*document(), factor);
  verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(kept).top() - keptAt);
}

bool WebBrowser::hasChapter(ChapterStep step) const { return !chapterLink(*document(), step).isEmpty(); }

bool WebBrowser::goToChapter(ChapterStep step) {
  const QString link = chapterLink(*document(), step);
  if (link.isEmpty()) return false;
  setSource(source().resolved(QUrl(link)));
  return true;
}

QString WebBrowser::selectedTextWithReference() const {
  const std::optional<ChapterPlace> place =
      source().isLocalFile() ? chapterOfPage(source().toLocalFile()) : std::nullopt;
  return textWithReference(textCursor(), place);
}

QMimeData* WebBrowser::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedTextWithReference());
  return data;
}

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  const QString asked = url.isLocalFile() ? url.toLocalFile() : url.toString();
  const std::optional<QByteArray> bytes =
      url.isLocalFile() ? readLocalFile(resolvedLocalPath(asked)) : std::nullopt;
  if (type == QTextDocument::HtmlResource) return bytes ? decodePage(*bytes) : missingPageHtml(asked);
  return bytes ? QVariant(*bytes) : QVariant();
}

void WebBrowser::markShownPage(const QUrl& address) {
  QList<ExtraSelection> marks;
  const QString anchor = address.fragment();
  if (const std::optional<VerseRuns> runs = markedVerses(anchor)) {
    for (const QTextBlock& verse : paragraphsOfVerses(*document(), *runs)) marks.append(verseMark(verse));
    scrollToAnchor(QString::number(runs->front().first));
  } else if (const QTextBlock verse = anchor.isEmpty() ? QTextBlock() : paragraphWithAnchor(*document(), anchor);
             verse.isValid()) {
    marks.append(verseMark(verse));
    marks.append(matchEmphasis(verse, matchQuery_));
  }
  setExtraSelections(marks);
}

void WebBrowser::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_)
    popupMenu_->popup(event->globalPos());
  else
    QTextBrowser::contextMenuEvent(event);
}

void WebBrowser::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::BackButton)
    backward();
  else if (event->button() == Qt::ForwardButton)
    forward();
  else
    QTextBrowser::mousePressEvent(event);
}

// The browser shows no tool tips: the pages' link titles would show as such.
bool WebBrowser::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return true;
  return QTextBrowser::viewportEvent(event);
}

}  // namespace biblija
