#include "builder/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "builder/file_output.h"
#include "builder/interrupt_guard.h"

namespace biblija::builder {
namespace {

// O_NONBLOCK: a FIFO that nobody reads is an error (ENXIO), not a hang.
void writeInPlace(const std::filesystem::path& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throwFileError("Cannot open file", target, errno);
  int error = ::fcntl(fd, F_SETFL, 0) == 0 ? writeAll(fd, bytes) : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throwFileError("Cannot write file", target, error);
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && (S_ISDIR(existing.st_mode) || S_ISBLK(existing.st_mode)))
    throwFileError("Cannot create file", target, S_ISDIR(existing.st_mode) ? EISDIR : EPERM);
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(target, bytes);
  // A file the user may not write is left alone, as the shell's ">" leaves it,
  // even where its folder would let the rename replace it.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    throwFileError("Cannot open file", target, errno);

  const std::filesystem::path path = resolvedOutputPath(target, "Cannot create file");
  removeStaleTemporaries(path);
  const InterruptGuard guard;  // declared before the temporary file, so it outlives the clean-up
  std::string temp = temporaryTemplate(path);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throwFileError("Cannot create file", target, errno);
  const auto abandon = [&](const char* what, int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    if (InterruptGuard::interrupted()) throw Interrupted();
    throwFileError(what, target, error);
  };
  if (const int error = writeAll(fd, bytes)) abandon("Cannot write file", error);
  mode_t mode = 0666;
  if (exists) {
    mode = existing.st_mode & 07777;
    // Kept where the system lets us; a file of another owner becomes ours.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) mode &= 0777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) abandon("Cannot write file", errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throwFileError("Cannot write file", target, error);
  }
  if (InterruptGuard::interrupted() || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    InterruptGuard::throwIfInterrupted();
    throwFileError("Cannot create file", target, error);
  }
}

}  // namespace biblija::builder
