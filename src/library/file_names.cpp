#include "library/file_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>

#include "library/library_error.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(foldAscii(x)) < static_cast<unsigned char>(foldAscii(y));
  });
}

std::optional<fs::path> findIgnoringCase(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  const fs::path exact = dir / name;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalIgnoringCase(it->path().filename().native(), name)) return it->path();
  }
  return std::nullopt;
}

fs::path resolveIgnoringCase(const fs::path& path) {
  fs::path result = path.root_path();
  bool found = true;
  for (const fs::path& part : path.relative_path()) {
    if (found) {
      if (auto entry = findIgnoringCase(result, part.native())) {
        result = *entry;
        continue;
      }
      found = false;
    }
    result /= part;
  }
  return result;
}

std::vector<fs::path> listPageFiles(const fs::path& folder) {
  // POSIX directly: the search lists every book folder, and the file type
  // that readdir already knows spares a stat per page.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) throw LibraryError("Cannot open folder \"" + folder.string() + "\": " + std::strerror(errno));
  std::vector<std::string> names;
  for (;;) {
    // Set before each call: only then does errno after a null entry tell an
    // error from the end (the stat of a broken link in between sets it).
    errno = 0;
    const dirent* const entry = ::readdir(dir.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name.starts_with('.')) continue;
    bool regular = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info;  // follows links, as the type check of a page should
      regular = ::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
    }
    if (regular) names.emplace_back(name);
  }
  if (errno != 0) throw LibraryError("Cannot list folder \"" + folder.string() + "\": " + std::strerror(errno));
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    if (lessIgnoringCase(a, b)) return true;
    if (lessIgnoringCase(b, a)) return false;
    return a < b;  // names that differ only in case: a fixed order all the same
  });
  std::vector<fs::path> files;
  files.reserve(names.size());
  for (const std::string& name : names) files.push_back(folder / name);
  return files;
}

}  // namespace biblija
