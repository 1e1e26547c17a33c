#pragma once
// What the program makes from a library and keeps in the user's settings
// folder (never in the library, which may belong to someone else): where it
// lies, what it was made from, and how it is read and written safely.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/page.h"

namespace biblija {

// A stable hash of the library's folders and pages as they stand (every
// page's size and time: a page rewritten in place leaves its folder's time as
// it was), of other files the kept data was made from, and of a version of
// the way it was made. A stat a page (about 1,200 for a Bible), no page read.
std::string libraryFingerprint(const std::filesystem::path& library, const std::vector<std::filesystem::path>& files,
                               std::string_view version);

// The same of the other files and the version alone, for kept data that
// holds its pages' stamps itself.
std::string filesFingerprint(const std::vector<std::filesystem::path>& files, std::string_view version);

// The file of a library in the settings folder's subfolder `kind`, named
// after the library's full path.
std::filesystem::path keptFile(const std::filesystem::path& settingsFolder, std::string_view kind,
                               const std::filesystem::path& library);

// A kept file's bytes, read only as a regular file of at most maxSize bytes:
// nullopt for a missing, oversized or unreadable file, a FIFO or a device,
// which is then made anew over.
std::optional<std::string> readKeptFile(const std::filesystem::path& file, std::size_t maxSize);

// A kept file mapped into memory as it stands, for kept data that is read in
// place rather than parsed: the pages the file has in the cache are shared,
// not copied. The program only ever replaces a kept file by a rename, which
// leaves a mapped file whole; a file cut short in place by another program
// would end the process at the next read past its end, so a mapping is held
// only for the span of one command.
class MappedKeptFile {
 public:
  // nullopt as for readKeptFile, and for an empty file.
  static std::optional<MappedKeptFile> map(const std::filesystem::path& file, std::size_t maxSize);
  MappedKeptFile(MappedKeptFile&& other) noexcept
      : bytes_(std::exchange(other.bytes_, {})), state_(std::move(other.state_)) {}
  MappedKeptFile& operator=(MappedKeptFile&&) = delete;
  ~MappedKeptFile();
  std::string_view bytes() const { return bytes_; }
  // The file as it stood when mapped (see keptFileState).
  const std::string& state() const { return state_; }

 private:
  MappedKeptFile(std::string_view bytes, std::string state) : bytes_(bytes), state_(std::move(state)) {}
  std::string_view bytes_;
  std::string state_;
};

// What a file is as it stands: its identity, size and times of change. Any
// write to it changes its change time, which no program can set back; but a
// write within the clock's tick of the last one may leave every time as it
// was, so a state is only told once the file is settled, its last change a
// second old: nullopt before, and for no file.
std::optional<std::string> settledFileState(const std::filesystem::path& file);

// Of a file settled when it was mapped; nullopt as for settledFileState.
std::optional<std::string> settledFileState(const MappedKeptFile& file);

// Written beside and renamed into place, so that a reader never sees half a
// file; a settings folder that cannot be written only costs making it again.
void writeKeptFile(const std::filesystem::path& file, std::string_view bytes);

// Where a verse stands: its book's row, its page's place in the book folder's
// listing, and its line on the page.
struct VerseLinePlace {
  int row;
  std::uint32_t page;
  std::uint32_t line;
};

// The stamps of a library's pages, book row by book row (kBookCount rows),
// each row in the order of the book's pages.
using LibraryStamps = std::vector<std::vector<PageStamp>>;

// Calls visit with the place and verse text of every verse line of the
// library's pages, book by book in catalogue order, and returns the stamps
// of the pages as they were read. Throws LibraryError for a page that cannot
// be read.
LibraryStamps forEachVerse(const std::filesystem::path& library,
                           const std::function<void(const VerseLinePlace&, std::string_view text)>& visit);

// The stamps of the library's pages as they stand now (a page that cannot be
// looked at has a stamp of its name alone).
LibraryStamps libraryStamps(const std::filesystem::path& library);

// The pages of a book of the library, as the search lists them; none when
// there is no such folder.
std::vector<std::filesystem::path> bookPages(const std::filesystem::path& library, int row);

}  // namespace biblija
