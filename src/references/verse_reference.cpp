#include "references/verse_reference.h"

#include <algorithm>
#include <iterator>

#include "library/catalogue.h"
#include "library/cp1251.h"
#include "references/book_names.h"
#include "search/invisible_characters.h"

namespace biblija {
namespace {

// The largest chapter or verse number a page name or anchor can hold.
constexpr int kLargestNumber = 999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text as references are read: format characters left out, the other
// spaces as blanks and the dashes that word processors put into references
// as ASCII hyphens.
std::string plainPunctuation(std::string_view utf8) {
  static constexpr char32_t kDashes[] = {0x2010, 0x2011, 0x2013, 0x2014};  // hyphens, en and em dash
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = utf8CharacterAt(utf8, i);
    const std::string_view bytes = utf8.substr(i, std::max<std::size_t>(character.length, 1));
    const char32_t c = character.codePoint;
    i += bytes.size();
    if (character.length == 0)  // no valid UTF-8: the book name refuses it
      out += bytes;
    else if (isOtherSpace(c))
      out += ' ';
    else if (std::find(std::begin(kDashes), std::end(kDashes), c) != std::end(kDashes))
      out += '-';
    else if (!isFormatCharacter(c))
      out += bytes;
  }
  return out;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Where the book name of a reference ends: 0 when the reference begins with
// its numbers (digits not followed by a name). A name may begin with the
// number of a book ("1. Кор", "1Кор"); it ends before the next digit.
std::size_t bookNameEnd(std::string_view reference) {
  std::size_t i = 0;
  while (i < reference.size() && isDigit(reference[i])) ++i;
  if (i > 0) {
    std::size_t after = i;
    while (after < reference.size() && (reference[after] == '.' || isBlank(reference[after]))) ++after;
    if (after == reference.size() || isDigit(reference[after]) || reference[after] == ',' ||
        reference[after] == ':' || reference[after] == '-' || reference[after] == ';')
      return 0;
  }
  while (i < reference.size() && !isDigit(reference[i])) ++i;
  return i;
}

// Reads the numbers after a book name (blanks taken out) into spans, room
// of them at most.
class NumberReader {
 public:
  NumberReader(std::string_view numbers, int row, std::vector<VerseSpan>& spans, std::size_t room)
      : text_(numbers), row_(row), spans_(spans), room_(room) {
    // A reference with a colon writes "3:16,18"; otherwise "3,16.18".
    const bool colonStyle = numbers.find(':') != std::string_view::npos;
    chapterMark_ = colonStyle ? ':' : ',';
    listMark_ = colonStyle ? ',' : '.';
  }

  bool read() {
    const Book& book = bookTable()[row_];
    if (text_.empty()) {  // the whole book
      for (int chapter = 1; chapter <= book.chapterCount; ++chapter) add(chapter, 1, kChapterEnd);
      return true;
    }
    // A book of one chapter numbers its verses unless a chapter is written.
    if (book.chapterCount == 1 && text_.find(chapterMark_) == std::string_view::npos) return verses(1);
    const std::optional<int> first = number();
    if (!first) return false;
    if (at_ == text_.size()) {
      add(*first, 1, kChapterEnd);
      return true;
    }
    if (take('-')) {
      const std::optional<int> last = number();
      if (!last || *last < *first || at_ != text_.size()) return false;
      for (int chapter = *first; chapter <= *last; ++chapter) add(chapter, 1, kChapterEnd);
      return true;
    }
    return take(chapterMark_) && verses(*first);
  }

  // Whether the numbers name more spans than there was room for.
  bool overflowed() const { return overflowed_; }

 private:
  // Verses and ranges of a chapter separated by the list mark; a range may
  // end in a later chapter, where the list goes on.
  bool verses(int chapter) {
    do {
      const std::optional<int> first = number();
      if (!first) return false;
      if (!take('-')) {
        add(chapter, *first, *first);
        continue;
      }
      const std::optional<int> last = number();
      if (!last) return false;
      if (take(chapterMark_)) {  // "2,1-3,5": *last is a chapter
        const std::optional<int> lastVerse = number();
        if (!lastVerse || *last <= chapter) return false;
        add(chapter, *first, kChapterEnd);
        for (int between = chapter + 1; between < *last; ++between) add(between, 1, kChapterEnd);
        chapter = *last;
        add(chapter, 1, *lastVerse);
        continue;
      }
      if (*last < *first) return false;
      add(chapter, *first, *last);
    } while (take(listMark_));
    return at_ == text_.size();
  }

  // A number of one to three digits, not 0.
  std::optional<int> number() {
    int value = 0;
    std::size_t digits = 0;
    while (at_ < text_.size() && isDigit(text_[at_])) {
      value = value * 10 + (text_[at_++] - '0');
      if (++digits > 3) return std::nullopt;
    }
    if (digits == 0 || value == 0 || value > kLargestNumber) return std::nullopt;
    return value;
  }

  bool take(char mark) {
    if (at_ == text_.size() || text_[at_] != mark) return false;
    ++at_;
    return true;
  }

  void add(int chapter, int first, int last) {
    if (spans_.size() == room_)
      overflowed_ = true;
    else
      spans_.push_back({row_, chapter, first, last});
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int row_;
  std::vector<VerseSpan>& spans_;
  std::size_t room_;
  bool overflowed_ = false;
  char chapterMark_;
  char listMark_;
};

// The numbers of a reference without blanks and without one full stop that
// ends the reference.
std::string numbersOf(std::string_view text) {
  std::string numbers;
  for (char c : text)
    if (!isBlank(c)) numbers += c;
  if (!numbers.empty() && numbers.back() == '.') numbers.pop_back();
  return numbers;
}

}  // namespace

ReferenceReading readReferences(std::string_view utf8) {
  const std::string text = plainPunctuation(utf8);
  ReferenceReading reading;
  const auto fail = [&reading](ReferenceError error) {
    reading.references.clear();
    reading.error = std::move(error);
    return reading;
  };
  int row = -1;  // the book of the reference before
  std::size_t spans = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string_view reference = trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (reference.empty()) continue;

    const std::size_t nameEnd = bookNameEnd(reference);
    if (nameEnd > 0) {
      const std::string word(trimmed(reference.substr(0, nameEnd)));
      const BookLookup book = lookUpBook(word);
      if (book.result == BookLookup::Result::Unknown)
        return fail({ReferenceError::Kind::UnknownBook, std::string(reference), word, {book.rows[0], -1}});
      if (book.result == BookLookup::Result::Ambiguous)
        return fail({ReferenceError::Kind::AmbiguousBook, std::string(reference), word, {book.rows[0], book.rows[1]}});
      row = book.rows[0];
    } else if (row < 0) {
      return fail({ReferenceError::Kind::MissingBook, std::string(reference), {}, {-1, -1}});
    }
    VerseReference read{std::string(reference), {}};
    const std::string numbersText = numbersOf(reference.substr(nameEnd));
    NumberReader numbers(numbersText, row, read.spans, kMostSpans - spans);
    if (!numbers.read()) return fail({ReferenceError::Kind::BadNumbers, std::string(reference), {}, {row, -1}});
    if (numbers.overflowed())
      return fail({ReferenceError::Kind::TooManySpans, std::string(reference), {}, {row, -1}});
    spans += read.spans.size();
    reading.references.push_back(std::move(read));
  }
  if (reading.references.empty()) return fail({ReferenceError::Kind::Empty, {}, {}, {-1, -1}});
  return reading;
}

std::vector<VerseSpan> allSpans(const ReferenceReading& reading) {
  std::vector<VerseSpan> spans;
  for (const VerseReference& reference : reading.references)
    spans.insert(spans.end(), reference.spans.begin(), reference.spans.end());
  return spans;
}

}  // namespace biblija
