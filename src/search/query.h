#pragma once
// The six query fields and the rule that decides whether a verse line matches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/pronunciation_bridge.h"
#include "language/word_forms.h"
#include "language/word_index.h"

namespace biblija {

// Field texts as Windows-1251 bytes, used exactly as typed. Member order is
// the order in which all six are compared and saved. With `loose` on, fields
// and lines are compared in their folded form (loose_fold.h), and with a
// bridge a field also finds its words in the other pronunciation of the yat.
struct Query {
  std::string edit1{};  // may contain, first
  std::string edit2{};  // may contain, second
  std::string edit3{};  // must contain, first
  std::string edit4{};  // must not contain, first
  std::string edit31{}; // must contain, second
  std::string edit41{}; // must not contain, second
  bool loose = false;
  // The library's pronunciation pairs, used by the loose rule only. Made from
  // the library, not asked for: two queries that differ only in it are equal.
  std::shared_ptr<const PronunciationBridge> bridge{};
  // Every form of each word (forms_query.h), whole words, looked up in the
  // library's word index (made from the library, not asked for, as the bridge).
  bool forms = false;
  FormsOptions formsOptions{};
  std::shared_ptr<const WordIndex> wordIndex{};

  bool operator==(const Query& other) const;
  bool allEmpty() const;
};

// A field as it is looked for in the tested lines: its text, or one of the
// patterns that stand for it in the other pronunciation.
struct SearchedField {
  std::string text;
  std::vector<TwinPattern> twins;
  bool empty() const { return text.empty(); }
};

// The six fields as looked for in tested lines, in Query's order: as typed for
// the exact rule; for the loose rule folded, with their twin patterns, to be
// looked for in folded lines.
struct SearchedQuery {
  SearchedField edit1, edit2, edit3, edit4, edit31, edit41;
};
SearchedQuery searchedQuery(const Query& query);

// Whether the whole line (markup, anchor and verse number included) matches:
// every non-empty must field occurs, at least one non-empty may field occurs
// (unless both are empty), and no non-empty must-not field occurs.
bool matches(const Query& query, std::string_view line);
// The same for a line as tested (folded for a loose query).
bool matches(const SearchedQuery& query, std::string_view testedLine);

// Every occurrence of a field in a tested line, overlapping ones included:
// [begin, end) of the field's text or of the shown part of a twin pattern.
struct Occurrence {
  std::size_t begin;
  std::size_t end;
};
std::vector<Occurrence> occurrencesOf(const SearchedField& field, std::string_view testedLine);

// A field typed in UTF-8 as the pages' bytes. A character Windows-1251 cannot
// hold occurs in no page, so such a field becomes a single NUL, which no line
// holds (pages end at their first NUL). For the loose rule the field comes in
// its folded form, which also takes the Serbian Latin letters with diacritics.
std::string fieldFromUtf8(std::string_view utf8, bool loose = false);

// Whether some line of text could match: false when a must field, or every
// non-empty may field, occurs nowhere in the text. Lines are parts of the
// text, so false rules out every line at once.
bool mayMatchWithin(const SearchedQuery& query, std::string_view text);

// A field that every matching line holds (the first must field, or the one
// may field when only one is given), or nullptr when no single field is
// required. The search looks for it, as its text or a twin pattern's shown
// part, across a whole page and tests only the lines where it occurs.
const SearchedField* requiredField(const SearchedQuery& query);

}  // namespace biblija
