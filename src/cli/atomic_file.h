#pragma once
// Writing a file so that a failure never leaves a half-written target: the
// bytes go to a temporary file beside it, which is renamed over the target
// only once everything is on disk.
#include <filesystem>
#include <string_view>

namespace biblija::cli {

// Throws std::runtime_error naming the path when the file cannot be written.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace biblija::cli
