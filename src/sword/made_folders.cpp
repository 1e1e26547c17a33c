/*
 * Lists the folders that making a path would add, and afterwards removes the empty ones; the list
 * must be taken before anything is made.
 */
#include "sword/made_folders.h"

#include <unistd.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace biblija::sword {

std::vector<fs::path> missingFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code ec;
  // A dangling link counts as existing; a relative path ends the walk with an empty parent.
  for (fs::path path = folder; !path.empty() && !fs::exists(fs::symlink_status(path, ec)); path = path.parent_path())
    missing.push_back(path);
  std::reverse(missing.begin(), missing.end());
  return missing;
}

void removeEmptyFolders(const std::vector<fs::path>& folders) {
  // rmdir(2) takes a folder only when it is empty.
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) ::rmdir(folder->c_str());
}

}  // namespace biblija::sword
