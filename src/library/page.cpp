#include "library/page.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "library/field_hash.h"
#include "library/library_error.h"

namespace biblija {
namespace {

constexpr std::string_view kAnchorEnd = "</a>";
constexpr std::size_t kVerseTextBlankFrom = 14;  // position 15, counted from 0
constexpr std::size_t kVerseTextEndFrom = 17;    // position 18, counted from 0

// A file to open: name, relative to the folder open as dirFd (or the
// working folder) and the path that messages name it by.
struct FileAt {
  int dirFd;
  const char* name;
  const std::filesystem::path* folder;  // nullptr when name is the whole path
  std::string shown() const { return folder ? (*folder / name).string() : std::string(name); }
};

[[noreturn]] void failWith(const char* what, const FileAt& file, const std::string& reason) {
  throw LibraryError(std::string(what) + " \"" + file.shown() + "\": " + reason);
}

[[noreturn]] void fail(const char* what, const FileAt& file) {
  failWith(what, file, std::strerror(errno));
}

std::string tooLarge(std::size_t maxSize) {
  return "it holds more than " + std::to_string(maxSize >> 20) + " MiB";
}

// The first c in [from, to), or to.
const char* find(const char* from, const char* to, char c) {
  const void* hit = std::memchr(from, c, std::size_t(to - from));
  return hit ? static_cast<const char*>(hit) : to;
}

// Only a regular file is read: a device or a FIFO may never end, or block.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
std::string_view readRegularFile(const FileAt& file, std::string& buffer, std::size_t maxSize, bool endAtNul,
                                 struct stat* status = nullptr) {
  const int fd = ::openat(file.dirFd, file.name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail("Cannot open file", file);
  const struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0) fail("Cannot read file", file);
  if (!S_ISREG(info.st_mode)) failWith("Cannot read file", file, "not a regular file");
  if (status) *status = info;
  if (!endAtNul && std::uint64_t(info.st_size) > maxSize) failWith("Cannot read file", file, tooLarge(maxSize));
  // Room for the size fstat tells and one byte more. A file that holds what
  // fstat told is read once: a read that would only see its end is spared
  // (a page that grows meanwhile is read as it was).
  const std::size_t told = info.st_size > 0 ? std::size_t(info.st_size) : 0;
  const std::size_t expected =
      std::min<std::size_t>(info.st_size > 0 ? std::size_t(info.st_size) + 1 : 65536, maxSize + 1);
  std::size_t size = 0;
  try {
    if (buffer.size() < expected) buffer.resize(expected);
    for (;;) {
      if (size == buffer.size()) buffer.resize(std::min(size * 2, maxSize + 1));
      const ssize_t n = ::read(fd, buffer.data() + size, buffer.size() - size);
      if (n < 0) {
        if (errno == EINTR) continue;
        fail("Cannot read file", file);
      }
      if (n == 0) break;
      if (const void* nul = endAtNul ? std::memchr(buffer.data() + size, 0, std::size_t(n)) : nullptr) {
        size = std::size_t(static_cast<const char*>(nul) - buffer.data());
        break;
      }
      size += std::size_t(n);
      if (size > maxSize) failWith("Cannot read file", file, tooLarge(maxSize));
      if (size == told) break;
    }
  } catch (const std::bad_alloc&) {
    failWith("Cannot read file", file, "not enough memory");
  }
  return std::string_view(buffer.data(), size);
}

}  // namespace

std::string_view readFile(const std::filesystem::path& file, std::string& buffer, struct stat* status) {
  return readRegularFile({AT_FDCWD, file.c_str(), nullptr}, buffer, kMaxPageSize, true, status);
}

PageStamp pageStamp(std::string_view name, const struct stat& status) {
  FieldHash stamp;
  stamp.add(name);
  for (const std::uint64_t number :
       {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::uint64_t(status.st_size),
        std::uint64_t(status.st_mtim.tv_sec), std::uint64_t(status.st_mtim.tv_nsec)})
    stamp.add(number);
  return stamp.value;
}

OpenFolder::OpenFolder(std::filesystem::path folder)
    : path_(std::move(folder)), fd_(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::~OpenFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::string_view readFileIn(const OpenFolder& folder, const std::string& name, std::string& buffer,
                            struct stat* status) {
  if (folder.fd_ < 0) return readFile(folder.path_ / name, buffer, status);
  return readRegularFile({folder.fd_, name.c_str(), &folder.path_}, buffer, kMaxPageSize, true, status);
}

bool statIn(const OpenFolder& folder, const std::string& name, struct stat& status) {
  if (folder.fd_ < 0) return ::stat((folder.path_ / name).c_str(), &status) == 0;
  return ::fstatat(folder.fd_, name.c_str(), &status, 0) == 0;
}

std::string_view readWholeFile(const std::filesystem::path& file, std::string& buffer, std::size_t maxSize) {
  return readRegularFile({AT_FDCWD, file.c_str(), nullptr}, buffer, maxSize, false);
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
