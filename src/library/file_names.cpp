#include "file_names.h"

#include <algorithm>
#include <system_error>

#include "library_error.h"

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
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) throw LibraryError("Cannot open folder \"" + folder.string() + "\": " + ec.message());
  struct Entry {
    std::string name;
    fs::path path;
  };
  std::vector<Entry> entries;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    std::string name = it->path().filename().native();
    std::error_code typeError;
    if (name.starts_with('.') || !it->is_regular_file(typeError)) continue;
    entries.push_back({std::move(name), it->path()});
  }
  if (ec) throw LibraryError("Cannot list folder \"" + folder.string() + "\": " + ec.message());
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (lessIgnoringCase(a.name, b.name)) return true;
    if (lessIgnoringCase(b.name, a.name)) return false;
    return a.name < b.name;  // names that differ only in case: a fixed order all the same
  });
  std::vector<fs::path> files;
  files.reserve(entries.size());
  for (Entry& entry : entries) files.push_back(std::move(entry.path));
  return files;
}

}  // namespace biblija
