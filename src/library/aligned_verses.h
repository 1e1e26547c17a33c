#pragma once
// Two Bibles' verses of a chapter set row by row: each verse of the second
// on the row of the verse of the first that it translates, so that Bibles
// numbering their verses differently still meet verse against verse.
#include <map>
#include <utility>
#include <vector>

#include "library/verse_place.h"

namespace biblija {

// Carries places between the two Bibles' numberings; both empty when the
// Bibles number alike (or nobody knows better), and verses meet by number.
struct VerseMappings {
  PlaceMapping toSecond;
  PlaceMapping toFirst;
};

// A chapter of the second Bible: its book's row and its number.
using ChapterOf = std::pair<int, int>;

struct AlignedRow {
  int position;                    // the verse number of the first Bible's chapter the row stands at
  bool inFirst;                    // whether the first Bible's chapter has that verse
  std::vector<VersePlace> second;  // the second Bible's verses on the row, in its order
};

// The second Bible's chapters that may hold verses of the first's chapter,
// given the first's verse numbers.
std::vector<ChapterOf> secondChapters(int row, int chapter, const std::vector<int>& firstVerses,
                                      const VerseMappings& mappings);

// The rows, by position: every verse of the first Bible's chapter, and every
// verse of the second's chapters (their verse numbers) that lands in it; a
// verse one of them lacks leaves its side of the row empty. A verse of the
// second that the first has nothing for at all stands on the row of the
// verse before it.
std::vector<AlignedRow> alignVerses(int row, int chapter, const std::vector<int>& firstVerses,
                                    const std::map<ChapterOf, std::vector<int>>& secondVerses,
                                    const VerseMappings& mappings);

}  // namespace biblija
