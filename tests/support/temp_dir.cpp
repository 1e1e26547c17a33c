/*
 * Creates a uniquely named folder below a parent, writes files into it on request and deletes the
 * whole tree when the object goes.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace biblija::testing {

TempDir::TempDir(const std::filesystem::path& parent) {
  std::string pattern = (parent / "versokalmin-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern holds the
  // real name only after the call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // A destructor must not throw, so errors end up here unread. Owner rights are added first
  // because a folder without write permission cannot be emptied.
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::filesystem::path& relative, std::string_view bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return file;
}

}  // namespace biblija::testing
