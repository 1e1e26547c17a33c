/*
 * Points descriptor 2 of the whole process at a temporary file until end() or the destructor
 * restores it, so output of other threads is caught too.
 */
#include "sword/standard_error_capture.h"

#include <iostream>
#include <unistd.h>

namespace biblija::sword {

StandardErrorCapture::StandardErrorCapture() {
  // Text buffered earlier must reach the old target, not the file.
  std::fflush(stderr);
  std::cerr.flush();
  file_ = std::tmpfile();
  if (!file_) return;
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) end();
}

StandardErrorCapture::~StandardErrorCapture() { end(); }

bool StandardErrorCapture::anyWritten() const {
  std::fflush(stderr);
  return file_ && saved_ >= 0 && ::lseek(::fileno(file_), 0, SEEK_END) > 0;
}

std::string StandardErrorCapture::end() {
  std::string first;
  if (saved_ >= 0) {
    std::fflush(stderr);
    std::cerr.flush();
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    // Descriptor 2 shared this file's offset, which stands at the end after writes.
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF && c != '\n' && first.size() < 1000;) first += char(c);
  }
  if (file_) std::fclose(file_);
  file_ = nullptr;
  return first;
}

}  // namespace biblija::sword
