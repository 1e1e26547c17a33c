#pragma once
// Puts a module's new files into a SWORD library in steps that can all be
// undone: the old files are moved aside, the new ones moved in, and on any
// failure everything moves back, so that the library holds either the new
// version whole or the old one as it was. Every path lies on the library's
// file system: each step is one rename.
#include <filesystem>
#include <functional>
#include <vector>

namespace biblija::sword {

// rename(2), or a stand-in that the tests make fail.
using RenameFile = std::function<int(const char* from, const char* to)>;

// Moves each of `replaced` (paths relative to `library`, those that exist)
// into the folder `aside`, then each of `placed` from the folder `staged` to
// the same relative path in the library, in the order given. Throws
// SwordError after putting everything back when a step fails.
void swapIntoLibrary(const std::filesystem::path& library, const std::filesystem::path& staged,
                     const std::filesystem::path& aside, const std::vector<std::filesystem::path>& replaced,
                     const std::vector<std::filesystem::path>& placed, const RenameFile& rename);

}  // namespace biblija::sword
