#include "page.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "library_error.h"

namespace biblija {
namespace {

constexpr std::string_view kVerseLineStart = "<p><a ";
constexpr std::string_view kAnchorEnd = "</a>";
constexpr std::size_t kVerseTextBlankFrom = 14;  // position 15, counted from 0
constexpr std::size_t kVerseTextEndFrom = 17;    // position 18, counted from 0

[[noreturn]] void fail(const char* what, const std::filesystem::path& file) {
  throw LibraryError(std::string(what) + " \"" + file.string() + "\": " + std::strerror(errno));
}

// The first c in [from, to), or to.
const char* find(const char* from, const char* to, char c) {
  const void* hit = std::memchr(from, c, std::size_t(to - from));
  return hit ? static_cast<const char*>(hit) : to;
}

}  // namespace

std::string_view readFile(const std::filesystem::path& file, std::string& buffer) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("Cannot open file", file);
  // Room for the size fstat tells and one byte more, so that a page takes one
  // read and the read that sees its end.
  struct stat info;
  const std::size_t expected =
      ::fstat(fd, &info) == 0 && info.st_size > 0 ? std::size_t(info.st_size) + 1 : 65536;
  if (buffer.size() < expected) buffer.resize(expected);
  std::size_t size = 0;
  for (;;) {
    if (size == buffer.size()) buffer.resize(size * 2);
    const ssize_t n = ::read(fd, buffer.data() + size, buffer.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      errno = error;
      fail("Cannot read file", file);
    }
    if (n == 0) break;
    size += std::size_t(n);
  }
  ::close(fd);
  return std::string_view(buffer.data(), size);
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  const char* p = text.data();
  const char* const end = p + text.size();
  // memchr looks at many bytes at a time: first the next LF, then the CRs
  // before it (a CR right before the LF belongs to the same break).
  while (p < end) {
    const char* const lf = find(p, end, '\n');
    bool crBeforeLf = false;
    for (const char* cr; (cr = find(p, lf, '\r')) != lf;) {
      lines.emplace_back(p, std::size_t(cr - p));
      p = cr + 1;
      crBeforeLf = p == lf;
    }
    if (!crBeforeLf) lines.emplace_back(p, std::size_t(lf - p));
    p = lf == end ? end : lf + 1;
  }
}

LineRange searchedLines(std::size_t lineCount) {
  if (lineCount < kPageHeadLines + kPageFootLines + 1) return {0, 0};
  return {kPageHeadLines, lineCount - kPageFootLines};
}

bool isVerseLine(std::string_view line) { return line.starts_with(kVerseLineStart); }

std::string_view verseField(std::string_view line) {
  const std::size_t anchorEnd = line.find(kAnchorEnd);
  if (anchorEnd == std::string_view::npos) return line.size() > 3 ? line.substr(3, 3) : std::string_view{};
  return line.substr(anchorEnd + kAnchorEnd.size(), 3);
}

std::string_view verseText(std::string_view line) {
  const std::size_t begin = line.find(' ', kVerseTextBlankFrom);
  if (begin == std::string_view::npos) return {};
  std::size_t end = line.find('<', kVerseTextEndFrom);
  if (end == std::string_view::npos) end = line.size();
  if (end < begin) return {};
  return line.substr(begin, end - begin);
}

}  // namespace biblija
