#include "sword/work_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "builder/message_text.h"
#include "sword/library_swap.h"
#include "sword/made_folders.h"
#include "sword/sword_bible.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

constexpr std::string_view kWorkPrefix = ".biblija-install-";
constexpr const char* kJournal = "journal";

std::string quoted(const fs::path& path) { return "\"" + builder::withControlsEscaped(path.string()) + "\""; }

// The nearest of `path` and its parents that exists, up to `top`.
fs::path nearestExisting(fs::path path, const fs::path& top) {
  std::error_code ec;
  while (path != top && path.has_relative_path() && !fs::exists(path, ec)) path = path.parent_path();
  return path;
}

dev_t fileSystemOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw SwordError("cannot read " + quoted(path) + ": " + std::strerror(errno));
  return status.st_dev;
}

// Whether the entry is the work folder of a run that no longer runs.
bool isAbandoned(const std::string& name) {
  if (!name.starts_with(kWorkPrefix)) return false;
  const long pid = std::strtol(name.c_str() + kWorkPrefix.size(), nullptr, 10);
  return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Removes a work folder with its parts on other file systems: the folders of
// its name that links in it lead to.
void removeWorkFolder(const fs::path& folder) {
  std::error_code ec, ignored;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_symlink(ignored)) continue;
    const fs::path part = fs::read_symlink(it->path(), ignored).parent_path();
    if (part.filename() == folder.filename()) fs::remove_all(part, ignored);
  }
  fs::remove_all(folder, ignored);
}

// Settles the swap that a killed run left in its folder, then removes the
// folder. A run that finds the folder while another settles it waits.
void settleAbandoned(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // gone with another run
  const struct Unlock {
    int fd;
    ~Unlock() { ::close(fd); }
  } unlock{fd};
  ::flock(fd, LOCK_EX);  // where the file system has no such locks, two runs seldom meet here
  const fs::path journal = folder / kJournal;
  std::error_code ec;
  if (fs::exists(journal, ec) || ec) {
    try {
      recoverSwap(journal);
    } catch (const SwordError& error) {
      throw SwordError("an install that was stopped half-way can be neither finished nor undone: " +
                       std::string(error.what()) + "; the files it moved are kept in " + quoted(folder));
    }
  }
  removeWorkFolder(folder);
}

}  // namespace

WorkFolder::WorkFolder(const fs::path& library) : library_(library), madeFolders_(missingFolders(library)) {
  fs::create_directories(library);
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(library, ignored))
    if (isAbandoned(entry.path().filename().string())) settleAbandoned(entry.path());
  std::string name = (library / (std::string(kWorkPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!::mkdtemp(name.data()))
    throw SwordError("cannot create a folder in " + quoted(library) + ": " + std::strerror(errno));
  path_ = name;
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  if (fs::exists(journal(), ec) || ec) return;  // the user's files are in it: the next run settles it
  removeWorkFolder(path_);
  removeEmptyFolders(madeFolders_);
}

fs::path WorkFolder::journal() const { return path_ / kJournal; }

void WorkFolder::mirror(const fs::path& folder, const fs::path& part) const {
  const fs::path there = nearestExisting(library_ / part.parent_path(), library_);
  if (fileSystemOf(there) == fileSystemOf(nearestExisting(folder / part.parent_path(), path_))) return;
  const fs::path elsewhere = fs::absolute(there / path_.filename()) / folder.filename();
  const fs::path link = folder / there.lexically_relative(library_);
  fs::create_directories(link.parent_path());
  // The link first: it is what finds the part elsewhere when the folder is removed.
  fs::create_directory_symlink(elsewhere, link);
  fs::create_directories(elsewhere);
}

}  // namespace biblija::sword
