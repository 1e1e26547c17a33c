/*
 * Stores data made from a library in files of its own and supplies the means to tell whether that
 * data is still current. Fingerprints and page stamps are built from names and stat results, not
 * from page contents. keptFile chooses the path, writeKeptFile fills it, and the bytes come back
 * either as a copy from readKeptFile or as a memory mapping from MappedKeptFile::map. forEachVerse
 * reads the pages and returns the stamps of what it read; libraryStamps makes such stamps again
 * without opening a page.
 */
#include "language/kept_file.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "library/catalogue.h"
#include "library/field_hash.h"
#include "library/file_names.h"
#include "library/library_error.h"
#include "library/page.h"

namespace fs = std::filesystem;

namespace biblija {
namespace {

struct Fingerprint : FieldHash {
  using FieldHash::add;
  // A file or folder as it stands: its name, identity, size and time.
  void addStat(const fs::path& path) {
    struct stat status {};
    addStat(path.filename().native(), ::stat(path.c_str(), &status) == 0 ? &status : nullptr);
  }
  void addStat(std::string_view name, const struct stat* status) {
    add(name);
    // A file that cannot be looked at still adds its name, so a page that is listed but unreadable
    // is not the same as one that is absent.
    if (!status) return;
    add(std::to_string(status->st_dev) + ":" + std::to_string(status->st_ino) + ":" + std::to_string(status->st_size) +
        ":" + std::to_string(status->st_mtim.tv_sec) + "." + std::to_string(status->st_mtim.tv_nsec));
  }
  std::string hex() const {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
  }
};

// A file's state (see settledFileState) and the second of its last change, first.
std::string fileState(const struct stat& info) {
  // The change time must stay in front, with a blank after its seconds, because settled reads the
  // number from the start of this text.
  return std::to_string(info.st_ctim.tv_sec) + " " + std::to_string(info.st_ctim.tv_nsec) + " " +
         std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
         std::to_string(info.st_mtim.tv_sec) + " " + std::to_string(info.st_mtim.tv_nsec);
}

std::optional<std::string> settled(const std::string& state) {
  const long long changed = std::stoll(state);
  // A file changed this second or the last could change again without its times showing it, so its
  // state is not yet fit to compare. With a change at second 100, a call at 101 gives nothing (101
  // >= 101) and a call at 102 gives the state. A change time in the future gives nothing either.
  if (changed + 1 >= std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count())
    return std::nullopt;
  return state;
}

fs::path bookFolder(const fs::path& library, int row) {
  const std::string_view name = bookTable()[row].folder;
  // When no folder matches, the plain joined path is returned; it fails the is_directory checks of
  // the callers, so the book simply has no pages.
  return findIgnoringCase(library, name).value_or(library / name);
}

// Calls visit with the name and stat(2) of each page of a book folder, in
// the search's order (nullptr for a page that cannot be looked at); none
// when there is no such folder.
void forEachPageStatus(const fs::path& folder,
                       const std::function<void(const std::string& name, const struct stat* status)>& visit) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  const OpenFolder open(folder);
  for (const std::string& page : listPageNames(folder).names) {
    struct stat status {};
    visit(page, statIn(open, page, status) ? &status : nullptr);
  }
}

std::vector<fs::path> pagesIn(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return {};
  return listPageFiles(folder).pages;
}

Fingerprint filesAndVersion(const std::vector<fs::path>& files, std::string_view version) {
  Fingerprint f;
  if (!version.empty()) f.add(version);  // none keeps older fingerprints as they were
  for (const fs::path& file : files) f.addStat(file);
  return f;
}

}  // namespace

std::vector<fs::path> bookPages(const fs::path& library, int row) { return pagesIn(bookFolder(library, row)); }

std::string filesFingerprint(const std::vector<fs::path>& files, std::string_view version) {
  return filesAndVersion(files, version).hex();
}

// The order of the additions is part of the result: the given files, the library folder, then each
// book's folder followed by its pages. Changing that order changes the fingerprint of an untouched
// library.
std::string libraryFingerprint(const fs::path& library, const std::vector<fs::path>& files, std::string_view version) {
  Fingerprint f = filesAndVersion(files, version);
  f.addStat(library);
  for (int row = 0; row < kBookCount; ++row) {
    const fs::path folder = bookFolder(library, row);
    f.addStat(folder);
    forEachPageStatus(folder, [&f](const std::string& page, const struct stat* status) { f.addStat(page, status); });
  }
  return f.hex();
}

fs::path keptFile(const fs::path& settingsFolder, std::string_view kind, const fs::path& library) {
  std::error_code error;
  // Resolving the path first lets a relative path, or a link to the library, lead to the same kept
  // file as the full path does.
  const fs::path canonical = fs::weakly_canonical(fs::absolute(library, error), error);
  Fingerprint name;
  name.add(canonical.native());
  return settingsFolder / kind / (name.hex() + ".txt");
}

std::optional<std::string> readKeptFile(const fs::path& file, std::size_t maxSize) {
  std::string buffer;
  try {
    const std::string_view text = readWholeFile(file, buffer, maxSize);  // the start of buffer
    // Trimming the buffer to the text's length makes it the result itself, with no second copy of
    // the text.
    buffer.resize(text.size());
    return buffer;
  } catch (const LibraryError&) {
    return std::nullopt;
  }
}

// Gives nothing for a file that cannot be opened, is not regular, is empty or is larger than
// maxSize. The object returned owns the mapping, and its destructor releases it.
std::optional<MappedKeptFile> MappedKeptFile::map(const fs::path& file, std::size_t maxSize) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  void* at = MAP_FAILED;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && std::uint64_t(info.st_size) <= maxSize)
    at = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  // The mapping outlives the closed descriptor. The state comes from the same fstat as the length,
  // so it describes the very file that was mapped.
  if (at == MAP_FAILED) return std::nullopt;
  return MappedKeptFile(std::string_view(static_cast<const char*>(at), std::size_t(info.st_size)), fileState(info));
}

std::optional<std::string> settledFileState(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return settled(fileState(info));
}

// Uses the state taken at mapping time instead of asking by path again: once writeKeptFile has
// renamed a new file into place, the path leads to a different file from the mapped one.
std::optional<std::string> settledFileState(const MappedKeptFile& file) { return settled(file.state()); }

MappedKeptFile::~MappedKeptFile() {
  if (!bytes_.empty()) ::munmap(const_cast<char*>(bytes_.data()), bytes_.size());
}

void writeKeptFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The part file lies in the target's folder so that the rename stays within one file system; the
  // process number keeps two running programs from writing to the same part.
  const fs::path part = file.parent_path() / (file.filename().native() + ".part" + std::to_string(::getpid()));
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // This also catches a file that could not be opened, for instance because its folder could not
    // be made. The earlier kept file is left untouched, and the caller is not told.
    if (!out.flush()) {
      fs::remove(part, error);
      return;
    }
  }
  // The block above has closed the stream, so the whole content is in place before the rename. A
  // reader opening the path finds either the old file or the complete new one.
  fs::rename(part, file, error);
  if (error) fs::remove(part, error);
}

// The text passed to visit is good only during that call, as the buffer is reused for the next
// page.
LibraryStamps forEachVerse(const fs::path& library,
                           const std::function<void(const VerseLinePlace&, std::string_view)>& visit) {
  LibraryStamps stamps(kBookCount);
  std::string buffer;
  std::vector<std::string_view> lines;
  for (int row = 0; row < kBookCount; ++row) {
    const std::vector<fs::path> pages = bookPages(library, row);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      struct stat status {};
      splitLines(readFile(pages[p], buffer, &status), lines);
      // The status is filled in by the same readFile call that fetched the text, so the stamp
      // belongs to the page as it was read.
      stamps[std::size_t(row)].push_back(pageStamp(pages[p].filename().native(), status));
      const LineRange searched = searchedLines(lines.size());
      // k counts from the first line of the page, not of the searched range, so the place given to
      // visit indexes the page's full list of lines.
      for (std::size_t k = searched.first; k < searched.end; ++k)
        if (isVerseLine(lines[k])) visit({row, std::uint32_t(p), std::uint32_t(k)}, verseText(lines[k]));
    }
  }
  return stamps;
}

LibraryStamps libraryStamps(const fs::path& library) {
  LibraryStamps stamps(kBookCount);
  for (int row = 0; row < kBookCount; ++row)
    forEachPageStatus(bookFolder(library, row), [&stamps, row](const std::string& page, const struct stat* status) {
      // A page that cannot be looked at gets a stamp from a zeroed status, which keeps the later
      // stamps of the book at their positions.
      stamps[std::size_t(row)].push_back(status ? pageStamp(page, *status) : pageStamp(page, {}));
    });
  return stamps;
}

}  // namespace biblija
