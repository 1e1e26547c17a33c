#pragma once
// What the tool's file writers share: the error that names a path, and
// writing a whole buffer to a descriptor.
#include <filesystem>
#include <string>
#include <string_view>

namespace biblija::cli {

// Throws std::runtime_error: what, the path in quotes, and the system's text for error.
[[noreturn]] void throwFileError(const std::string& what, const std::filesystem::path& path, int error);

// Writes all of bytes to fd; 0 when done, else the errno of the failure
// (EIO for a write that wrote nothing).
int writeAll(int fd, std::string_view bytes);

}  // namespace biblija::cli
