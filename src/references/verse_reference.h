#pragma once
// Reading references the way Serbian readers write them: "Јн 3,16",
// "1. Кор. 13, 4-7", "Пс 23", "Рим 5,8; 8,28", "John 3:16".
//
// A reference is a book name (see book_names.h), then numbers:
//   - Serbian style: "3" chapter, "5-7" chapters, "3,16" verse, "3,16.18"
//     verses, "8,28-39" a range, "2,1-3,5" a range across chapters;
//   - colon style, when the reference holds a colon: "3:16", "3:16,18",
//     "8:28-39", "2:1-3:5";
//   - a book of one chapter takes a single number as its verse ("Јуд 3"),
//     and "1,3" as chapter 1, verse 3;
//   - a book alone is the whole book.
// Blanks may stand anywhere between the parts or be left out ("1Кор13,4"),
// any Unicode space counts as a blank, a dash may be an en or em dash, and
// one full stop may end a reference. Format characters (zero-width spaces,
// direction marks, the soft hyphen) are not read.
// References are separated by ";"; one that begins with its numbers keeps
// the book of the one before it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/result_limit.h"

namespace biblija {

// A span's last verse when it runs to the end of its chapter.
inline constexpr int kChapterEnd = 1000;

// The most spans a text may name. Each span lists one verse at least, so
// more would take the list past kMaxResultLines whatever their verses.
inline constexpr int kMostSpans = kMaxResultLines / kFewestHitLines;

// Verses firstVerse..lastVerse of one chapter.
struct VerseSpan {
  int row;  // catalogue row of the book
  int chapter;
  int firstVerse;
  int lastVerse;  // kChapterEnd: to the chapter's end
  bool operator==(const VerseSpan&) const = default;
};

// One reference of the text, as typed (UTF-8, blanks around it trimmed), and
// the spans it names, in the order written.
struct VerseReference {
  std::string text;
  std::vector<VerseSpan> spans;
};

// Why a text could not be read. Texts are UTF-8, as typed.
struct ReferenceError {
  enum class Kind {
    Empty,          // no reference at all
    MissingBook,    // the first reference begins with its numbers
    UnknownBook,    // word is no book's name; rows[0]: the nearest book, or -1
    AmbiguousBook,  // word may name either of rows[0] and rows[1]
    BadNumbers,     // the numbers after the book are not a chapter and verses
    TooManySpans,   // the text names more than kMostSpans spans; reference: the one past them
  };
  Kind kind;
  std::string reference;  // the reference that could not be read
  std::string word;       // the book name as typed
  int rows[2] = {-1, -1};
};

struct ReferenceReading {
  std::vector<VerseReference> references;  // empty when error is set
  std::optional<ReferenceError> error;
};

// Reads a text of references typed in UTF-8.
ReferenceReading readReferences(std::string_view utf8);

// All the spans of a reading, in order.
std::vector<VerseSpan> allSpans(const ReferenceReading& reading);

}  // namespace biblija
