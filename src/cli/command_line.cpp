#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

int parseWidth(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < 0 || value > 1000000)
    throw UsageError{"--width takes a whole number of characters, not '" + builder::shownField(text) + "'"};
  return int(value);
}

}  // namespace biblija::cli
