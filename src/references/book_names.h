#pragma once
// The names readers write for the 66 books, for reading typed references:
// the catalogue's names (and those it gave before), the customary Serbian names and abbreviations of the
// Orthodox and Protestant editions (where they do not name different books),
// and the OSIS names of English sources. A name is compared in its key form:
// the loose search's fold (letter case, script and diacritics do not count)
// without blanks and dots, so "1. Кор.", "1kor" and "1 Kor" are one name.
#include <string>
#include <string_view>
#include <vector>

namespace biblija {

// The names of a catalogue row, in UTF-8: the first is the customary name
// that messages use; the OSIS name last.
const std::vector<std::string_view>& bookNames(int row);

// The key form of a name typed in UTF-8: empty when the name holds a
// character that no book name can hold.
std::string bookNameKey(std::string_view utf8);

// What a typed book name names.
struct BookLookup {
  enum class Result { Found, Ambiguous, Unknown };
  Result result;
  // Found: the book's row. Ambiguous: the first two books it may name.
  // Unknown: the book with the nearest name, or -1 when none is near.
  int rows[2] = {-1, -1};
};

// A name names the book that has it as a whole name; otherwise the one book
// of which some name begins with it (an abbreviation such as "Римљ").
BookLookup lookUpBook(std::string_view utf8);

}  // namespace biblija
