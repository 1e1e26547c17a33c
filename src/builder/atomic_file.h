#pragma once
// Writing an output file so that a failure never leaves a half-written
// target: the bytes go to a temporary file beside it, which is renamed over
// the target only once everything is on disk, with the permissions of the
// file it replaces. A target that exists and is no regular file (a FIFO, a
// terminal, /dev/null) is never renamed over: the bytes are written into
// it; a folder or a block device is refused, and so is a file the user may
// not write (as the shell refuses it), whatever its folder allows.
#include <filesystem>
#include <string_view>

namespace biblija::builder {

// Throws std::runtime_error naming the path when the file cannot be written.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace biblija::builder
