#pragma once
// Finding files without regard to letter case, and listing a book folder.
// Library folders come from other systems and spell their names in any case.
#include <filesystem>
#include <optional>
#include <string>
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
// to case, and every symbolic link on the way followed as it is found (so
// that a page is read from the library that "Biblija" led to when its path
// was resolved). Components that cannot be found are kept as given, so the
// result names the file the caller asked for when it does not exist.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& path);

// An entry of a book folder that is no page: a broken link, a link loop, a
// FIFO, a device, a folder. `reason` says which, in English.
struct SkippedEntry {
  std::filesystem::path path;
  std::string reason;
};

// A book folder's pages and the entries that are no regular files (found
// without opening them, so a FIFO never blocks), each sorted by name without
// regard to case. Hidden (dot) entries are left out of both.
struct PageListing {
  std::vector<std::filesystem::path> pages;
  std::vector<SkippedEntry> skipped;
};

// Throws LibraryError naming the folder when it cannot be listed.
PageListing listPageFiles(const std::filesystem::path& folder);

// The same with the pages' names only: short strings that need no memory of
// their own, for a search that keeps every book's listing at once.
struct PageNameListing {
  std::vector<std::string> names;
  std::vector<SkippedEntry> skipped;
};
PageNameListing listPageNames(const std::filesystem::path& folder);

}  // namespace biblija
