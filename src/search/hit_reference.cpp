#include "search/hit_reference.h"

#include <algorithm>

#include "library/catalogue.h"
#include "library/library_paths.h"
#include "library/page.h"

namespace biblija {
namespace {

constexpr std::string_view kReferenceIndent = "                       ";  // 23 blanks

// A reference line is at most 66 characters long, so both scans start past it.
constexpr int kChapterScanStart = 70;
constexpr int kVerseScanStart = 80;

// Columns count from 1; a column outside the line holds no character.
bool blankAt(std::string_view line, int column) {
  return column >= 1 && column <= int(line.size()) && line[column - 1] == ' ';
}

// The characters of columns first..last that lie inside the line.
std::string columns(std::string_view line, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, int(line.size()));
  if (first > last) return {};
  return std::string(line.substr(first - 1, last - first + 1));
}

// The column of the first `wanted` met going from column `from` toward column
// 1, or 0 when there is none.
int scanBack(std::string_view line, char wanted, int from) {
  for (int column = std::min(from, int(line.size())); column >= 1; --column)
    if (line[column - 1] == wanted) return column;
  return 0;
}

int lastBookNamedIn(std::string_view line) {
  int found = -1;
  for (int row = 0; row < kBookCount; ++row)
    if (line.find(bookTable()[row].displayName) != std::string_view::npos) found = row;
  return found;
}

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string hitReference(int row, int chapter, std::string_view verseField) {
  const std::string& name = bookTable().at(row).displayName;
  std::string line;
  line.reserve(kReferenceIndent.size() + name.size() + kChapterTitleSeparator.size() + 3 + 2 + verseField.size());
  line += kReferenceIndent;
  line += name;
  line += kChapterTitleSeparator;
  line += std::to_string(chapter);
  line += ", ";
  line += verseField;
  return line;
}

std::optional<HitLocation> parseHitReference(std::string_view line) {
  const int row = lastBookNamedIn(line);
  if (row < 0) return std::nullopt;

  // The chapter runs back from the comma to the nearest blank, three
  // characters at most.
  const int comma = scanBack(line, ',', kChapterScanStart);
  if (comma == 0) return std::nullopt;
  const int chapterStart = blankAt(line, comma - 2)   ? comma - 1
                           : blankAt(line, comma - 3) ? comma - 2
                                                      : comma - 3;
  const std::string chapter = threeCharacterChapter(columns(line, chapterStart, comma - 1));

  // The verse is the one or two characters before the full stop.
  if (const int stop = scanBack(line, '.', kVerseScanStart)) {
    const int verseStart = blankAt(line, stop - 2) ? stop - 1 : stop - 2;
    return HitLocation{row, chapter, columns(line, verseStart, stop - 1)};
  }
  // A verse field of three digits, after the comma and its blank.
  const std::string field = columns(line, comma + 2, comma + 4);
  if (field.size() != 3 || !allDigits(field)) return std::nullopt;
  return HitLocation{row, chapter, field};
}

}  // namespace biblija
