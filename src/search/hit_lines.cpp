/*
 * Feeds the lines of a hit to a sink, verse text first, and counts them. Only the reference line
 * carries the book's row; the others carry -1.
 */
#include "search/hit_lines.h"

#include "library/page.h"
#include "search/hit_reference.h"
#include "search/word_wrap.h"

namespace biblija {

int appendVerseTextLines(std::string_view verseLine, int wrapWidth, const std::vector<TextRange>& parts,
                         SearchSink& sink) {
  const std::string_view text = verseText(verseLine);
  const bool showParts = sink.showsMatchedParts();
  int lines = 0;
  wrapVerseText(text, wrapWidth, [&](std::string_view piece) {
    sink.lineAppended(piece, -1);
    ++lines;
    if (!showParts) return;
    // A piece is a part of the text, or empty.
    const std::size_t offset = piece.empty() ? 0 : std::size_t(piece.data() - text.data());
    // Comes after lineAppended for the same piece; offset moves the parts' positions from the
    // whole text to this line.
    sink.matchedPartsOfLine(partsWithin(parts, offset, piece.size()));
  });
  return lines;
}

int appendReferenceLines(std::string_view verseLine, int row, int chapter, SearchSink& sink) {
  sink.lineAppended(hitReference(row, chapter, verseField(verseLine)), row);
  sink.lineAppended({}, -1);
  return 2;
}

int appendHitLines(std::string_view verseLine, int row, int chapter, int wrapWidth,
                   const std::vector<TextRange>& parts, SearchSink& sink) {
  // Kept in a variable because the operands of + have no fixed order of evaluation: in one
  // expression the reference could reach the sink before the text.
  const int lines = appendVerseTextLines(verseLine, wrapWidth, parts, sink);
  return lines + appendReferenceLines(verseLine, row, chapter, sink);
}

}  // namespace biblija
