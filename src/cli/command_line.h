#pragma once
// What the sub-commands share in reading their arguments.
#include <string>

namespace biblija::cli {

// A command line that cannot be read; the command prints it with its usage.
struct UsageError {
  std::string message;
};

// The value of --width: a whole number of characters from 0 to 1,000,000.
// Throws UsageError.
int parseWidth(const std::string& text);

}  // namespace biblija::cli
