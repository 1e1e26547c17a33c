#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>

#include "cli/commands.h"

namespace biblija::cli {
namespace {

int firstError = 0;  // errno of the first failed write

}  // namespace

void reserveStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF)
      ::open("/dev/null", O_RDONLY);  // takes the lowest free descriptor: fd
}

bool writeStandardOutput(std::string_view bytes) {
  errno = 0;
  if (firstError == 0 && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
    firstError = errno != 0 ? errno : EIO;
  return firstError == 0;
}

int finishStandardOutput(int status) {
  if (std::fflush(stdout) != 0 && firstError == 0) firstError = errno;
  if (std::ferror(stdout) && firstError == 0) firstError = EIO;
  if (firstError == 0) return status;
  std::fprintf(stderr, "biblija: cannot write to standard output: %s\n", std::strerror(firstError));
  return kExitFileError;
}

}  // namespace biblija::cli
