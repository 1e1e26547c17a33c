#pragma once
#include <stdexcept>

namespace biblija {

// A library folder, book folder or page that cannot be opened or read, or a
// page name without a chapter number. The message names the file or folder.
class LibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace biblija
