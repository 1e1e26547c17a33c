#pragma once
// The six query fields and the rule that decides whether a verse line matches.
#include <string>
#include <string_view>

namespace biblija {

// Field texts as Windows-1251 bytes, used exactly as typed. Member order is
// the order in which all six are compared and saved. With `loose` on, fields
// and lines are compared in their folded form (loose_fold.h).
struct Query {
  std::string edit1{};  // may contain, first
  std::string edit2{};  // may contain, second
  std::string edit3{};  // must contain, first
  std::string edit4{};  // must not contain, first
  std::string edit31{}; // must contain, second
  std::string edit41{}; // must not contain, second
  bool loose = false;

  bool operator==(const Query&) const = default;
  bool allEmpty() const;
};

// Whether the whole line (markup, anchor and verse number included) matches:
// every non-empty must field occurs, at least one non-empty may field occurs
// (unless both are empty), and no non-empty must-not field occurs.
bool matches(const Query& query, std::string_view line);

// What a loose query asks of folded lines: its fields folded, the rule exact.
Query foldedQuery(const Query& query);

// A field typed in UTF-8 as the pages' bytes. A character Windows-1251 cannot
// hold occurs in no page, so such a field becomes a single NUL, which no line
// holds (pages end at their first NUL). For the loose rule the field comes in
// its folded form, which also takes the Serbian Latin letters with diacritics.
std::string fieldFromUtf8(std::string_view utf8, bool loose = false);

// Whether some line of text could match: false when a must field, or every
// non-empty may field, occurs nowhere in the text. Lines are parts of the
// text, so false rules out every line at once.
bool mayMatchWithin(const Query& query, std::string_view text);

// A field that every matching line holds (the first must field, or the one
// may field when only one is given), or nullptr when no single field is
// required. The search looks for it across a whole page and tests only the
// lines where it occurs.
const std::string* requiredField(const Query& query);

}  // namespace biblija
