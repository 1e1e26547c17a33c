#include "sword/folder_repository.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "builder/message_text.h"
#include "sword/folder_listing.h"
#include "sword/new_file.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

std::string quoted(const fs::path& path) { return "\"" + builder::withControlsEscaped(path.string()) + "\""; }

// An open regular file. A FIFO would hold the reading for good and a device
// never end it, so the file is opened without waiting and checked before a
// byte is read.
class RegularFile {
 public:
  RegularFile(const fs::path& path, std::uint64_t maxBytes) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw SwordError("cannot open " + quoted(path) + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
      throw SwordError(quoted(path) + " is not a regular file");
    if (std::uint64_t(status.st_size) > maxBytes)
      throw SwordError(quoted(path) + " is larger than " + std::to_string(maxBytes >> 20) + " MiB");
    size_ = std::uint64_t(status.st_size);
  }
  ~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // Hands the file's bytes on in pieces, telling progress of each, up to
  // the size it had when opened: a file that grows meanwhile is not followed.
  void readAll(const fs::path& path, const InstallProgress& progress,
               const std::function<void(const char*, std::size_t)>& take) const {
    char buffer[1 << 16];
    std::uint64_t done = 0;
    while (done < size_) {
      throwIfCancelled(progress);
      const ssize_t got = ::read(fd_, buffer, std::size_t(std::min<std::uint64_t>(sizeof buffer, size_ - done)));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw SwordError("cannot read " + quoted(path) + ": " + std::strerror(errno));
      if (got == 0) throw SwordError(quoted(path) + " became shorter while it was read");
      take(buffer, std::size_t(got));
      done += std::uint64_t(got);
      if (progress.onBytes) progress.onBytes(size_, done);
    }
  }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace

FolderRepository::FolderRepository(const fs::path& folder) : folder_(folder) {
  struct stat status {};
  if (::stat((folder / "mods.d.tar.gz").c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    throw SwordError(quoted(folder) +
                     " is neither a repository address (http://, https://, ftp://) nor a folder holding a SWORD "
                     "repository (mods.d.tar.gz and modules/)");
}

std::string FolderRepository::where(const std::string& file) const { return (folder_ / file).string(); }

std::string FolderRepository::read(const std::string& file, std::uint64_t maxBytes, const InstallProgress& progress) {
  const fs::path path = folder_ / file;
  std::string bytes;
  RegularFile(path, maxBytes).readAll(path, progress, [&](const char* data, std::size_t size) {
    bytes.append(data, size);
  });
  return bytes;
}

void FolderRepository::copy(const std::string& file, const fs::path& to, std::uint64_t maxBytes,
                            const InstallProgress& progress) {
  const fs::path path = folder_ / file;
  const RegularFile from(path, maxBytes);
  NewFile out(to);
  from.readAll(path, progress, [&](const char* data, std::size_t size) { out.write({data, size}); });
  out.close();
}

std::vector<std::string> FolderRepository::files(const std::string& folder, const InstallProgress& progress) {
  throwIfCancelled(progress);
  const fs::path path = folder_ / folder;
  std::error_code ec;
  if (!fs::is_directory(path, ec))
    throw SwordError("the repository has no folder " + quoted(path));
  // Folders are left out, as a server's listing leaves them out; anything
  // else is named, so that copying it says what it is.
  std::vector<std::string> names;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (isPlainFileName(name) && !fs::is_directory(it->path(), typeError)) names.push_back(name);
  }
  if (ec) throw SwordError("cannot read the folder " + quoted(path) + ": " + ec.message());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace biblija::sword
