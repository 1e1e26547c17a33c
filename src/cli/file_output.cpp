#include "file_output.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace biblija::cli {

void throwFileError(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::runtime_error(what + " \"" + path.string() + "\": " + std::strerror(error));
}

int writeAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += std::size_t(n);
  }
  return 0;
}

}  // namespace biblija::cli
