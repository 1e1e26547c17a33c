#pragma once
// The one form in which the loose search compares a field with a verse line.
//
// Every character folds to a short run of bytes on its own, and the folded
// text is the folded characters one after another, with one exception (đ):
//   - Latin capitals fold to small letters; Cyrillic capitals (every one that
//     Windows-1251 has) fold to their small letters;
//   - the small letters of Serbian Cyrillic fold to Serbian Latin without
//     diacritics: а→a, б→b, ... ж→z, љ→lj, њ→nj, ћ→c, ч→c, џ→dz, ш→s;
//   - in a field, the Serbian Latin letters with diacritics fold alike
//     (č, ć→c; š→s; ž→z) and so do the one-character digraphs ǆ→dz, ǉ→lj,
//     ǌ→nj in any case; combining diacritics typed apart from their letter
//     ("c" followed by U+030C) are left out;
//   - ђ and đ fold to d, and a j (or ј) right after a d is left out: readers
//     type đ as "dj" or as "d", so "Đorđe", "Djordje", "Dordje" and "Ђорђе"
//     all fold to "dorde" (and "odjek" to "odek", in either script);
//   - every other byte (digits, markup, the Cyrillic letters that Serbian
//     does not use, such as я or ї, in their small form) stays as it is.
// So "ljubav", "LJUBAV", "Љубав" and "љубав" all fold to "ljubav", and
// "čovjek", "covjek" and "човјек" to "covjek". A two-letter form needs no rule
// of its own: љ folds to the same "lj" as л followed by ј, and џ to the same
// "dz" as д followed by ж, so each spelling finds the other. Folding letter by
// letter keeps every part of a word findable (a field "јубав" still finds
// "љубав"), so whatever the exact rule finds, the loose one finds too, except
// a field that begins with the j of a "dj". The folded form folds to itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace biblija {

// The folded form of Windows-1251 bytes.
std::string folded(std::string_view cp1251);
// The same, written into buffer and returned as a view into it. The buffer
// only grows, so folding page after page into one buffer costs no allocation
// or clearing once it has held the largest page.
std::string_view foldInto(std::string_view cp1251, std::string& buffer);

// The folded form of a field typed in UTF-8. A character that neither
// Windows-1251 nor the table of Serbian Latin letters holds occurs in no page,
// so such a field becomes a single NUL, which no line holds.
std::string foldedFieldFromUtf8(std::string_view utf8);

// Windows-1251 text in small letters, Latin and Cyrillic.
std::string lowercased(std::string_view cp1251);
// Whether a Windows-1251 byte is a Latin or Cyrillic letter (folded text
// holds letters only where its source did).
bool isLetter(char c);

// Folded text that remembers, for each of its bytes, the position in the
// original text of the character it came from.
struct FoldedWithOrigins {
  std::string text;
  std::vector<std::uint32_t> origins;
};
FoldedWithOrigins foldedWithOrigins(std::string_view cp1251);

}  // namespace biblija
