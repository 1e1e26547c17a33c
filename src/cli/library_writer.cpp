#include "library_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/file_output.h"
#include "library/file_names.h"
#include "library/library_paths.h"

namespace fs = std::filesystem;

namespace biblija::cli {
namespace {

void makeFolder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0777) != 0) throwFileError("Cannot create folder", folder, errno);
}

void writeFile(const fs::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throwFileError("Cannot create file", file, errno);
  if (const int error = writeAll(fd, bytes)) {
    ::close(fd);
    throwFileError("Cannot write file", file, error);
  }
  if (::close(fd) != 0) throwFileError("Cannot write file", file, errno);
}

// The folder name as given, without a trailing separator ("out/" is "out").
fs::path libraryFolder(const fs::path& target) {
  fs::path folder = target.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  const fs::path name = folder.filename();
  if (name.empty() || name == "." || name == "..")
    throw std::runtime_error("\"" + target.string() + "\" does not name a folder that can be created");
  return folder;
}

// Only an empty folder or a library (recognised by its contents page) is
// ever replaced.
bool replaceable(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  return fs::is_empty(folder, ec) || findIgnoringCase(folder, kContentsPageName).has_value();
}

void fill(const fs::path& root, const LibraryContent& content) {
  for (const std::string& folder : content.folders) makeFolder(root / folder);
  for (const auto& [file, bytes] : content.files) writeFile(root / file, bytes);
  // mkdtemp made the folder private; give it the permissions of a plain mkdir.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::chmod(root.c_str(), 0777 & ~mask) != 0) throwFileError("Cannot set the permissions of folder", root, errno);
}

}  // namespace

std::optional<std::string> writeLibrary(const fs::path& target, const LibraryContent& content, bool replace) {
  const fs::path folder = libraryFolder(target);
  std::error_code ec;
  const bool exists = fs::exists(fs::symlink_status(folder, ec));
  if (exists && !replace)
    throw std::runtime_error("\"" + folder.string() + "\" already exists (replace it with --force)");
  if (exists && !replaceable(folder))
    throw std::runtime_error("\"" + folder.string() +
                             "\" is neither an empty folder nor a library (it has no " +
                             std::string(kContentsPageName) + "); it is not replaced");

  const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
  std::string temporary = (parent / ("." + folder.filename().string() + ".XXXXXX")).string();
  if (!::mkdtemp(temporary.data())) throwFileError("Cannot create library", folder, errno);
  try {
    fill(temporary, content);
    // One step that either puts the complete library in place or changes nothing.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, folder.c_str(),
                    exists ? RENAME_EXCHANGE : RENAME_NOREPLACE) != 0)
      throwFileError(exists ? "Cannot replace library" : "Cannot create library", folder, errno);
  } catch (...) {
    fs::remove_all(temporary, ec);
    throw;
  }
  if (!exists) return std::nullopt;
  // The temporary name now holds the replaced library.
  fs::remove_all(temporary, ec);
  if (ec) return "cannot remove the replaced library \"" + temporary + "\": " + ec.message();
  return std::nullopt;
}

}  // namespace biblija::cli
