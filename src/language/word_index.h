#pragma once
// The word index of a library: every word form of its verse texts (in small
// letters), the verses it stands in, and the words it is a form of, by the
// Serbian dictionary, the rules of the old spelling and the table of
// irregular forms. A forms search looks its words up here and reads only the
// pages of the verses found.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/hunspell_dictionary.h"
#include "language/kept_file.h"

namespace biblija {

// A verse of the index: row, page and line of a VerseLinePlace in one number,
// ordered as the search meets them.
using VerseKey = std::uint32_t;
VerseKey verseKey(const VerseLinePlace& place);  // throws std::runtime_error past the bounds below
VerseLinePlace verseLinePlace(VerseKey key);
inline constexpr std::uint32_t kMostIndexedPages = 1u << 10;  // of one book
inline constexpr std::uint32_t kMostIndexedLines = 1u << 15;  // of one page

// A word whose forms the text holds: the stem of its dictionary entries (or
// of its row in the table), which names it.
struct IndexedWord {
  std::string stem;
  bool properName = false;  // a capitalised stem
  bool auxiliary = false;   // бити, хтјети
  bool operator==(const IndexedWord&) const = default;
};

// A word that a form belongs to, and how many letters of the word's stem the
// form keeps (all but those its suffix strips; the whole form for a form of
// the table): a form shared by two words is closer to the one whose stem it
// keeps more of.
struct FormOwner {
  std::uint32_t word;
  std::uint32_t kept;
  bool operator==(const FormOwner&) const = default;
};

struct IndexedForm {
  std::string text;              // Windows-1251, small letters
  std::vector<VerseKey> verses;  // ascending, each once
  std::vector<FormOwner> owners;  // none for a function word or an unknown one
  bool operator==(const IndexedForm&) const = default;
};

// The words of the text, counted each time they stand, and how many of them
// are forms of some word.
struct RunningWords {
  std::size_t all = 0;
  std::size_t withOwners = 0;
};

class WordIndex {
 public:
  WordIndex(std::vector<IndexedWord> words, std::vector<IndexedForm> forms, RunningWords running);

  const std::vector<IndexedWord>& words() const { return words_; }
  const std::vector<IndexedForm>& forms() const { return forms_; }  // sorted by text
  const IndexedForm* find(std::string_view form) const;
  // The words whose stem, in small letters, is this.
  std::vector<std::uint32_t> wordsWithStem(std::string_view lowerStem) const;
  // The forms (their places in forms()) that belong to a word.
  const std::vector<std::uint32_t>& formsOf(std::uint32_t word) const { return formsOfWord_[word]; }
  // The verses of the forms that belong to a word alone (names aside),
  // counted form by form: how often the text holds the word where no other
  // word could stand.
  std::size_t ownVerses(std::uint32_t word) const { return ownVerses_[word]; }
  // The forms whose loose fold is this.
  std::vector<std::uint32_t> formsFoldedAs(std::string_view folded) const;
  // The last two go through every form or word: a search asks them once a
  // typed word, and a search that does not leaves them unmade.

  const RunningWords& running() const { return running_; }

  std::string serialized() const;
  // nullopt for bytes that are not a whole, sound index.
  static std::optional<WordIndex> fromSerialized(std::string_view bytes);
  bool operator==(const WordIndex& other) const { return words_ == other.words_ && forms_ == other.forms_; }

 private:
  std::vector<IndexedWord> words_;
  std::vector<IndexedForm> forms_;
  RunningWords running_;
  std::vector<std::vector<std::uint32_t>> formsOfWord_;
  std::vector<std::size_t> ownVerses_;
};

// Makes the index of a library with the dictionary; progress gets the
// percent done now and then. Throws LibraryError for a page that cannot be
// read, std::runtime_error for a library too large to index.
WordIndex makeWordIndex(const std::filesystem::path& library, const HunspellDictionary& dictionary,
                        const std::function<void(int percent)>& progress = {});

}  // namespace biblija
