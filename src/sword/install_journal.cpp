#include "sword/install_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "builder/file_output.h"
#include "builder/message_text.h"
#include "library/library_error.h"
#include "library/page.h"
#include "sword/new_file.h"
#include "sword/sword_bible.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

// The journal's text: the header with the number of moves and of folders,
// "biblija install journal 2 1\n"; each path followed by a NUL (a path may
// hold any other byte), from and to of each move, then the folders; then a
// byte for each mark.
constexpr std::string_view kHeader = "biblija install journal ";
constexpr char kMade = '+';
constexpr char kUndone = '-';
constexpr std::size_t kMaxJournalSize = std::size_t(1) << 20;  // a few moves take a few hundred bytes

std::string quoted(const fs::path& path) { return "\"" + builder::withControlsEscaped(path.string()) + "\""; }

[[noreturn]] void refused(const char* what, const fs::path& path, int error) {
  throw SwordError(std::string(what) + " " + quoted(path) + ": " + std::strerror(error));
}

// A rename in a folder is on disk once the folder is synced.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) refused("cannot open", folder, errno);
  const int synced = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (synced != 0) refused("cannot write", folder, error);
}

int openForMarks(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) refused("cannot open", file, errno);
  return fd;
}

// Reads the journal's text from the front.
class JournalText {
 public:
  JournalText(std::string_view text, const fs::path& file) : text_(text), file_(file) {}

  std::size_t number(char after) {
    std::size_t value = 0;
    const char* const end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, value);
    if (error != std::errc() || stop == end || *stop != after) throw damaged();
    text_.remove_prefix(std::size_t(stop - text_.data()) + 1);
    if (value > text_.size()) throw damaged();  // a number of paths, each of a byte and a NUL at least
    return value;
  }
  fs::path path() {
    const std::size_t nul = text_.find('\0');
    if (nul == 0 || nul == std::string_view::npos) throw damaged();
    const fs::path read(std::string(text_.substr(0, nul)));
    text_.remove_prefix(nul + 1);
    return read;
  }
  // Passes over `part` when the text starts with it.
  bool skip(std::string_view part) {
    if (!text_.starts_with(part)) return false;
    text_.remove_prefix(part.size());
    return true;
  }
  std::string_view rest() const { return text_; }
  SwordError damaged() const { return SwordError("the install journal " + quoted(file_) + " is damaged"); }

 private:
  std::string_view text_;
  const fs::path& file_;
};

}  // namespace

InstallJournal::InstallJournal(fs::path file, int fd, std::vector<LibraryMove> moves, std::vector<fs::path> folders,
                               std::size_t made)
    : file_(std::move(file)), fd_(fd), moves_(std::move(moves)), folders_(std::move(folders)), made_(made) {}

InstallJournal::~InstallJournal() { ::close(fd_); }

InstallJournal InstallJournal::begin(const fs::path& file, std::vector<LibraryMove> moves,
                                     std::vector<fs::path> folders) {
  std::string text = std::string(kHeader) + std::to_string(moves.size()) + " " + std::to_string(folders.size()) + "\n";
  const auto add = [&text](fs::path& path) {
    path = fs::absolute(path);  // the next run may start in another folder
    text += path.string();
    text += '\0';
  };
  for (LibraryMove& move : moves) {
    add(move.from);
    add(move.to);
  }
  for (fs::path& folder : folders) add(folder);
  // Written whole under another name first: a journal is there only with all its moves.
  const fs::path written = fs::path(file) += ".new";
  NewFile plan(written);
  plan.write(text);
  plan.sync();
  plan.close();
  if (::rename(written.c_str(), file.c_str()) != 0) refused("cannot create", file, errno);
  syncFolder(file.parent_path());
  return InstallJournal(file, openForMarks(file), std::move(moves), std::move(folders), 0);
}

InstallJournal InstallJournal::resume(const fs::path& file) {
  std::string buffer;
  std::string_view bytes;
  try {
    bytes = readWholeFile(file, buffer, kMaxJournalSize);
  } catch (const LibraryError& error) {
    throw SwordError(error.what());
  }
  JournalText text(bytes, file);
  if (!text.skip(kHeader)) throw text.damaged();
  std::vector<LibraryMove> moves(text.number(' '));
  std::vector<fs::path> folders(text.number('\n'));
  for (LibraryMove& move : moves) {
    move.from = text.path();
    move.to = text.path();
  }
  for (fs::path& folder : folders) folder = text.path();
  std::size_t made = 0;
  for (const char sign : text.rest()) {
    if (sign == kMade && made < moves.size())
      ++made;
    else if (sign == kUndone && made > 0)
      --made;
    else
      throw text.damaged();
  }
  return InstallJournal(file, openForMarks(file), std::move(moves), std::move(folders), made);
}

void InstallJournal::mark(char sign) {
  if (const int error = builder::writeAll(fd_, std::string_view(&sign, 1))) refused("cannot write", file_, error);
  if (::fdatasync(fd_) != 0) refused("cannot write", file_, errno);
}

void InstallJournal::markMade() {
  mark(kMade);
  ++made_;
}

void InstallJournal::markUndone() {
  mark(kUndone);
  --made_;
}

void InstallJournal::remove() {
  if (::unlink(file_.c_str()) != 0 && errno != ENOENT) refused("cannot remove", file_, errno);
}

}  // namespace biblija::sword
