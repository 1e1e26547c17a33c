#pragma once
// SWORD tells of data it cannot read ("Error reading compressed text",
// "ERROR: corrupt data during decompression.") only as text on standard
// error, and goes on with an empty verse. While a capture lives, what is
// written to standard error goes into a temporary file instead, so that the
// reader can take any such text as the read error it is.
#include <cstdio>
#include <string>

namespace biblija::sword {

class StandardErrorCapture {
 public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // Whether anything has been written since the capture began.
  bool anyWritten() const;
  // Ends the capture and returns the first line written, without its line end.
  std::string end();

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;  // the descriptor standard error had before
};

}  // namespace biblija::sword
