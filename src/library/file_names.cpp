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

// What an entry that is no regular file is, from its type (links followed).
std::string notAFile(mode_t type) {
  if (S_ISDIR(type)) return "a folder, not a chapter page";
  if (S_ISFIFO(type)) return "a FIFO, not a chapter page";
  if (S_ISCHR(type) || S_ISBLK(type)) return "a device, not a chapter page";
  if (S_ISSOCK(type)) return "a socket, not a chapter page";
  return "not a regular file";
}

// Why the entry a link names cannot be looked at.
std::string unreachable(int error) {
  if (error == ENOENT) return "a link to nothing";
  if (error == ELOOP) return "a loop of links";
  return std::strerror(error);
}

mode_t typeOfDirent(unsigned char type) {
  switch (type) {
    case DT_DIR: return S_IFDIR;
    case DT_FIFO: return S_IFIFO;
    case DT_CHR: return S_IFCHR;
    case DT_BLK: return S_IFBLK;
    case DT_SOCK: return S_IFSOCK;
    default: return S_IFREG;
  }
}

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
        // A link is followed once, here: the rest is looked up where it led
        // then, even when it is switched to lead elsewhere meanwhile.
        std::error_code ec;
        const fs::path real = fs::is_symlink(*entry, ec) ? fs::canonical(*entry, ec) : *entry;
        result = ec ? *entry : real;
        continue;
      }
      found = false;
    }
    result /= part;
  }
  return result;
}

PageNameListing listPageNames(const fs::path& folder) {
  // POSIX directly: the search lists every book folder, and the file type
  // that readdir already knows spares a stat per page.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) throw LibraryError("Cannot open folder \"" + folder.string() + "\": " + std::strerror(errno));
  PageNameListing listing;
  for (;;) {
    // Set before each call: only then does errno after a null entry tell an
    // error from the end (the stat of a broken link in between sets it).
    errno = 0;
    const dirent* const entry = ::readdir(dir.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name.starts_with('.')) continue;
    mode_t type = typeOfDirent(entry->d_type);
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info;  // follows links, as the type check of a page should
      if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) != 0) {
        listing.skipped.push_back({folder / name, unreachable(errno)});
        continue;
      }
      type = info.st_mode;
    }
    if (S_ISREG(type))
      listing.names.emplace_back(name);
    else
      listing.skipped.push_back({folder / name, notAFile(type)});
  }
  if (errno != 0) throw LibraryError("Cannot list folder \"" + folder.string() + "\": " + std::strerror(errno));
  const auto byName = [](std::string_view a, std::string_view b) {
    if (lessIgnoringCase(a, b)) return true;
    if (lessIgnoringCase(b, a)) return false;
    return a < b;  // names that differ only in case: a fixed order all the same
  };
  std::sort(listing.names.begin(), listing.names.end(), byName);
  std::sort(listing.skipped.begin(), listing.skipped.end(), [&](const SkippedEntry& a, const SkippedEntry& b) {
    return byName(a.path.filename().native(), b.path.filename().native());
  });
  return listing;
}

PageListing listPageFiles(const fs::path& folder) {
  PageNameListing names = listPageNames(folder);
  PageListing listing{{}, std::move(names.skipped)};
  listing.pages.reserve(names.names.size());
  for (const std::string& name : names.names) listing.pages.push_back(folder / name);
  return listing;
}

}  // namespace biblija
