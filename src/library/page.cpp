#include "page.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

}  // namespace

void readFile(const std::filesystem::path& file, std::string& buffer) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("Cannot open file", file);
  buffer.clear();
  std::size_t size = 0;
  for (;;) {
    if (buffer.size() < size + 65536) buffer.resize(size + 65536);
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
  buffer.resize(size);
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* q = p;
    while (q < end && *q != '\n' && *q != '\r') ++q;
    lines.emplace_back(p, std::size_t(q - p));
    if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n') ++q;
    p = q + 1;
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
