// Feeds arbitrary text to the reading of typed verse references, and
// references written from the book-name table with arbitrary text after a
// ";", which must not change how the first one reads.
//
// Input: byte 0 the book row (mod 66), byte 1 which of its names, byte 2 the
// chapter, byte 3 the verse, byte 4 the way it is written (bit 0: colon
// style, bit 1: no blanks, bit 2: one-chapter books with their chapter); the
// rest is both a text of its own and the tail after the ";".
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "library/catalogue.h"
#include "references/book_names.h"
#include "references/verse_reference.h"

namespace {

using namespace biblija;

void checkReading(const ReferenceReading& reading) {
  fuzzCheck(reading.error.has_value() == reading.references.empty(), "an error or references, never both");
  if (reading.error) {
    for (int row : reading.error->rows) fuzzCheck(row >= -1 && row < kBookCount, "error rows");
    return;
  }
  fuzzCheck(allSpans(reading).size() <= std::size_t(kMostSpans), "no more spans than the result lines hold");
  for (const VerseReference& reference : reading.references) {
    fuzzCheck(!reference.spans.empty(), "every reference names verses");
    for (const VerseSpan& span : reference.spans) {
      fuzzCheck(span.row >= 0 && span.row < kBookCount, "span row");
      fuzzCheck(span.chapter >= 1 && span.chapter <= 999, "span chapter");
      fuzzCheck(span.firstVerse >= 1 && span.firstVerse <= span.lastVerse, "span verses in order");
      fuzzCheck(span.lastVerse <= 999 || span.lastVerse == kChapterEnd, "span last verse");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const std::string_view tail(reinterpret_cast<const char*>(data + 5), size - 5);
  checkReading(readReferences(tail));

  const int row = data[0] % kBookCount;
  const auto& names = bookNames(row);
  const std::string_view name = names[data[1] % names.size()];
  const Book& book = bookTable()[row];
  const int chapter = 1 + data[2] % book.chapterCount;
  const int verse = 1 + data[3] % 176;
  const bool colon = data[4] & 1, glued = data[4] & 2, withChapter = data[4] & 4;
  std::string written(name);
  if (!glued) written += ' ';
  if (book.chapterCount > 1 || withChapter) written += std::to_string(chapter) + (colon ? ":" : ",");
  written += std::to_string(verse);

  const VerseSpan expected{row, chapter, verse, verse};
  const ReferenceReading alone = readReferences(written);
  fuzzCheck(!alone.error && alone.references.size() == 1 && alone.references[0].spans.size() == 1 &&
                alone.references[0].spans[0] == expected,
            "a written reference reads back");
  const ReferenceReading followed = readReferences(written + ";" + std::string(tail));
  checkReading(followed);
  if (!followed.error)
    fuzzCheck(followed.references[0].spans.size() == 1 && followed.references[0].spans[0] == expected,
              "what follows the ';' does not change the reference before it");
  return 0;
}
