#include "cli/command_line.h"

#include <charconv>
#include <cstdio>

#include "builder/message_text.h"

namespace biblija::cli {

int usageError(const char* command, const char* usage, const UsageError& error) {
  builder::printMessage(stderr, command, error.message);
  std::fprintf(stderr, "\n%s", usage);
  return kExitUsage;
}

int usageShown(const char* usage) {
  std::fputs(usage, stdout);
  return kExitOk;
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int parseWidth(const std::string& text) {
  const std::optional<int> value = wholeNumber(text);
  if (!value || *value > 1000000)
    throw UsageError{"--width takes a whole number of characters, not '" + builder::shownField(text) + "'"};
  return *value;
}

}  // namespace biblija::cli
