#pragma once
// Running shell commands from the install tests, and reading what they wrote.
#include <filesystem>
#include <string>

namespace versokalmin::testing {

// Runs command with /bin/sh; returns its exit status, -1 if it did not exit.
int runShell(const std::string& command);

// The bytes of a file, empty when it cannot be read.
std::string readAll(const std::filesystem::path& file);

}  // namespace versokalmin::testing
