/*
 * Makes the word index of a library and answers lookups in it. makeWordIndex gathers the forms and
 * their verses from the text, finds the words that own each form, and hands both to the
 * constructor, which packs them into one block of numbers and letters. Lookups read that block in
 * place by computed offsets, without bounds checks of their own. Bytes that come from outside
 * therefore pass through checked() before a caller gets an index over them.
 */
#include "language/word_index.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "language/forms_rules.h"
#include "language/forms_table.h"
#include "library/catalogue.h"
#include "search/loose_fold.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

// The two widths must agree with kMostIndexedPages and kMostIndexedLines, which verseLinePlace
// uses as masks. Together they take 25 of the key's 32 bits and leave 7 for the book's row.
constexpr int kPageBits = 10;
constexpr int kLineBits = 15;

// Numbers are kept little-endian, as this machine and every one the program
// is built for keeps them.
void appendNumber(std::string& out, std::uint32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  out.append(bytes, 4);
}

// Whether the list [at, at + count) lies within a list of size numbers or letters.
bool within(std::uint64_t at, std::uint64_t count, std::uint64_t size) { return at + count <= size; }

// A book's row of stamps; none past the rows given.
const std::vector<PageStamp>& stampsOfBook(const LibraryStamps& stamps, int row) {
  // Static, because the function returns a reference that has to stay valid after the call.
  static const std::vector<PageStamp> none;
  return std::size_t(row) < stamps.size() ? stamps[std::size_t(row)] : none;
}

bool isWordOfLetters(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isLetter) && lowercased(text) == text;
}

}  // namespace

VerseKey verseKey(const VerseLinePlace& place) {
  if (place.page >= kMostIndexedPages || place.line >= kMostIndexedLines)
    throw std::runtime_error("a book folder or page of the library is too large for the word index");
  return (VerseKey(place.row) << (kPageBits + kLineBits)) | (place.page << kLineBits) | place.line;
}

VerseLinePlace verseLinePlace(VerseKey key) {
  return {int(key >> (kPageBits + kLineBits)), (key >> kLineBits) & (kMostIndexedPages - 1),
          key & (kMostIndexedLines - 1)};
}

// Trusts its input: forms must be sorted by text without duplicates, or find() misses some, and
// each owner must be a valid place in words.
WordIndex::WordIndex(const std::vector<IndexedWord>& words, const std::vector<IndexedForm>& forms,
                     RunningWords running, const LibraryStamps& stamps) {
  std::vector<std::vector<std::uint32_t>> formsOfWord(words.size());
  std::vector<std::uint32_t> ownVerses(words.size());
  for (std::uint32_t f = 0; f < forms.size(); ++f) {
    // A name's entry beside the word ("Душа" beside душа) makes no other word.
    std::vector<std::uint32_t> common;
    for (const FormOwner& owner : forms[f].owners)
      if (!words[owner.word].properName) common.push_back(owner.word);
    // A verse that holds two such forms of the word is counted twice, once for each form.
    if (common.size() == 1) ownVerses[common[0]] += std::uint32_t(forms[f].verses.size());
    for (const FormOwner& owner : forms[f].owners) formsOfWord[owner.word].push_back(f);
  }
  // The head is reserved here and filled in last, when the sizes are known. Rows must be appended
  // as words, forms, then books, since the field accessors compute their places from that order.
  // Offsets into the pool and the letters count from the start of each, so they don't depend on
  // how many rows come before.
  std::vector<std::uint32_t> numbers(kHeadSize), pool;
  std::string letters;
  const auto lettersAt = [&letters](std::string_view text) {
    const auto at = std::uint32_t(letters.size());
    letters.append(text);
    return at;
  };
  // The place is taken before the list is appended and counts numbers, not items: an owner or a
  // stamp takes two numbers, a verse or a form one.
  const auto poolAt = [&pool](const auto& list, auto&& numbersOf) {
    const auto at = std::uint32_t(pool.size());
    for (const auto& item : list) numbersOf(item);
    return at;
  };
  for (std::uint32_t w = 0; w < words.size(); ++w) {
    const std::uint32_t stemAt = lettersAt(words[w].stem);
    const std::uint32_t formsAt = poolAt(formsOfWord[w], [&pool](std::uint32_t f) { pool.push_back(f); });
    numbers.insert(numbers.end(), {stemAt, std::uint32_t(words[w].stem.size()),
                                   std::uint32_t(words[w].properName) | std::uint32_t(words[w].auxiliary) << 1, formsAt,
                                   std::uint32_t(formsOfWord[w].size()), ownVerses[w]});
  }
  for (const IndexedForm& form : forms) {
    const std::uint32_t textAt = lettersAt(form.text);
    const std::uint32_t ownersAt =
        poolAt(form.owners, [&pool](const FormOwner& o) { pool.insert(pool.end(), {o.word, o.kept}); });
    const std::uint32_t versesAt = poolAt(form.verses, [&pool](VerseKey v) { pool.push_back(v); });
    numbers.insert(numbers.end(), {textAt, std::uint32_t(form.text.size()), ownersAt, std::uint32_t(form.owners.size()),
                                   versesAt, std::uint32_t(form.verses.size())});
  }
  // Each book of the catalogue gets a row, with a page count of zero when no stamps were given, so
  // a book's row can be found by its number alone.
  for (int row = 0; row < kBookCount; ++row) {
    const std::vector<PageStamp>& book = stampsOfBook(stamps, row);
    const std::uint32_t stampsAt = poolAt(book, [&pool](PageStamp stamp) {
      pool.insert(pool.end(), {std::uint32_t(stamp), std::uint32_t(stamp >> 32)});
    });
    numbers.insert(numbers.end(), {stampsAt, std::uint32_t(book.size())});
  }
  numbers[kWordCount] = std::uint32_t(words.size());
  numbers[kFormCount] = std::uint32_t(forms.size());
  numbers[kRunningLow] = std::uint32_t(running.all);
  numbers[kRunningHigh] = std::uint32_t(std::uint64_t(running.all) >> 32);
  numbers[kOwnedLow] = std::uint32_t(running.withOwners);
  numbers[kOwnedHigh] = std::uint32_t(std::uint64_t(running.withOwners) >> 32);
  numbers[kPoolSize] = std::uint32_t(pool.size());
  numbers[kLetterCount] = std::uint32_t(letters.size());
  // The string lives behind a shared pointer so that bytes_ keeps pointing at the same letters
  // when the index is copied or moved. Moving the pointer into holder_ doesn't move the string
  // itself.
  auto block = std::make_shared<std::string>();
  block->reserve(4 * (numbers.size() + pool.size()) + letters.size());
  for (const std::uint32_t n : numbers) appendNumber(*block, n);
  for (const std::uint32_t n : pool) appendNumber(*block, n);
  block->append(letters);
  bytes_ = *block;
  holder_ = std::move(block);
}

// Copied out rather than read through a cast pointer, because a block that starts after skipped
// bytes of a file need not be aligned for 32-bit numbers.
std::uint32_t WordIndex::number(std::size_t k) const {
  std::uint32_t value;
  std::memcpy(&value, bytes_.data() + 4 * k, 4);
  return value;
}

// The letters follow the pool directly, so their start is the pool's start plus its size, times
// four bytes.
std::string_view WordIndex::letters(std::uint32_t at, std::uint32_t size) const {
  return bytes_.substr(4 * (poolStart() + number(kPoolSize)) + at, size);
}

IndexedWord WordIndex::word(std::uint32_t w) const {
  const std::uint32_t flags = wordField(w, kWordFlags);
  return {std::string(letters(wordField(w, kStemAt), wordField(w, kStemSize))), bool(flags & 1), bool(flags & 2)};
}

IndexedForm WordIndex::form(std::uint32_t f) const {
  IndexedForm form{std::string(formText(f)), std::vector<VerseKey>(formField(f, kVerseCount)),
                   std::vector<FormOwner>(formField(f, kOwnerCount))};
  // The verses are copied in one go, which works because the pool holds them as plain 32-bit keys
  // side by side.
  std::memcpy(form.verses.data(), bytes_.data() + 4 * (poolStart() + formField(f, kVersesAt)), 4 * form.verses.size());
  for (std::uint32_t k = 0; k < form.owners.size(); ++k)
    form.owners[k] = {pooled(formField(f, kOwnersAt) + 2 * k), pooled(formField(f, kOwnersAt) + 2 * k + 1)};
  return form;
}

std::optional<std::uint32_t> WordIndex::find(std::string_view text) const {
  // Finds the first form not less than the text by halving the range, then tests whether it is
  // equal. When every form is smaller, low ends at formCount(), which must not be read as a form.
  std::uint32_t low = 0, high = formCount();
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (formText(middle) < text)
      low = middle + 1;
    else
      high = middle;
  }
  return low < formCount() && formText(low) == text ? std::optional(low) : std::nullopt;
}

std::vector<std::uint32_t> WordIndex::wordsWithStem(std::string_view lowerStem) const {
  std::vector<std::uint32_t> found;
  for (std::uint32_t w = 0; w < wordCount(); ++w) {
    const std::string_view stem = letters(wordField(w, kStemAt), wordField(w, kStemSize));
    // Comparing sizes first spares lower-casing stems that cannot match. A name and a common word
    // that differ only in their capital are both found.
    if (stem.size() == lowerStem.size() && lowercased(stem) == lowerStem) found.push_back(w);
  }
  return found;
}

std::vector<std::uint32_t> WordIndex::formsOf(std::uint32_t w) const {
  std::vector<std::uint32_t> forms(wordField(w, kFormsCount));
  for (std::uint32_t k = 0; k < forms.size(); ++k) forms[k] = pooled(wordField(w, kFormsAt) + k);
  return forms;
}

std::size_t WordIndex::ownVerses(std::uint32_t w) const { return wordField(w, kOwnVerses); }

std::vector<std::uint32_t> WordIndex::formsFoldedAs(std::string_view foldedForm) const {
  std::vector<std::uint32_t> found;
  std::string buffer;
  for (std::uint32_t f = 0; f < formCount(); ++f)
    if (foldInto(formText(f), buffer) == foldedForm) found.push_back(f);
  return found;
}

// The high half is widened to 64 bits before the shift, since shifting a 32-bit number by 32 is
// undefined.
RunningWords WordIndex::running() const {
  return {std::size_t(std::uint64_t(number(kRunningHigh)) << 32 | number(kRunningLow)),
          std::size_t(std::uint64_t(number(kOwnedHigh)) << 32 | number(kOwnedLow))};
}

// Page 3 has its stamp in the seventh and eighth numbers of the book's list, at offsets 6 and 7,
// low half first.
std::optional<PageStamp> WordIndex::pageStamp(int row, std::uint32_t page) const {
  if (row < 0 || row >= kBookCount || page >= bookField(row, kPageCount)) return std::nullopt;
  const std::uint32_t at = bookField(row, kStampsAt) + 2 * page;
  return PageStamp(pooled(at + 1)) << 32 | pooled(at);
}

bool WordIndex::madeFrom(const LibraryStamps& stamps) const {
  for (int row = 0; row < kBookCount; ++row) {
    const std::vector<PageStamp>& book = stampsOfBook(stamps, row);
    // Comparing the counts first catches added or removed pages; the loop then catches changed
    // ones.
    if (book.size() != bookField(row, kPageCount)) return false;
    for (std::uint32_t page = 0; page < book.size(); ++page)
      if (pageStamp(row, page) != book[page]) return false;
  }
  return true;
}

// The way in for both kinds of kept bytes. An index that fails its check is dropped, and its hold
// on the bytes goes with it.
std::optional<WordIndex> WordIndex::checked(WordIndex index, Check check) {
  return (check == Check::Shape ? index.wellShaped() : index.sound()) ? std::optional(std::move(index)) : std::nullopt;
}

// The bytes move into their final place before the view of them is taken, because moving a string
// can change where its letters lie.
std::optional<WordIndex> WordIndex::fromSerialized(std::string bytes) {
  const auto held = std::make_shared<const std::string>(std::move(bytes));
  return checked(WordIndex(held, *held));
}

std::optional<WordIndex> WordIndex::fromKeptFile(MappedKeptFile file, std::size_t skipped, Check check) {
  const auto held = std::make_shared<const MappedKeptFile>(std::move(file));
  // Without this test substr would throw for a file shorter than the skipped part, instead of the
  // caller getting nullopt.
  if (skipped > held->bytes().size()) return std::nullopt;
  return checked(WordIndex(held, held->bytes().substr(skipped)), check);
}

// Sums are made in 64 bits, since the counts come from the bytes themselves and could overflow 32.
// The total must match exactly, so a block cut short or with bytes added fails. Word and form rows
// are not looked into here.
bool WordIndex::wellShaped() const {
  if (bytes_.size() < 4 * kHeadSize) return false;
  const std::uint64_t numberCount = std::uint64_t(kHeadSize) + std::uint64_t(wordCount()) * kWordFields +
                                    std::uint64_t(formCount()) * kFormFields +
                                    std::uint64_t(kBookCount) * kBookFields + number(kPoolSize);
  if (bytes_.size() != 4 * numberCount + number(kLetterCount)) return false;
  for (int row = 0; row < kBookCount; ++row)
    if (!within(bookField(row, kStampsAt), 2 * std::uint64_t(bookField(row, kPageCount)), number(kPoolSize)))
      return false;
  return true;
}

// Every row and list within the block, every form a word of small letters in
// order, every owner a word, every list of verses ascending within the
// catalogue: what the lookups take for granted, checked once.
bool WordIndex::sound() const {
  // Has to come first: the reads below rely on the rows and the pool lying within the block.
  if (!wellShaped()) return false;
  const std::uint64_t poolSize = number(kPoolSize), letterCount = number(kLetterCount);
  for (std::uint32_t w = 0; w < wordCount(); ++w) {
    if (wordField(w, kStemSize) == 0 || !within(wordField(w, kStemAt), wordField(w, kStemSize), letterCount) ||
        wordField(w, kWordFlags) > 3 || !within(wordField(w, kFormsAt), wordField(w, kFormsCount), poolSize))
      return false;
    // The list was found to lie within the pool just above, so its numbers can be read before they
    // are judged.
    for (std::uint32_t k = 0; k < wordField(w, kFormsCount); ++k)
      if (pooled(wordField(w, kFormsAt) + k) >= formCount()) return false;
  }
  std::string_view previous;
  for (std::uint32_t f = 0; f < formCount(); ++f) {
    const std::uint32_t owners = formField(f, kOwnerCount), verses = formField(f, kVerseCount);
    // A form without verses is refused, which also keeps verses - 1 below from wrapping around.
    if (!within(formField(f, kTextAt), formField(f, kTextSize), letterCount) ||
        !within(formField(f, kOwnersAt), 2 * std::uint64_t(owners), poolSize) ||
        !within(formField(f, kVersesAt), verses, poolSize) || verses == 0)
      return false;
    const std::string_view text = formText(f);
    // Strictly ascending, so equal texts are refused too; the binary search of find() depends on
    // this order.
    if (!isWordOfLetters(text) || (f > 0 && previous >= text)) return false;
    previous = text;
    for (std::uint32_t k = 0; k < owners; ++k)
      if (pooled(formField(f, kOwnersAt) + 2 * k) >= wordCount()) return false;
    // Ascending, so the last verse is the one furthest in the catalogue.
    const char* const list = bytes_.data() + 4 * (poolStart() + formField(f, kVersesAt));
    // Works from the start of the list rather than through pooled(), which would work out the
    // pool's start again for each verse.
    const auto verse = [list](std::uint32_t k) {
      VerseKey key;
      std::memcpy(&key, list + 4 * std::size_t(k), 4);
      return key;
    };
    for (std::uint32_t k = 1; k < verses; ++k)
      if (verse(k) <= verse(k - 1)) return false;
    if (verseLinePlace(verse(verses - 1)).row >= kBookCount) return false;
  }
  return true;
}

// Reads the whole text first and only then asks the dictionary, so each distinct form is looked up
// once however often it stands. The stamps come from the same pass over the pages as the verses,
// which ties the index to the pages it was read from.
WordIndex makeWordIndex(const fs::path& library, const HunspellDictionary& dictionary,
                        const std::function<void(int)>& progress) {
  // The forms of the text and their verses, book by book: half the work.
  struct Occurrences {
    std::vector<VerseKey> verses;
    std::size_t count = 0;
    std::string capitalised;  // as the text writes it with a capital, if it ever does
  };
  // An ordered map, because going through it yields the forms sorted by text, as the constructor
  // needs them.
  std::map<std::string, Occurrences> versesOf;
  std::size_t runningWords = 0;
  int lastRow = -1;
  std::string word;
  const LibraryStamps stamps = forEachVerse(library, [&](const VerseLinePlace& place, std::string_view text) {
    if (place.row != lastRow && progress) progress(place.row * 50 / kBookCount);
    lastRow = place.row;
    const VerseKey key = verseKey(place);
    // Cuts the verse into runs of letters. The character at j is no letter or lies past the end,
    // so the next search can start after it.
    for (std::size_t i = 0; i < text.size();) {
      std::size_t j = i;
      while (j < text.size() && isLetter(text[j])) ++j;
      if (j > i) {
        ++runningWords;
        const std::string_view written = text.substr(i, j - i);
        Occurrences& found = versesOf[lowercased(written)];
        // Only the first capitalised spelling met is kept, and later ones are ignored.
        if (found.capitalised.empty() && lowercased(written) != written) found.capitalised = written;
        ++found.count;
        // A word standing twice in a verse adds 2 to count but one verse. Comparing with the last
        // key is enough as long as verses arrive in order.
        if (found.verses.empty() || found.verses.back() != key) found.verses.push_back(key);
      }
      i = j + 1;
    }
  });

  // The words each form belongs to: the other half.
  std::vector<IndexedWord> words;
  std::unordered_map<std::string, std::uint32_t> wordOfStem;
  // Gives a stem its place in words, adding it at first sight. Stems are told apart by their
  // capitals too, so a name and the common word spelled alike become two words.
  const auto wordNamed = [&](const std::string& stem) {
    const auto [at, added] = wordOfStem.try_emplace(stem, std::uint32_t(words.size()));
    if (added) words.push_back({stem, lowercased(stem) != stem, isAuxiliaryWord(stem)});
    return at->second;
  };
  std::unordered_map<std::string, std::vector<std::uint32_t>> tableWordsOf;  // a form of the table: its words
  // The table's words take the first places, and they are added even when the text holds none of
  // their forms.
  for (const LinkedForms& row : linkedForms())
    for (const std::string& form : row.forms) tableWordsOf[form].push_back(wordNamed(row.word));

  std::vector<IndexedForm> forms;
  forms.reserve(versesOf.size());
  std::size_t done = 0;
  std::size_t runningWithOwners = 0;
  for (auto& [text, occurrences] : versesOf) {
    // Runs from 50 to 100: after 2048 of 8192 forms it reports 50 + 12 = 62.
    if (progress && ++done % 2048 == 0) progress(50 + int(done * 50 / versesOf.size()));
    // Only the verses are moved out; count and the capitalised spelling are still needed below.
    IndexedForm form{text, std::move(occurrences.verses), {}};
    // Several readings can lead to one word. It is then listed once, with the most letters that
    // any of them keeps.
    const auto own = [&form](std::uint32_t word, std::uint32_t kept) {
      const auto at = std::find_if(form.owners.begin(), form.owners.end(),
                                   [word](const FormOwner& o) { return o.word == word; });
      if (at == form.owners.end())
        form.owners.push_back({word, kept});
      else
        at->kept = std::max(at->kept, kept);
    };
    // Function words get no owners, not even from the table, so they lead to no other forms.
    if (!isFunctionWord(text)) {
      // The form as the dictionary knows it, or else as the old spelling's
      // rules rewrite it; names' entries are reached by the form as the text
      // capitalises it.
      std::vector<HunspellDictionary::Reading> readings = dictionary.readings(text);
      // The spellings are tried in turn until one has readings, and none is tried when the
      // dictionary knows the form as it stands.
      for (const std::string& modern : modernSpellings(text)) {
        if (!readings.empty()) break;
        readings = dictionary.readings(modern);
      }
      // These readings are added to the others rather than replacing them, so one form can belong
      // to both a common word and a name.
      if (!occurrences.capitalised.empty()) {
        const std::vector<HunspellDictionary::Reading> named = dictionary.readings(occurrences.capitalised);
        readings.insert(readings.end(), named.begin(), named.end());
      }
      for (const HunspellDictionary::Reading& reading : readings) {
        // The letters of the stem that the form keeps: all but what its suffix strips.
        const std::string& stem = dictionary.entry(reading.entry).stem;
        const std::size_t stripped = reading.suffix < 0 ? 0 : dictionary.suffix(reading.suffix).strip.size();
        // A stem of 4 letters whose suffix strips 1 keeps 3; without a suffix it keeps all 4. The
        // min stops the subtraction from wrapping around when the strip is longer than the stem.
        own(wordNamed(stem), std::uint32_t(stem.size() - std::min(stripped, stem.size())));
      }
      // An irregular form counts as keeping its whole length, since it need not share any letters
      // with the stem.
      if (const auto table = tableWordsOf.find(text); table != tableWordsOf.end())
        for (const std::uint32_t w : table->second) own(w, std::uint32_t(text.size()));
    }
    // Adds every occurrence, not the number of verses, to match how runningWords is counted.
    if (!form.owners.empty()) runningWithOwners += occurrences.count;
    // Puts the owners in order of their words, whatever order the readings and the table gave them
    // in.
    std::sort(form.owners.begin(), form.owners.end(),
              [](const FormOwner& a, const FormOwner& b) { return a.word < b.word; });
    forms.push_back(std::move(form));
  }
  if (progress) progress(100);
  return WordIndex(words, forms, {runningWords, runningWithOwners}, stamps);
}

}  // namespace biblija
