/*
 * Builds a new document for each printing, which the caller owns, and leaves the source as it is.
 * The chapter is a copy with its sizes reset and its foot cut off; the results are put together
 * line by line, with kKeepWithNext set on blocks that layOutPages must not part from the next.
 */
#include "app/print_documents.h"

#include <QTextBlock>
#include <QTextCursor>

#include "app/print_pages.h"
#include "controls/window_style.h"
#include "reader/document_zoom.h"
#include "selection/result_model.h"

namespace biblija {
namespace {

QFont inPoints(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

}  // namespace

std::unique_ptr<QTextDocument> printedChapter(const QTextDocument& page) {
  std::unique_ptr<QTextDocument> printed(page.clone());
  scaleDocumentText(*printed, 1.0);
  printed->setDefaultFont(inPoints(timesFont(15), 13));
  // The foot begins with a horizontal rule.
  for (QTextBlock block = printed->begin(); block.isValid(); block = block.next())
    if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
      // The selection runs from the start of this block to the document's end, so all that follows
      // the rule goes too. The loop must end here, as its blocks have been removed.
      QTextCursor foot(block);
      foot.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      foot.removeSelectedText();
      break;
    }
  return printed;
}

std::unique_ptr<QTextDocument> printedResults(const QModelIndexList& lines) {
  auto printed = std::make_unique<QTextDocument>();
  printed->setDefaultFont(inPoints(arialFont(12), 10));
  QTextCursor cursor(printed.get());
  QTextCharFormat plain;
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextBlockFormat keptWithNext;
  keptWithNext.setProperty(kKeepWithNext, true);
  cursor.beginEditBlock();
  bool first = true;
  // Counts as blank before the first line. For text, reference and blank in turn, only the text's
  // block is kept with the next: a hit holds together, but is not tied to the one after it.
  bool previousBlank = true;
  for (const QModelIndex& line : lines) {
    const QString text = line.data(Qt::DisplayRole).toString();
    const bool blank = text.trimmed().isEmpty();
    if (!first) {
      // A hit's lines, its text and its reference, stay on one page.
      if (!blank && !previousBlank) cursor.setBlockFormat(keptWithNext);
      // Until this call the cursor is in the previous line's block, which is why keptWithNext is
      // set before it. The fresh format keeps the new block from inheriting that property.
      cursor.insertBlock(QTextBlockFormat());
    }
    first = false;
    previousBlank = blank;
    const QList<int> parts = line.data(MatchedPartsRole).value<QList<int>>();
    qsizetype at = 0;
    // parts holds pairs of begin and end, the end not included: {2, 9} in "U pocetku stvori" gives
    // "U " plain, "pocetku" bold and " stvori" plain. A last number without a partner is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
      cursor.insertText(text.mid(at, parts[i] - at), plain);
      cursor.insertText(text.mid(parts[i], parts[i + 1] - parts[i]), bold);
      at = parts[i + 1];
    }
    cursor.insertText(text.mid(at), plain);
  }
  cursor.endEditBlock();
  return printed;
}

}  // namespace biblija
