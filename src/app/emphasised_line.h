#pragma once
// One line of text with some parts emphasised: the words of the query that a
// verse matched.
#include <QColor>
#include <QList>

class QPainter;
class QRect;
class QString;

namespace biblija {

// Draws text as one line, left-aligned and vertically centred in rect, with
// the painter's font and pen; the parts ([begin, end) pairs one after the
// other, in order) in bold, in emphasis colour.
void drawEmphasisedLine(QPainter& painter, const QRect& rect, const QString& text, const QList<int>& parts,
                        const QColor& emphasis);

}  // namespace biblija
