#include "atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/file_output.h"

namespace biblija::cli {

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throwFileError("Cannot create file", target, errno);
  const auto abandon = [&](const char* what, int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    throwFileError(what, target, error);
  };
  if (const int error = writeAll(fd, bytes)) abandon("Cannot write file", error);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) abandon("Cannot write file", errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throwFileError("Cannot write file", target, error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throwFileError("Cannot create file", target, error);
  }
}

}  // namespace biblija::cli
