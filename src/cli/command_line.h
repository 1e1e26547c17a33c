#pragma once
// What the sub-commands share in reading their arguments.
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace biblija::cli {

// A command line that cannot be read; the command prints it with its usage.
struct UsageError {
  std::string message;
};

// What a command line that cannot be read, or --help, ends with: the
// problem and the usage on standard error (kExitUsage), or the usage on
// standard output (kExitOk).
int usageError(const char* command, const char* usage, const UsageError& error);
int usageShown(const char* usage);

// Runs a command: run on the options parse reads from args (parse throws
// UsageError), or the usage for a command line that cannot be read or asks
// for --help.
template <typename Parse, typename Run>
int runCommand(const Arguments& args, const char* command, const char* usage, Parse parse, Run run) {
  decltype(parse(args)) options;
  try {
    options = parse(args);
  } catch (const UsageError& error) {
    return usageError(command, usage, error);
  }
  if (options.help) return usageShown(usage);
  return run(options);
}

// A number of the command line: digits alone (no blank, no sign) whose value
// an int holds; nullopt for anything else.
std::optional<int> wholeNumber(std::string_view text);

// The value of --width: a whole number of characters from 0 to 1,000,000.
// Throws UsageError.
int parseWidth(const std::string& text);

}  // namespace biblija::cli
