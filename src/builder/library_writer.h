#pragma once
// Putting a built library on disk as a whole: it is written into a temporary
// folder beside the target and renamed into place only once complete, so the
// target never holds half a library.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builder/file_output.h"

namespace biblija::builder {

// Paths are relative to the library folder, with "/" between components.
struct LibraryContent {
  std::vector<std::string> folders;                         // created first, in order
  std::vector<std::pair<std::string, std::string>> files;  // path and bytes
};

// Writes content as the folder target (its parent resolved through the file
// system, a symbolic link at its end followed or replaced as link says; a
// link that is replaced needs no check). An existing target is an
// error unless replace is set; even then it must be a folder that is empty
// or holds nothing but library entries (the contents page, the versification
// file, the catalogue's book folders and the pages in them), so that a
// mistyped path cannot wipe out other data, and it is swapped for the new
// library in one step after that is complete. Throws std::runtime_error
// naming the path on failure, after removing the temporary folder; temporary
// folders that interrupted runs left beside the target are removed first. Returns a warning when the
// replaced library could not be removed afterwards.
std::optional<std::string> writeLibrary(const std::filesystem::path& target, const LibraryContent& content,
                                        bool replace, FinalLink link = FinalLink::Follow);

}  // namespace biblija::builder
