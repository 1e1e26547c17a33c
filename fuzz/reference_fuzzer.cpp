// Feeds arbitrary result lines to the reading of a hit's reference (the book,
// chapter and verse OpenHit opens), and reference lines with arbitrary text
// past column 80, which the column scans must not see.
//
// Input: byte 0 the book row (mod 66), byte 1 the chapter (1 to 150), byte 2
// the verse (1 to 176); the rest is both a line of its own and the tail put
// after column 80 of the reference line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "library/catalogue.h"
#include "search/hit_reference.h"

namespace {

using namespace biblija;

// The verse field a page gives verse v: "5. ", "16.", "176".
std::string verseFieldOf(int verse) {
  std::string field = std::to_string(verse);
  if (verse < 100) field += '.';
  if (verse < 10) field += ' ';
  return field;
}

// Whether some book's display name occurs in text (the reading takes the
// last book a line names, wherever it stands).
bool namesABook(std::string_view text) {
  for (const Book& book : bookTable())
    if (text.find(book.displayName) != std::string_view::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int row = data[0] % kBookCount;
  const int chapter = 1 + data[1] % 150;
  const int verse = 1 + data[2] % 176;
  const std::string_view tail(reinterpret_cast<const char*>(data + 3), size - 3);

  // Any line: nothing but a named book, and at most three characters each
  // for chapter and verse (fewer where the columns before the comma or the
  // full stop lie outside the line).
  if (const auto hit = parseHitReference(tail)) {
    fuzzCheck(hit->row >= 0 && hit->row < kBookCount, "row");
    fuzzCheck(hit->chapter.size() <= 3 && hit->verse.size() <= 3, "chapter and verse sizes");
  }

  // A reference line, blanks up to column 80, then the tail: its book unless
  // the tail names one too.
  std::string line = hitReference(row, chapter, verseFieldOf(verse));
  line.resize(80, ' ');
  line += tail;
  const auto hit = parseHitReference(line);
  char expectedChapter[4];
  std::snprintf(expectedChapter, sizeof expectedChapter, "%03d", chapter);
  fuzzCheck(hit && (hit->row == row || namesABook(tail)) && hit->chapter == expectedChapter &&
                hit->verse == std::to_string(verse),
            "a reference line reads back, whatever follows column 80");
  return 0;
}
