/*
 * Writes a new file and turns failed system calls into SwordError. close() must come last, since
 * it gives up the descriptor; the destructor closes without reporting a failure.
 */
#include "sword/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "builder/file_output.h"
#include "builder/message_text.h"
#include "sword/sword_bible.h"

namespace biblija::sword {
namespace {

[[noreturn]] void refused(const char* what, const std::filesystem::path& path, int error) {
  throw SwordError(std::string(what) + " \"" + builder::withControlsEscaped(path.string()) + "\": " +
                   std::strerror(error));
}

}  // namespace

NewFile::NewFile(const std::filesystem::path& path) : path_(path) {
  // Fails on an existing name, even a dangling link, so readModuleConfs removes its file first.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd_ < 0) refused("cannot create", path_, errno);
}

NewFile::~NewFile() {
  if (fd_ >= 0) ::close(fd_);
}

void NewFile::write(std::string_view bytes) {
  if (const int error = builder::writeAll(fd_, bytes)) refused("cannot write", path_, error);
}

void NewFile::sync() {
  if (::fsync(fd_) != 0) refused("cannot write", path_, errno);
}

void NewFile::close() {
  const int fd = fd_;
  // Cleared before the check, so that after a throw the destructor does not close a number that
  // may already belong to another file.
  fd_ = -1;
  if (::close(fd) != 0) refused("cannot write", path_, errno);
}

void writeNewFile(const std::filesystem::path& path, std::string_view bytes) {
  NewFile file(path);
  file.write(bytes);
  file.close();
}

}  // namespace biblija::sword
