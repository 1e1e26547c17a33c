#include "cli/book_list.h"

#include "cli/command_line.h"

namespace biblija::cli {
namespace {

std::optional<int> bookNumber(std::string_view text) {
  const std::optional<int> value = wholeNumber(text);
  if (!value || *value < 1 || *value > kBookCount) return std::nullopt;
  return value;
}

}  // namespace

std::optional<BookChecks> parseBookList(std::string_view list) {
  BookChecks checks{};
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view part = list.substr(0, comma);
    const std::size_t dash = part.find('-');
    const auto first = bookNumber(part.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : bookNumber(part.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    for (int n = *first; n <= *last; ++n) checks[n - 1] = true;
    if (comma == std::string_view::npos) return checks;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace biblija::cli
