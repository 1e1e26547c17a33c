#pragma once
// Finding files without regard to letter case, and listing a book folder.
// Library folders come from other systems and spell their names in any case.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace biblija {

// ASCII letters compared without case; other bytes exactly.
bool equalIgnoringCase(std::string_view a, std::string_view b);
bool lessIgnoringCase(std::string_view a, std::string_view b);

// The entry of dir named name in any letter case (the exact spelling first),
// or nullopt when there is none or dir cannot be read.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& dir,
                                                      std::string_view name);

// path with every component after the existing root looked up without regard
// to case. Components that cannot be found are kept as given, so the result
// names the file the caller asked for when it does not exist.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& path);

// The regular files of a folder, hidden (dot) files skipped, sorted by name
// without regard to case. Throws LibraryError naming the folder when it
// cannot be listed.
std::vector<std::filesystem::path> listPageFiles(const std::filesystem::path& folder);

}  // namespace biblija
