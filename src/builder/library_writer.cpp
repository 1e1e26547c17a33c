#include "builder/library_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "builder/file_output.h"
#include "builder/interrupt_guard.h"
#include "builder/message_text.h"
#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_paths.h"
#include "library/versification_file.h"

namespace fs = std::filesystem;

namespace biblija::builder {
namespace {

void makeFolder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0777) != 0) throwFileError("Cannot create folder", folder, errno);
}

void writeFile(const fs::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throwFileError("Cannot create file", file, errno);
  if (const int error = writeAll(fd, bytes)) {
    ::close(fd);
    InterruptGuard::throwIfInterrupted();
    throwFileError("Cannot write file", file, error);
  }
  if (::close(fd) != 0) throwFileError("Cannot write file", file, errno);
}

// What in folder a library does not hold: anything but the contents page, the
// versification file and the catalogue's book folders, and in a book folder
// anything but pages.
// Names are relative to folder, a folder's with a "/" at its end.
std::vector<std::string> foreignEntries(const fs::path& folder) {
  const auto isPage = [](const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && !entry.is_symlink() && name.size() > 4 &&
           equalIgnoringCase(std::string_view(name).substr(name.size() - 4), ".htm");
  };
  const auto isBookFolder = [](const std::string& name) {
    return std::any_of(bookTable().begin(), bookTable().end(),
                       [&](const Book& book) { return equalIgnoringCase(name, book.folder); });
  };
  std::vector<std::string> foreign;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      foreign.push_back(name);
    } else if (entry.is_directory() && isBookFolder(name)) {
      for (const fs::directory_entry& page : fs::directory_iterator(entry.path()))
        if (!isPage(page))
          foreign.push_back(name + "/" + page.path().filename().string() + (page.is_directory() ? "/" : ""));
    } else if (!(entry.is_regular_file() &&
                 (equalIgnoringCase(name, kContentsPageName) || equalIgnoringCase(name, kVersificationFileName)))) {
      foreign.push_back(name + (entry.is_directory() ? "/" : ""));
    }
  }
  std::sort(foreign.begin(), foreign.end());
  return foreign;
}

// "a, b, c and 4 more", each name shown safely.
std::string listed(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 5;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) text += (i ? ", " : "") + shownField(names[i]);
  if (names.size() > kShown) text += " and " + std::to_string(names.size() - kShown) + " more";
  return text;
}

// Only a folder that holds nothing but library entries is ever replaced, so
// that a mistyped path or a stray contents page cannot cost other data.
void checkReplaceable(const fs::path& folder, const fs::path& given) {
  const std::string refused = "\"" + given.string() + "\" is neither an empty folder nor a library";
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) throw std::runtime_error(refused + "; it is not replaced");
  std::vector<std::string> foreign;
  try {
    foreign = foreignEntries(folder);
  } catch (const fs::filesystem_error& error) {
    throwFileError("Cannot list folder", error.path1(), error.code().value());
  }
  if (!foreign.empty())
    throw std::runtime_error(refused + " (which holds only " + std::string(kContentsPageName) + ", " +
                             std::string(kVersificationFileName) +
                             " and the book folders with their pages): it holds " + listed(foreign) +
                             "; it is not replaced");
}

void fill(const fs::path& root, const LibraryContent& content) {
  for (const std::string& folder : content.folders) {
    InterruptGuard::throwIfInterrupted();
    makeFolder(root / folder);
  }
  for (const auto& [file, bytes] : content.files) {
    InterruptGuard::throwIfInterrupted();
    writeFile(root / file, bytes);
  }
  // mkdtemp made the folder private; give it the permissions of a plain mkdir.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::chmod(root.c_str(), 0777 & ~mask) != 0) throwFileError("Cannot set the permissions of folder", root, errno);
}

}  // namespace

std::optional<std::string> writeLibrary(const fs::path& target, const LibraryContent& content, bool replace,
                                        FinalLink link) {
  const fs::path folder = resolvedOutputPath(target, "Cannot create library", link);
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(folder, ec);
  const bool exists = fs::exists(status);
  if (exists && !replace)
    throw std::runtime_error("\"" + target.string() + "\" already exists (replace it with --force)");
  if (exists && !fs::is_symlink(status)) checkReplaceable(folder, target);

  removeStaleTemporaries(folder);
  const InterruptGuard guard;  // declared before the temporary folder, so it outlives the clean-up
  std::string temporary = temporaryTemplate(folder);
  if (!::mkdtemp(temporary.data())) throwFileError("Cannot create library", target, errno);
  try {
    fill(temporary, content);
    InterruptGuard::throwIfInterrupted();
    // One step that either puts the complete library in place or changes nothing.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, folder.c_str(),
                    exists ? RENAME_EXCHANGE : RENAME_NOREPLACE) != 0)
      throwFileError(exists ? "Cannot replace library" : "Cannot create library", target, errno);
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

}  // namespace biblija::builder
