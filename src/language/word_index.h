#pragma once
// The word index of a library: every word form of its verse texts (in small
// letters), the verses it stands in, and the words it is a form of, by the
// Serbian dictionary, the rules of the old spelling and the table of
// irregular forms. A forms search looks its words up here and reads only the
// pages of the verses found.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/hunspell_dictionary.h"
#include "language/kept_file.h"
#include "library/catalogue.h"
#include "library/page.h"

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

// The index as one block of numbers and letters, kept on disk as it is and
// read back in one go, checked whole but unpacked only where a search looks:
// a search asks for a handful of its 35,000 forms.
class WordIndex {
 public:
  // Packs the words and the forms (sorted by text, owners naming words by
  // their place in words), and the stamps of the pages they were read from.
  WordIndex(const std::vector<IndexedWord>& words, const std::vector<IndexedForm>& forms, RunningWords running,
            const LibraryStamps& stamps);

  std::uint32_t wordCount() const { return number(kWordCount); }
  std::uint32_t formCount() const { return number(kFormCount); }
  IndexedWord word(std::uint32_t w) const;
  IndexedForm form(std::uint32_t f) const;
  std::optional<std::uint32_t> find(std::string_view form) const;  // its place, by text
  // The words whose stem, in small letters, is this.
  std::vector<std::uint32_t> wordsWithStem(std::string_view lowerStem) const;
  // The forms (their places) that belong to a word.
  std::vector<std::uint32_t> formsOf(std::uint32_t word) const;
  // The verses of the forms that belong to a word alone (names aside),
  // counted form by form: how often the text holds the word where no other
  // word could stand.
  std::size_t ownVerses(std::uint32_t word) const;
  // The forms whose loose fold is this.
  std::vector<std::uint32_t> formsFoldedAs(std::string_view folded) const;
  // The last two go through every form or word: a search asks them once a
  // typed word.

  RunningWords running() const;

  // The stamp a book's page had when the index was made; nullopt past the
  // pages the book had then. A search that meets another stamp knows that
  // the index no longer tells the page's verses.
  std::optional<PageStamp> pageStamp(int row, std::uint32_t page) const;
  // Whether the index was made from pages with these stamps.
  bool madeFrom(const LibraryStamps& stamps) const;

  std::string_view serialized() const { return bytes_; }
  // nullopt for bytes that are not a whole, sound index.
  static std::optional<WordIndex> fromSerialized(std::string bytes);
  // The same, read in place from a kept file after its first `skipped` bytes.
  // Checking every list reads the whole block; a file found sound before,
  // and unchanged since, is only checked for the shape of its block.
  enum class Check { Whole, Shape };
  static std::optional<WordIndex> fromKeptFile(MappedKeptFile file, std::size_t skipped, Check check = Check::Whole);
  bool operator==(const WordIndex& other) const { return bytes_ == other.bytes_; }

 private:
  // The block: numbers (32 bits, little-endian) first, then the letters.
  // Numbers 0-7 are the head; then a row of kWordFields per word, a row of
  // kFormFields per form, a row of kBookFields per book of the catalogue,
  // and the pool of lists the rows point into (a page's stamp as two
  // numbers, the low half first).
  enum Head : std::uint32_t { kWordCount, kFormCount, kRunningLow, kRunningHigh, kOwnedLow, kOwnedHigh, kPoolSize, kLetterCount, kHeadSize };
  enum WordField : std::uint32_t { kStemAt, kStemSize, kWordFlags, kFormsAt, kFormsCount, kOwnVerses, kWordFields };
  enum FormField : std::uint32_t { kTextAt, kTextSize, kOwnersAt, kOwnerCount, kVersesAt, kVerseCount, kFormFields };
  enum BookField : std::uint32_t { kStampsAt, kPageCount, kBookFields };

  // Keeps holder, which holds the bytes, alive with the index.
  WordIndex(std::shared_ptr<const void> holder, std::string_view bytes) : holder_(std::move(holder)), bytes_(bytes) {}
  static std::optional<WordIndex> checked(WordIndex index, Check check = Check::Whole);
  std::uint32_t number(std::size_t k) const;
  std::uint32_t wordField(std::uint32_t w, WordField field) const { return number(kHeadSize + w * kWordFields + field); }
  std::uint32_t formField(std::uint32_t f, FormField field) const {
    return number(kHeadSize + wordCount() * kWordFields + f * kFormFields + field);
  }
  std::size_t booksStart() const {
    return kHeadSize + std::size_t(wordCount()) * kWordFields + std::size_t(formCount()) * kFormFields;
  }
  std::uint32_t bookField(int row, BookField field) const {
    return number(booksStart() + std::size_t(row) * kBookFields + field);
  }
  std::size_t poolStart() const { return booksStart() + std::size_t(kBookCount) * kBookFields; }
  std::uint32_t pooled(std::uint32_t k) const { return number(poolStart() + k); }
  std::string_view letters(std::uint32_t at, std::uint32_t size) const;
  std::string_view formText(std::uint32_t f) const { return letters(formField(f, kTextAt), formField(f, kTextSize)); }
  bool wellShaped() const;  // the rows of the head's sizes, the books' rows within the pool
  bool sound() const;       // and every row and list within the block and in order

  std::shared_ptr<const void> holder_;
  std::string_view bytes_;
};

// Makes the index of a library with the dictionary; progress gets the
// percent done now and then. Throws LibraryError for a page that cannot be
// read, std::runtime_error for a library too large to index.
WordIndex makeWordIndex(const std::filesystem::path& library, const HunspellDictionary& dictionary,
                        const std::function<void(int percent)>& progress = {});

}  // namespace biblija
