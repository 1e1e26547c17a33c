/*
 * Turns the fields of a search into lists of word forms and tests verses against them in two ways.
 * formsQuery builds a sorted form list for each typed word, by way of wordsOfField; formsMatch and
 * formsMatchedParts hold these lists against the letter runs of a verse text. candidateVerses asks
 * the word index instead and gets verse lists, which know nothing of word order. For a phrase such
 * a list is only a first sieve, and formsMatch has to decide.
 */
#include "search/forms_query.h"

#include <algorithm>
#include <iterator>

#include "language/word_forms.h"
#include "search/loose_fold.h"

namespace biblija {
namespace {

// The letter runs of a text.
struct Word {
  std::size_t begin;
  std::size_t end;
};
// Offsets are bytes and end is one past the last letter: "ab, c" gives {0, 2} and {4, 5}. The byte
// at j is no letter, so the next run is sought after it.
std::vector<Word> wordsOf(std::string_view text) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = i;
    while (j < text.size() && isLetter(text[j])) ++j;
    if (j > i) words.push_back({i, j});
    i = j + 1;
  }
  return words;
}

// The texts a typed word may be found as: itself, and for a loose field its
// spellings in the other pronunciation ("vera" for a text that has "vjera").
std::vector<std::string> spellingsOf(const std::string& word, const Query& query) {
  std::vector<std::string> spellings{word};
  if (!query.loose || !query.bridge) return spellings;
  for (const TwinPattern& twin : query.bridge->twinPatterns(word + " ")) {
    const std::vector<Word> letters = wordsOf(twin.shown);
    // The pattern was asked for with a blank after the word, so only the letter run is kept; a
    // twin of several runs is no single word and is dropped.
    if (letters.size() == 1) spellings.push_back(twin.shown.substr(letters[0].begin, letters[0].end - letters[0].begin));
  }
  return spellings;
}

FormsField formsField(const std::string& field, const Query& query) {
  FormsField out;
  for (const FieldWord& word : wordsOfField(field, query)) {
    std::vector<std::string> forms;
    for (const FoundForm& form : word.forms)
      if (form.included) forms.push_back(form.text);
    // phraseAt looks forms up by binary search. A word with no included form keeps its empty list:
    // the field then counts as filled but matches nowhere.
    std::sort(forms.begin(), forms.end());
    out.words.push_back(std::move(forms));
  }
  return out;
}

// A verse text's words in small letters, where they stand.
struct VerseWords {
  // Small letters take as many bytes as capitals: the words stand where they did.
  explicit VerseWords(std::string_view text) : places(wordsOf(text)), small(lowercased(text)) {}
  std::size_t size() const { return places.size(); }
  std::string_view operator[](std::size_t k) const {
    return std::string_view(small).substr(places[k].begin, places[k].end - places[k].begin);
  }
  std::vector<Word> places;
  std::string small;
};

// What stands between two letter runs does not matter. Two field words fit a verse of five words
// at position 3 at the latest; at 4 the size test prevents a read past the end. An empty field
// would match at every position, so callers test for it first.
bool phraseAt(const FormsField& field, const VerseWords& verse, std::size_t at) {
  if (at + field.words.size() > verse.size()) return false;
  for (std::size_t k = 0; k < field.words.size(); ++k)
    if (!std::binary_search(field.words[k].begin(), field.words[k].end(), verse[at + k])) return false;
  return true;
}

bool occurs(const FormsField& field, const VerseWords& verse) {
  for (std::size_t at = 0; at < verse.size(); ++at)
    if (phraseAt(field, verse, at)) return true;
  return false;
}

bool value(const FormsField& field, const VerseWords& verse, bool whenEmpty) {
  return field.empty() ? whenEmpty : occurs(field, verse);
}

// The verses of a field: those holding every word of it in some form.
std::vector<VerseKey> versesOf(const FormsField& field, const WordIndex& index) {
  std::vector<VerseKey> verses;
  for (std::size_t k = 0; k < field.words.size(); ++k) {
    // One form is enough for a word: forms in verses {1, 3} and {3, 5} give {1, 3, 5}. A second
    // word in {3, 4} then leaves {3}. Both set operations need ascending lists.
    std::vector<VerseKey> ofWord;
    for (const std::string& form : field.words[k])
      if (const auto found = index.find(form)) {
        const std::vector<VerseKey> verses = index.form(*found).verses;
        std::vector<VerseKey> merged;
        std::set_union(ofWord.begin(), ofWord.end(), verses.begin(), verses.end(), std::back_inserter(merged));
        ofWord = std::move(merged);
      }
    if (k == 0) {
      verses = std::move(ofWord);
    } else {
      std::vector<VerseKey> both;
      std::set_intersection(verses.begin(), verses.end(), ofWord.begin(), ofWord.end(), std::back_inserter(both));
      verses = std::move(both);
    }
  }
  return verses;
}

}  // namespace

std::vector<FieldWord> wordsOfField(const std::string& field, const Query& query) {
  std::vector<FieldWord> words;
  for (const Word& w : wordsOf(field)) {
    FieldWord word{field.substr(w.begin, w.end - w.begin), {}};
    for (const std::string& spelling : spellingsOf(word.typed, query)) {
      std::vector<FoundForm> forms = query.wordIndex
                                         ? formsOfWord(*query.wordIndex, spelling, query.loose, query.formsOptions)
                                         : std::vector<FoundForm>{{lowercased(spelling), 0, {}, true}};
      for (FoundForm& form : forms) {
        const auto kept = std::find_if(word.forms.begin(), word.forms.end(),
                                       [&form](const FoundForm& k) { return k.text == form.text; });
        if (kept == word.forms.end())
          word.forms.push_back(std::move(form));
        else
          kept->included = kept->included || form.included;  // searched for one spelling or another
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// Filled by position, so the order has to stay that of FormsQuery's members, edit31 and edit41
// last.
FormsQuery formsQuery(const Query& q) {
  return {formsField(q.edit1, q), formsField(q.edit2, q),  formsField(q.edit3, q),
          formsField(q.edit4, q), formsField(q.edit31, q), formsField(q.edit41, q)};
}

// An empty field must not decide: it counts as absent in the must-not and may groups and as met in
// the must group. With both may fields empty the other groups decide alone, so a query of empty
// fields matches every verse.
bool formsMatch(const FormsQuery& q, std::string_view verseText) {
  const VerseWords verse(verseText);
  if (value(q.edit4, verse, false) || value(q.edit41, verse, false)) return false;
  if (!value(q.edit3, verse, true) || !value(q.edit31, verse, true)) return false;
  if (q.edit1.empty() && q.edit2.empty()) return true;
  return value(q.edit1, verse, false) || value(q.edit2, verse, false);
}

// Does not ask whether the verse matches as a whole. A phrase's part runs from the begin of its
// first word to the end of its last, with the characters between them.
std::vector<TextRange> formsMatchedParts(const FormsQuery& q, std::string_view verseText) {
  const VerseWords verse(verseText);
  std::vector<TextRange> parts;
  for (const FormsField* field : {&q.edit3, &q.edit31, &q.edit1, &q.edit2})
    for (std::size_t at = 0; !field->empty() && at < verse.size(); ++at)
      if (phraseAt(*field, verse, at))
        parts.push_back({verse.places[at].begin, verse.places[at + field->words.size() - 1].end});
  return mergedParts(std::move(parts));
}

namespace {

std::vector<VerseKey> difference(const std::vector<VerseKey>& from, const std::vector<VerseKey>& left) {
  std::vector<VerseKey> rest;
  std::set_difference(from.begin(), from.end(), left.begin(), left.end(), std::back_inserter(rest));
  return rest;
}

// The verses of the must and may fields, each field's words as if they
// stood anywhere in the verse.
std::optional<std::vector<VerseKey>> versesOfMustAndMay(const FormsQuery& q, const WordIndex& index) {
  // Unset means that no must field was given; an empty list means that one was given and no verse
  // has it. Only when unset do the may verses stand alone.
  std::optional<std::vector<VerseKey>> must;
  for (const FormsField* field : {&q.edit3, &q.edit31}) {
    if (field->empty()) continue;
    std::vector<VerseKey> verses = versesOf(*field, index);
    if (must) {
      std::vector<VerseKey> both;
      std::set_intersection(must->begin(), must->end(), verses.begin(), verses.end(), std::back_inserter(both));
      verses = std::move(both);
    }
    must = std::move(verses);
  }
  if (q.edit1.empty() && q.edit2.empty()) return must;
  std::vector<VerseKey> may;
  for (const FormsField* field : {&q.edit1, &q.edit2}) {
    const std::vector<VerseKey> verses = versesOf(*field, index);
    std::vector<VerseKey> either;
    std::set_union(may.begin(), may.end(), verses.begin(), verses.end(), std::back_inserter(either));
    may = std::move(either);
  }
  if (!must) return may;
  std::vector<VerseKey> both;
  std::set_intersection(must->begin(), must->end(), may.begin(), may.end(), std::back_inserter(both));
  return both;
}

}  // namespace

std::optional<CandidateVerses> candidateVerses(const FormsQuery& q, const WordIndex& index) {
  std::optional<std::vector<VerseKey>> verses = versesOfMustAndMay(q, index);
  if (!verses) return std::nullopt;
  CandidateVerses candidates{std::move(*verses), true};
  for (const FormsField* field : {&q.edit1, &q.edit2, &q.edit3, &q.edit4, &q.edit31, &q.edit41})
    candidates.exact = candidates.exact && field->words.size() <= 1;
  // A phrase's list may hold too much: a verse with "b a" is listed for the phrase "a b", and
  // subtracting it would lose a verse that matches. With a phrase in any field, the must-not
  // fields are therefore left to formsMatch.
  if (candidates.exact)
    for (const FormsField* field : {&q.edit4, &q.edit41})
      if (!field->empty()) candidates.verses = difference(candidates.verses, versesOf(*field, index));
  return candidates;
}

}  // namespace biblija
