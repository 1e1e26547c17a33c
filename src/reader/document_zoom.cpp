/*
 * Rescales text in two passes: the first walks the fragments and records a new size for each one
 * that needs it, the second merges those sizes into the document. The factor is stored in the same
 * format as the size, so a later call can divide it out again.
 */
#include "reader/document_zoom.h"

#include <vector>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace biblija {
namespace {

// The factor a piece of text carries; a page as loaded carries none.
constexpr int kScaleProperty = QTextFormat::UserProperty + 1;

struct Piece {
  int position;
  int length;
  QTextCharFormat format;
};

}  // namespace

void scaleDocumentText(QTextDocument& document, double factor) {
  // Merging formats can split or join fragments, so changes wait until the walk is over. The
  // recorded positions stay valid because no characters are added or removed.
  std::vector<Piece> pieces;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const double carried = format.hasProperty(kScaleProperty) ? format.doubleProperty(kScaleProperty) : 1.0;
      if (carried == factor) continue;
      QTextCharFormat scaled;
      // Text of 18 points that carries 1.5 and gets factor 2 becomes 18 / 1.5 * 2 = 24 points.
      if (format.fontPointSize() > 0)
        scaled.setFontPointSize(format.fontPointSize() / carried * factor);
      else if (format.hasProperty(QTextFormat::FontPixelSize))
        scaled.setProperty(QTextFormat::FontPixelSize,
                           qMax(1, qRound(format.intProperty(QTextFormat::FontPixelSize) / carried * factor)));
      else
        continue;
      scaled.setProperty(kScaleProperty, factor);
      pieces.push_back({fragment.position(), fragment.length(), scaled});
    }
  if (pieces.empty()) return;
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const Piece& piece : pieces) {
    cursor.setPosition(piece.position);
    cursor.setPosition(piece.position + piece.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(piece.format);
  }
  cursor.endEditBlock();
}

}  // namespace biblija
