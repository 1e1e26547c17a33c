#pragma once
// The six fields of a forms search: each word of a field stands for its
// forms (language/word_forms.h), matched as a whole word of the verse text in
// any letter case; a field of several words matches them as a phrase, each
// in any of its forms. The groups keep their meaning (must, may, must not).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/word_forms.h"
#include "language/word_index.h"
#include "search/matched_parts.h"
#include "search/query.h"

namespace biblija {

// A field's words, each as the sorted forms it stands for.
struct FormsField {
  std::vector<std::vector<std::string>> words;
  bool empty() const { return words.empty(); }
};

// In Query's order.
struct FormsQuery {
  FormsField edit1, edit2, edit3, edit4, edit31, edit41;
};

// A word of a field (Windows-1251, as the field has it) and the forms it
// stands for, searched or left out: formsOfWord's for each of its spellings,
// each form once; without an index, the word alone in small letters.
struct FieldWord {
  std::string typed;
  std::vector<FoundForm> forms;
};
std::vector<FieldWord> wordsOfField(const std::string& field, const Query& query);

// The fields of a query with forms on, looked up in its word index; without
// an index each word stands for itself alone.
FormsQuery formsQuery(const Query& query);

// Whether a verse text matches, by the groups' rule.
bool formsMatch(const FormsQuery& query, std::string_view verseText);

// Where the must and may fields' phrases stand in a verse text, merged.
std::vector<TextRange> formsMatchedParts(const FormsQuery& query, std::string_view verseText);

// The verses that may match (ascending), by the index; `exact` when they are
// the very verses that match, as when no field is a phrase: the index knows
// where each word stands, not which words stand side by side.
struct CandidateVerses {
  std::vector<VerseKey> verses;
  bool exact = false;
};
// nullopt when any verse may match, as when only must-not fields are given.
std::optional<CandidateVerses> candidateVerses(const FormsQuery& query, const WordIndex& index);

}  // namespace biblija
