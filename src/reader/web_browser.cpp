/*
 * Shows local pages in a text browser and marks the verses an address asks for. Navigate turns a
 * path into a file URL for setSource; the browser then asks loadResource for the page, which may
 * come back with a second Bible set beside it. Once the source has changed, the new document is
 * scaled and markShownPage records its marks: extra selections for plain paragraphs, or a table
 * and row numbers that paintEvent fills in. setTextScale reads those same marks to keep the marked
 * verse in place.
 */
#include "reader/web_browser.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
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
  // Anchor names sit on the character format of fragments, not on the block, so the fragments are
  // searched; if a name occurs twice, the first paragraph wins.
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
  // The document's last paragraph has no next block, so the move fails and the mark stops at the
  // paragraph's own end.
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
    // Scaling comes before marking, because markShownPage may scroll to a verse and a later change
    // of text size would move it away.
    if (textScale_ != 1.0) scaleDocumentText(*document(), textScale_);
    markShownPage(address);
  });
}

void WebBrowser::Navigate(const QString& address) {
  // The anchor follows the last "#" after the last "/": folder names may hold "#".
  const int hash = address.lastIndexOf('#');
  // "/a#b/x.htm" has its "#" before the last "/" and stays whole, while "/a#b/x.htm#16" splits at
  // the second "#". With no "#" the index is -1, which is never greater.
  const bool anchored = hash > address.lastIndexOf('/');
  QUrl url = QUrl::fromLocalFile(anchored ? address.left(hash) : address);
  if (anchored) url.setFragment(address.mid(hash + 1));
  setSource(url);
}

void WebBrowser::setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

void WebBrowser::setMatchQuery(const Query& query) { matchQuery_ = query; }

void WebBrowser::setSecondBible(std::optional<SecondBible> second) {
  secondBible_ = std::move(second);
}

void WebBrowser::setTextScale(double factor) {
  if (factor == textScale_) return;
  // The font is saved only when leaving scale 1, while it is still unscaled. Later factors start
  // from it and so do not compound: 12 pixels become 18 at 1.5, then 24 at 2, not 36.
  if (textScale_ == 1.0) designFont_ = font();
  // The text that stays where it is in the view: the marked verse when it is
  // in view, the top line otherwise.
  QTextCursor kept = cursorForPosition(QPoint(0, 0));
  std::optional<QTextCursor> verse;
  if (verseTable_ && !markedRows_.isEmpty()) {
    verse = verseTable_->cellAt(markedRows_.constFirst(), 0).firstCursorPosition();
  } else if (const QList<ExtraSelection> marks = extraSelections(); !marks.isEmpty()) {
    verse = QTextCursor(document());
    // On a page without a verse table, markShownPage puts a verse mark first in the list, ahead of
    // the match emphasis.
    verse->setPosition(marks.constFirst().cursor.selectionStart());
  }
  if (verse && viewport()->rect().intersects(cursorRect(*verse))) kept = *verse;
  const int keptAt = cursorRect(kept).top();
  textScale_ = factor;
  QFont scaled = designFont_;
  // A font sized in points reports a pixel size of -1, so whichever unit the font was set in is
  // the one scaled. The floor of 1 keeps a tiny factor from rounding to an invalid size of 0.
  if (designFont_.pixelSize() > 0)
    scaled.setPixelSize(qMax(1, qRound(designFont_.pixelSize() * factor)));
  else
    scaled.setPointSizeF(designFont_.pointSizeF() * factor);
  setFont(factor == 1.0 ? designFont_ : scaled);
  scaleDocumentText(*document(), factor);
  // Both tops are in viewport coordinates, so their difference is how far the text slid: from 100
  // to 260 scrolls down by 160.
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
  // An address that is not a local file gets no bytes, so a page asked for there ends as the
  // missing page and other resources as an empty value.
  const std::optional<QByteArray> bytes =
      url.isLocalFile() ? readLocalFile(resolvedLocalPath(asked)) : std::nullopt;
  if (type != QTextDocument::HtmlResource) return bytes ? QVariant(*bytes) : QVariant();
  if (!bytes) return missingPageHtml(asked);
  if (const std::optional<ChapterPlace> place = secondBible_ ? chapterOfPage(asked) : std::nullopt)
    return decodePage(QByteArray::fromStdString(
        sideBySidePage(std::string_view(bytes->constData(), bytes->size()), place->row, place->chapter, *secondBible_)));
  return decodePage(*bytes);
}

void WebBrowser::markShownPage(const QUrl& address) {
  QList<ExtraSelection> marks;
  // The table and rows belong to the page shown before, so they are dropped before new marks are
  // collected.
  verseTable_ = nullptr;
  markedRows_.clear();
  const auto mark = [&](const QTextBlock& verse) {
    // Only a page set side by side holds its verses in a table.
    QTextCursor at(verse);
    if (QTextTable* const table = at.currentTable()) {
      verseTable_ = table;
      markedRows_.append(table->cellAt(at).row());
    } else {
      marks.append(verseMark(verse));
    }
  };
  const QString anchor = address.fragment();
  if (const std::optional<VerseRuns> runs = markedVerses(anchor)) {
    for (const QTextBlock& verse : paragraphsOfVerses(*document(), *runs)) mark(verse);
    // A list such as "16-18,20" is not the name of a single verse's anchor, so the view is
    // scrolled here to its first verse, 16.
    scrollToAnchor(QString::number(runs->front().first));
  } else if (const QTextBlock verse = anchor.isEmpty() ? QTextBlock() : paragraphWithAnchor(*document(), anchor);
             verse.isValid()) {
    mark(verse);
    marks.append(matchEmphasis(verse, matchQuery_));
  }
  setExtraSelections(marks);
  // The table rows are painted by paintEvent and are not among the extra selections, so a change
  // in them needs its own repaint.
  viewport()->update();
}

QRectF WebBrowser::tableRowBounds(int row) const {
  const QAbstractTextDocumentLayout& layout = *document()->documentLayout();
  const QRectF table = layout.frameBoundingRect(verseTable_);
  // The bounds start inside out, so the first cell replaces both and the tallest cell decides the
  // height. Cells at 200 to 240 and 200 to 290 with padding 4 give a top of 196 and a height of
  // 98. The caller must have checked that verseTable_ is set.
  qreal top = table.bottom();
  qreal bottom = table.top();
  for (int column = 0; column < verseTable_->columns(); ++column) {
    const QTextTableCell cell = verseTable_->cellAt(row, column);
    top = qMin(top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
    bottom = qMax(bottom, layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
  }
  const qreal padding = verseTable_->format().cellPadding();
  return QRectF(table.left(), top - padding, table.width(), bottom - top + 2 * padding);
}

void WebBrowser::paintEvent(QPaintEvent* event) {
  // The marked rows of a page set side by side, across both columns, under the text.
  if (verseTable_ && !markedRows_.isEmpty()) {
    // The bounds are in document coordinates, hence the shift by the scroll position. The
    // painter's scope ends before the base class paints on the same viewport, which also puts the
    // text over the bands.
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    for (int row : markedRows_) painter.fillRect(tableRowBounds(row), kVerseMarkColour);
  }
  QTextBrowser::paintEvent(event);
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
