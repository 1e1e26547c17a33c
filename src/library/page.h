#pragma once
// Reading a chapter page and taking the verse fields out of its lines.
// Everything works on the page's Windows-1251 bytes; positions are bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

namespace biblija {

// Head and foot lines of a chapter page that are never searched.
inline constexpr std::size_t kPageHeadLines = 8;
inline constexpr std::size_t kPageFootLines = 16;

// How a verse line begins; no other line of a chapter page does.
inline constexpr std::string_view kVerseLineStart = "<p><a ";

// What stands between a book's name and a chapter number in a chapter page's
// title and a hit's reference line: ", глава " in Windows-1251.
inline constexpr std::string_view kChapterTitleSeparator = ", \xE3\xEB\xE0\xE2\xE0 ";

// The most a chapter page may hold before its text ends: the longest chapter
// of a real Bible takes well under 100 KB.
inline constexpr std::size_t kMaxPageSize = std::size_t(8) << 20;

// Reads a chapter page into buffer and returns its text, a view into buffer:
// the bytes up to the first NUL, where a page's text ends. The buffer only
// grows, so reading page after page into one buffer costs no allocation or
// clearing once it has held the largest page. Throws LibraryError naming the
// file when it is not a regular file, cannot be opened or read, or holds more
// than kMaxPageSize bytes before its first NUL.
// With status, also tells what fstat(2) said of the file read.
std::string_view readFile(const std::filesystem::path& file, std::string& buffer, struct stat* status = nullptr);

// What a page is as it stands: a hash of its name in its folder, its
// identity, size and time of change. A page rewritten in place or replaced
// gets another stamp; kept data made from the pages holds their stamps.
using PageStamp = std::uint64_t;
PageStamp pageStamp(std::string_view name, const struct stat& status);

// A book folder held open, so that its pages are opened by their names: the
// kernel then looks up one name for a page, not every folder of its path.
class OpenFolder {
 public:
  // Never throws: a folder that cannot be opened leaves its pages to be
  // opened by their whole paths, and their errors to tell why.
  explicit OpenFolder(std::filesystem::path folder);
  ~OpenFolder();
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  friend std::string_view readFileIn(const OpenFolder& folder, const std::string& name, std::string& buffer,
                                     struct stat* status);
  friend bool statIn(const OpenFolder& folder, const std::string& name, struct stat& status);
  std::filesystem::path path_;
  int fd_;
};

// Reads the page `name` of folder as readFile reads folder.path() / name.
std::string_view readFileIn(const OpenFolder& folder, const std::string& name, std::string& buffer,
                            struct stat* status = nullptr);

// stat(2) of folder.path() / name, looked up from the open folder.
bool statIn(const OpenFolder& folder, const std::string& name, struct stat& status);

// Reads a regular file whole, as readFile does but without ending at a NUL;
// more than maxSize bytes are an error.
std::string_view readWholeFile(const std::filesystem::path& file, std::string& buffer, std::size_t maxSize);

// Splits text into lines at CR LF, lone LF or lone CR. A NUL ends the text;
// a break at the very end adds no empty line. The views point into text.
void splitLines(std::string_view text, std::vector<std::string_view>& lines);

// The searched lines of a page of lineCount lines: [first, end).
struct LineRange {
  std::size_t first;
  std::size_t end;
};
LineRange searchedLines(std::size_t lineCount);

// A verse line begins with exactly kVerseLineStart.
bool isVerseLine(std::string_view line);

// The three characters after the first "</a>" (fewer at the line's end);
// characters 4 to 6 when the line has no "</a>".
std::string_view verseField(std::string_view line);

// From the first blank at position 15 or later up to the character before the
// first "<" at position 18 or later (or the line's end when there is none).
// Empty when there is no such blank or that "<" comes before it.
std::string_view verseText(std::string_view line);

}  // namespace biblija
