#pragma once
// Reading a Bible text in tab-separated form: UTF-8, one verse a line,
// book<TAB>chapter<TAB>verse<TAB>text, in book, chapter and verse order.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "builder/bible_text.h"

namespace biblija::builder {

// A line of the text that cannot be taken. The message is UTF-8.
class TsvError : public std::runtime_error {
 public:
  // What is wrong with the line, for a caller that says it in its own words.
  enum class Kind { Fields, Book, Chapter, Verse, Order, NotUtf8, Unencodable, ControlCharacter };
  TsvError(Kind kind, std::size_t line, std::string detail, const std::string& message)
      : std::runtime_error(message), kind_(kind), line_(line), detail_(std::move(detail)) {}
  Kind kind() const { return kind_; }
  std::size_t line() const { return line_; }  // counted from 1
  // What is at fault, shown safely: the field ("67"), the byte ("0xFF"), the
  // character ("'ŋ' (U+014B)") or the control character ("U+0001"); empty
  // for Fields and Order.
  const std::string& detail() const { return detail_; }

 private:
  Kind kind_;
  std::size_t line_;
  std::string detail_;
};

// Reads the whole text; throws TsvError at the first line that is malformed,
// names a book outside 1 to 66 or a chapter or verse outside 1 to 999, breaks
// the order, or holds a character Windows-1251 cannot hold (or a control
// character). A UTF-8 byte order mark and CR LF line ends are accepted.
BibleText readTsv(std::string_view utf8);

// A Bible text is about 6 MB; a larger file is refused unread.
inline constexpr std::size_t kMaxBibleTextSize = std::size_t(64) << 20;

// readTsv of a regular file of at most kMaxBibleTextSize bytes; throws
// LibraryError when the file cannot be read.
BibleText readTsvFile(const std::filesystem::path& file);

}  // namespace biblija::builder
