#pragma once
// What the tool's file writers share: the error that names a path, writing a
// whole buffer to a descriptor, where an output path leads, and the names of
// the temporary files and folders written beside a target.
#include <filesystem>
#include <string>
#include <string_view>

namespace biblija::builder {

// Throws std::runtime_error: what, the path in quotes, and the system's text for error.
[[noreturn]] void throwFileError(const std::string& what, const std::filesystem::path& path, int error);

// Writes all of bytes to fd; 0 when done, else the errno of the failure
// (EIO for a write that wrote nothing, EINTR once the user interrupted).
int writeAll(int fd, std::string_view bytes);

// What an output path that ends in a symbolic link stands for: where the link
// leads, or the link itself, which the output then takes the place of while
// what it led to stays as it is.
enum class FinalLink { Follow, Replace };

// The path an output goes to: its folder resolved through the file system
// (so that ".." after a symbolic link leads where the system says, not
// where the text of the path does), its last component as given (trailing
// separators dropped) and, when that is a symbolic link to be followed, the
// link followed. Throws std::runtime_error naming path, with what, when the
// folder cannot be resolved or the path ends in no name.
std::filesystem::path resolvedOutputPath(const std::filesystem::path& path, const std::string& what,
                                         FinalLink link = FinalLink::Follow);

// The template of a temporary file or folder beside target, for mkstemp or
// mkdtemp: ".NAME.biblija-PID-XXXXXX" in target's folder.
std::string temporaryTemplate(const std::filesystem::path& target);

// Removes what interrupted runs left beside target: entries named by
// temporaryTemplate whose process no longer runs.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace biblija::builder
