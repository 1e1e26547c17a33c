#include "builder/tsv_reader.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <tuple>

#include "builder/message_text.h"
#include "library/cp1251.h"
#include "library/page.h"

namespace biblija::builder {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

// A decimal field from 1 to max, digits only.
std::optional<int> number(std::string_view field, int max) {
  int value = 0;
  const char* const end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (field.empty() || error != std::errc() || stop != end || value < 1 || value > max) return std::nullopt;
  return value;
}

std::optional<char> controlCharacter(std::string_view cp1251) {
  for (char c : cp1251)
    if (std::uint8_t(c) < 0x20 || c == 0x7F) return c;
  return std::nullopt;
}

struct Fields {
  std::string_view book, chapter, verse, text;
};

std::optional<Fields> splitFields(std::string_view line) {
  std::string_view parts[4];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    parts[i] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  if (line.find('\t') != std::string_view::npos) return std::nullopt;
  parts[3] = line;
  return Fields{parts[0], parts[1], parts[2], parts[3]};
}

class Reader {
 public:
  void line(std::size_t lineNumber, std::string_view line) {
    lineNumber_ = lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto fields = splitFields(line);
    if (!fields) fail(TsvError::Kind::Fields, "", "expected four fields separated by tabs: book, chapter, verse, text");
    const auto book = number(fields->book, kBookCount);
    if (!book) failNumber(TsvError::Kind::Book, "book", fields->book, "66");
    const auto chapter = number(fields->chapter, kMaxChapterOrVerse);
    if (!chapter) failNumber(TsvError::Kind::Chapter, "chapter", fields->chapter, "999");
    const auto verse = number(fields->verse, kMaxChapterOrVerse);
    if (!verse) failNumber(TsvError::Kind::Verse, "verse", fields->verse, "999");

    const std::tuple<int, int, int> key{*book, *chapter, *verse};
    if (key <= last_)
      fail(TsvError::Kind::Order, "",
           reference(key) + " does not come after " + reference(last_) +
               "; verses must run in book, chapter and verse order");
    last_ = key;

    auto text = utf8ToCp1251(fields->text);
    if (!text) failUnencodable(fields->text);
    if (const auto control = controlCharacter(*text)) {
      const std::string code = "U+" + hex(std::uint8_t(*control), 4);
      fail(TsvError::Kind::ControlCharacter, code, "the text holds the control character " + code);
    }

    std::vector<Chapter>& chapters = text_[std::size_t(*book - 1)];
    if (chapters.empty() || chapters.back().number != *chapter) chapters.push_back(Chapter{*chapter, {}});
    chapters.back().verses.push_back(Verse{*verse, std::move(*text)});
  }

  BibleText take() { return std::move(text_); }

 private:
  [[noreturn]] void fail(TsvError::Kind kind, const std::string& detail, const std::string& message) const {
    throw TsvError(kind, lineNumber_, detail, message);
  }

  [[noreturn]] void failNumber(TsvError::Kind kind, const char* name, std::string_view field, const char* max) const {
    const std::string shown = shownField(field);
    fail(kind, shown, std::string(name) + " '" + shown + "' is not a number from 1 to " + max);
  }

  // Why utf8ToCp1251 refused text: the first byte that does not belong to a
  // valid UTF-8 sequence, or the first character without a Windows-1251 code.
  [[noreturn]] void failUnencodable(std::string_view text) const {
    const auto refusal = firstUnencodable(text);
    if (!refusal) fail(TsvError::Kind::Unencodable, "", "the text cannot be converted to Windows-1251");
    if (refusal->length == 0) {
      const std::string byte = "0x" + hex(std::uint8_t(text[refusal->offset]), 2);
      fail(TsvError::Kind::NotUtf8, byte,
           "the text is not valid UTF-8 (byte " + byte + " at byte " + std::to_string(refusal->offset + 1) +
               " of the text)");
    }
    const std::string character = "'" + shownField(text.substr(refusal->offset, refusal->length)) + "' (U+" +
                                  hex(unsigned(refusal->codePoint), 4) + ")";
    fail(TsvError::Kind::Unencodable, character, character + " is a character Windows-1251 cannot hold");
  }

  static std::string reference(const std::tuple<int, int, int>& key) {
    return "book " + std::to_string(std::get<0>(key)) + ", chapter " + std::to_string(std::get<1>(key)) +
           ", verse " + std::to_string(std::get<2>(key));
  }

  BibleText text_;
  std::tuple<int, int, int> last_{0, 0, 0};
  std::size_t lineNumber_ = 0;
};

}  // namespace

BibleText readTsv(std::string_view utf8) {
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  Reader reader;
  for (std::size_t lineNumber = 1; !utf8.empty(); ++lineNumber) {
    const std::size_t newline = utf8.find('\n');
    reader.line(lineNumber, utf8.substr(0, newline));
    utf8.remove_prefix(newline == std::string_view::npos ? utf8.size() : newline + 1);
  }
  return reader.take();
}

BibleText readTsvFile(const std::filesystem::path& file) {
  std::string bytes;
  return readTsv(readWholeFile(file, bytes, kMaxBibleTextSize));
}

}  // namespace biblija::builder
