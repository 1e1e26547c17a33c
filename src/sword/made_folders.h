#pragma once
// The folders that making a path makes, so that a run that fails can take
// back those it made and leave no empty folder behind.
#include <filesystem>
#include <vector>

namespace biblija::sword {

// `folder` and those of its parents that do not exist, the outermost first:
// what making `folder` makes.
std::vector<std::filesystem::path> missingFolders(const std::filesystem::path& folder);

// Removes those of `folders` that are empty, the last first, so that a
// folder that held only the ones after it goes too.
void removeEmptyFolders(const std::vector<std::filesystem::path>& folders);

}  // namespace biblija::sword
