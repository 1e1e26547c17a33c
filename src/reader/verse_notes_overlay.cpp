/*
 * Draws the reader's highlights and note marks into the chapter page the browser has loaded, and
 * maps places on the page back to verses. Each page change runs decorate, which asks the marks
 * source for the chapter and changes the document itself, keeping the notes it marked for the tool
 * tips. The event filter works on that decorated page: it remembers where a context menu was asked
 * for, shows note text and reports clicks on marks. Verses are recognised by the numeric anchors
 * in their paragraphs, in both directions.
 */
#include "reader/verse_notes_overlay.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextTable>
#include <QToolTip>

#include "reader/marked_verses.h"
#include "reader/verse_reference.h"
#include "reader/web_browser.h"

namespace biblija {
namespace {

// The verse a note mark stands for, kept in the mark's character format.
constexpr int kNoteVerseProperty = QTextFormat::UserProperty + 1;
const QColor kNoteMarkColour{0xB0, 0x50, 0x00};

// The cells of the table row a block stands in, or the block alone.
void paintBehind(const QTextBlock& block, const QColor& colour) {
  QTextCursor at(block);
  if (QTextTable* const table = at.currentTable()) {
    const int row = table->cellAt(at).row();
    for (int column = 0; column < table->columns(); ++column) {
      // The cell's whole format is read, changed and set back, so its other properties are kept.
      QTextTableCell cell = table->cellAt(row, column);
      QTextCharFormat format = cell.format();
      format.setBackground(colour);
      cell.setFormat(format);
    }
    return;
  }
  QTextBlockFormat format;
  format.setBackground(colour);
  at.mergeBlockFormat(format);
}

// Both drawing and verse lookup start here, so a page that is not a local chapter gets no marks
// and yields no verses.
std::optional<ChapterPlace> chapterOfAddress(const QUrl& address) {
  return address.isLocalFile() ? chapterOfPage(address.toLocalFile()) : std::nullopt;
}

void addNoteMark(const QTextBlock& block, int verse) {
  QTextCursor end(block);
  end.movePosition(QTextCursor::EndOfBlock);
  // Starting from the format at the paragraph's end gives the mark the font of its text. The
  // anchor flag is cleared so that a link ending the paragraph does not run on over the mark.
  QTextCharFormat format = end.charFormat();
  format.setForeground(kNoteMarkColour);
  format.setFontWeight(QFont::Bold);
  format.setAnchor(false);
  format.setProperty(kNoteVerseProperty, verse);
  end.insertText(VerseNotesOverlay::kNoteMark, format);
}

}  // namespace

// Indexed by the stored colour minus 1: colour 1 is the first entry. Reordering the entries would
// change how existing highlights look, and the names below follow the same order.
const std::array<QColor, notes::kHighlightColours> VerseNotesOverlay::kHighlightColours = {
    QColor(0xFF, 0xF0, 0x8C), QColor(0xC6, 0xEE, 0xBE), QColor(0xBF, 0xDB, 0xFF), QColor(0xFF, 0xCC, 0xDD),
    QColor(0xFF, 0xD8, 0xA8)};
const std::array<const char*, notes::kHighlightColours> VerseNotesOverlay::kHighlightColourNames = {
    "zuta", "zelena", "plava", "ruzicasta", "narandzasta"};
const QString VerseNotesOverlay::kNoteMark = QStringLiteral(" \u270E");

VerseNotesOverlay::VerseNotesOverlay(WebBrowser* browser, MarksSource marksOf)
    : QObject(browser), browser_(browser), marksOf_(std::move(marksOf)) {
  // After the browser's own marks, which each page change rebuilds.
  // The signal comes before source() gives the new address.
  connect(browser, &QTextBrowser::sourceChanged, this, &VerseNotesOverlay::decorate);
  // A scroll area's mouse and tool tip events arrive at its viewport, so the filter sits there and
  // not on the browser.
  browser->viewport()->installEventFilter(this);
}

void VerseNotesOverlay::refresh() {
  // decorate only adds marks, so removed or changed ones need a freshly loaded page. The scroll
  // value is read first because loading can move it.
  const int kept = browser_->verticalScrollBar()->value();
  browser_->reload();
  browser_->verticalScrollBar()->setValue(kept);
}

void VerseNotesOverlay::decorate(const QUrl& address) {
  // Cleared before the early return, so that a page without a chapter does not keep the notes of
  // the last one.
  shownNotes_.clear();
  const std::optional<ChapterPlace> place = chapterOfAddress(address);
  if (!place) return;
  // Rows count from 0 and books from 1, so row 0 asks for book 1.
  const notes::ChapterMarks marks = marksOf_(place->row + 1, place->chapter);
  QTextDocument& document = *browser_->document();
  for (const notes::Highlight& highlight : marks.highlights)
    for (const QTextBlock& block : paragraphsOfVerses(document, {{highlight.verse.verse, highlight.verse.verse}}))
      paintBehind(block, kHighlightColours[std::size_t(highlight.colour - 1)]);
  for (const notes::Note& note : marks.notes)
    for (const QTextBlock& block : paragraphsOfVerses(document, {{note.verse.verse, note.verse.verse}})) {
      addNoteMark(block, note.verse.verse);
      shownNotes_.push_back(note);
    }
}

std::optional<notes::VerseKey> VerseNotesOverlay::verseOfBlock(const QTextBlock& block) const {
  const std::optional<ChapterPlace> place = chapterOfAddress(browser_->source());
  if (!place) return std::nullopt;
  // A second Bible's cell stands for the page's verse on its row.
  QTextBlock own = block;
  QTextCursor at(block);
  // The search moves to the first block of column 0 in the same row; a block outside a table is
  // searched itself.
  if (QTextTable* const table = at.currentTable()) own = table->cellAt(table->cellAt(at).row(), 0).firstCursorPosition().block();
  for (auto fragment = own.begin(); !fragment.atEnd(); ++fragment)
    for (const QString& name : fragment.fragment().charFormat().anchorNames()) {
      bool number = false;
      const int verse = name.toInt(&number);
      if (number && verse > 0) return notes::VerseKey{place->row + 1, place->chapter, verse};
    }
  return std::nullopt;
}

// Tries three sources in order: the selection, the point of the last context menu, then the verses
// in the address. A source that leads to no verse falls through to the next.
std::optional<notes::VerseRange> VerseNotesOverlay::chosenVerses() const {
  const QTextCursor selection = browser_->textCursor();
  if (selection.hasSelection()) {
    const QTextDocument& document = *browser_->document();
    const std::optional<notes::VerseKey> first = verseOfBlock(document.findBlock(selection.selectionStart()));
    const std::optional<notes::VerseKey> last = verseOfBlock(document.findBlock(selection.selectionEnd()));
    // The end of a selection can lie in a paragraph with a lower verse number; max keeps the span
    // from running backwards. From 18 to 17 it gives 18 alone.
    if (first && last) return notes::VerseRange{*first, std::max(first->verse, last->verse)};
  }
  if (rightClicked_)
    if (const std::optional<notes::VerseKey> verse = verseOfBlock(browser_->cursorForPosition(*rightClicked_).block()))
      return notes::VerseRange{*verse, verse->verse};
  const QString anchor = browser_->source().fragment();
  const std::optional<VerseRuns> runs = markedVerses(anchor);
  // A range holds a single span, so "16-18,20" becomes 16 to 20. An anchor that is not a number
  // converts to 0, which leaves the block invalid.
  const int first = runs ? runs->front().first : anchor.toInt();
  const int last = runs ? runs->back().second : first;
  const QTextBlock block = first > 0 ? paragraphsOfVerses(*browser_->document(), {{first, first}}).value(0) : QTextBlock();
  if (const std::optional<notes::VerseKey> verse = block.isValid() ? verseOfBlock(block) : std::nullopt)
    return notes::VerseRange{*verse, last};
  return std::nullopt;
}

std::optional<notes::VerseKey> VerseNotesOverlay::noteMarkAt(QPoint point) const {
  const QTextCursor at = browser_->cursorForPosition(point);
  // A cursor's character format is that of the character before it. A point on the left half of
  // the mark gives the position in front of it, so the position one further on is tested too.
  QTextCursor after = at;
  after.movePosition(QTextCursor::NextCharacter);
  for (const QTextCursor& side : {at, after})
    if (const QVariant verse = side.charFormat().property(kNoteVerseProperty); verse.isValid())
      if (const std::optional<notes::VerseKey> key = verseOfBlock(side.block())) return notes::VerseKey{key->book, key->chapter, verse.toInt()};
  return std::nullopt;
}

bool VerseNotesOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched != browser_->viewport()) return false;
  switch (event->type()) {
    case QEvent::ContextMenu:
      rightClicked_ = static_cast<QContextMenuEvent*>(event)->pos();
      return false;
    case QEvent::MouseButtonPress:
      // The press of a right click comes before its context menu event, so the point is set after
      // this reset and lasts until the next press.
      rightClicked_.reset();
      return false;
    case QEvent::ToolTip: {
      const auto* help = static_cast<QHelpEvent*>(event);
      if (const std::optional<notes::VerseKey> verse = noteMarkAt(help->pos()))
        for (const notes::Note& note : shownNotes_)
          if (note.verse == *verse) QToolTip::showText(help->globalPos(), QString::fromStdString(note.text), browser_->viewport());
      return false;  // the browser shows no tool tip of its own
    }
    case QEvent::MouseButtonRelease: {
      const auto* click = static_cast<QMouseEvent*>(event);
      if (click->button() != Qt::LeftButton) return false;
      if (const std::optional<notes::VerseKey> verse = noteMarkAt(click->position().toPoint())) {
        emit noteClicked(*verse);
        // Returning true keeps the release from the browser; the other cases return false and let
        // it handle the event as usual.
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace biblija
