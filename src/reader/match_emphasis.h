#pragma once
// The words of a query that a verse matched, emphasised where the verse is
// shown: in a calm blue (bold in the result list; in the reader, whose
// selections cannot change the font, on a deeper shade of the verse mark).
#include <QColor>
#include <QList>
#include <QTextEdit>

#include "search/query.h"

class QTextBlock;

namespace biblija {

inline const QColor kMatchColour(0x28, 0x3C, 0x96);
inline const QColor kMatchBackground(0xF5, 0xDE, 0x95);

// Selections that emphasise, inside a paragraph of a page, the parts where a
// must or may field of the query occurs by the query's rule.
QList<QTextEdit::ExtraSelection> matchEmphasis(const QTextBlock& paragraph, const Query& query);

}  // namespace biblija
