// Feeds arbitrary bytes to the small byte readers: the --books list parser
// and the Windows-1251 conversions, each checked against its rule.
//
// Input: the whole input is both the book list and the text converted.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "cli/book_list.h"
#include "library/cp1251.h"

namespace {

using namespace biblija;

// The book list rule: comma-separated parts, each a number 1..66 or a range
// a-b with a <= b, in decimal digits (leading zeros allowed); nothing else.
std::optional<BookChecks> referenceBookList(std::string_view list) {
  BookChecks checks{};
  const auto number = [](std::string_view digits) -> int {
    if (digits.empty()) return 0;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return 0;
      value = std::min(value * 10 + (c - '0'), 1000);
    }
    return value >= 1 && value <= 66 ? value : 0;
  };
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view part = list.substr(0, comma);
    const std::size_t dash = part.find('-');
    const int first = number(part.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : number(part.substr(dash + 1));
    if (first == 0 || last == 0 || last < first) return std::nullopt;
    for (int row = first; row <= last; ++row) checks[row - 1] = true;
    if (comma == std::string_view::npos) return checks;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  fuzzCheck(cli::parseBookList(bytes) == referenceBookList(bytes), "book list");

  // Every Windows-1251 byte string reads as UTF-8 and goes back unchanged,
  // except the one byte the code page leaves unassigned (0x98).
  const std::string utf8 = cp1251ToUtf8(bytes);
  if (bytes.find('\x98') == std::string_view::npos)
    fuzzCheck(utf8ToCp1251(utf8) == std::string(bytes), "Windows-1251 round trip");
  // UTF-8 that converts comes back as the same text.
  if (const std::optional<std::string> cp = utf8ToCp1251(bytes)) fuzzCheck(cp1251ToUtf8(*cp) == bytes, "UTF-8 round trip");
  return 0;
}
