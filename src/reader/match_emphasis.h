#pragma once
// The words of a query that a verse matched, emphasised where the verse is
// shown: bold, in a calm blue.
#include <QColor>
#include <QList>
#include <QTextEdit>

#include "search/query.h"

class QTextBlock;

namespace biblija {

inline const QColor kMatchColour(0x28, 0x3C, 0x96);

// Selections that emphasise, inside a paragraph of a page, the parts where a
// must or may field of the query occurs by the query's rule.
QList<QTextEdit::ExtraSelection> matchEmphasis(const QTextBlock& paragraph, const Query& query);

}  // namespace biblija
