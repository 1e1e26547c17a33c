#pragma once
// Data roles that the result list's model serves beside its display text.
#include <Qt>

namespace biblija {

// The line exactly as the search wrote it: Windows-1251 bytes (QByteArray).
inline constexpr int RawLineRole = Qt::UserRole + 1;
// The catalogue row of a reference line (int); -1 for every other line.
inline constexpr int BookRowRole = Qt::UserRole + 2;
// The parts of a verse text line that matched the query's words, as
// [begin, end) character positions one after the other (QList<int>).
inline constexpr int MatchedPartsRole = Qt::UserRole + 3;

}  // namespace biblija
