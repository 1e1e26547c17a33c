#pragma once
// The forms that a typed word stands for in a forms search, looked up in the
// library's word index.
//
// A typed word leads to the words it is a form of (срца, срце and срцем all
// lead to срце); a form shared by several words leads to those whose stem it
// keeps the most of ("душе" keeps three letters of душа, two of дух: it leads
// to душа). The forms of those words are what the word stands for, with these
// rules:
//   - a proper name (a capitalised entry, "Мира") counts only for a word typed
//     with a capital: "мира" is мир alone;
//   - the auxiliaries бити and хтјети count only when chosen: else a typed
//     form of them stands for itself alone, and other words' forms that they
//     own too are left out;
//   - a form shared with another word is kept by default unless it keeps more
//     of the other word's stem and the text holds that other word, in forms
//     of its own, in at least as many verses as the shared form: "воде" is
//     kept for вода (it keeps as much of водити); "душе" (126 verses) is left
//     out for дух, for it keeps more of душа, which the text holds as "душу"
//     and "душом" in more; "даде" (407 verses) is kept for дати though it
//     keeps more of дада, whose own forms stand in a few verses only; with
//     leaveOutShared, every shared form is left out;
//   - a form the reader left out (leftOut) is never searched.
// The word as typed is always one of its forms.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/word_index.h"

namespace biblija {

struct FormsOptions {
  bool auxiliaries = false;
  bool leaveOutShared = false;
  std::vector<std::string> leftOut{};  // forms in Windows-1251, small letters
  bool operator==(const FormsOptions&) const = default;
};

struct FoundForm {
  std::string text;                 // Windows-1251, small letters
  std::size_t verses = 0;           // the verses it stands in
  std::vector<std::string> alsoOf;  // the stems of other words that own it too
  bool included = false;            // searched
};

// The forms of a typed word (Windows-1251, as typed; folded when loose, and
// then every form whose fold it is counts as typed), the included ones first,
// each part by verses, most first.
std::vector<FoundForm> formsOfWord(const WordIndex& index, std::string_view typed, bool loose,
                                   const FormsOptions& options);

}  // namespace biblija
