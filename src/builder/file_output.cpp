/*
 * Holds the shared steps for writing output through temporaries. A writer resolves its target
 * first, then clears away stale temporaries and makes its own from the template, both in the
 * target's folder. The name carries the process id, which is how a later run tells leftovers from
 * files still in use.
 */
#include "builder/file_output.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

#include "builder/interrupt_guard.h"

namespace fs = std::filesystem;

namespace biblija::builder {
namespace {

constexpr std::string_view kTemporaryMark = ".biblija-";

// ".NAME.biblija-": what all temporaries beside target begin with.
std::string temporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + std::string(kTemporaryMark);
}

}  // namespace

void throwFileError(const std::string& what, const fs::path& path, int error) {
  throw std::runtime_error(what + " \"" + path.string() + "\": " + std::strerror(error));
}

int writeAll(int fd, std::string_view bytes) {
  // A write may take only part of the bytes, so the loop goes on from done. A signal that was not
  // the user's interrupt just repeats the write.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR && !InterruptGuard::interrupted()) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += std::size_t(n);
  }
  return 0;
}

fs::path resolvedOutputPath(const fs::path& path, const std::string& what, FinalLink link) {
  fs::path given = path;
  while (!given.has_filename() && given.has_relative_path()) given = given.parent_path();
  const fs::path name = given.filename();
  if (name.empty() || name == "." || name == "..")
    throw std::runtime_error("\"" + path.string() + "\" does not name a file or folder that can be created");
  std::error_code ec;
  // Only the folder must exist; the last component may be new. A bare name is resolved against the
  // current folder.
  const fs::path folder = fs::canonical(given.has_parent_path() ? given.parent_path() : fs::path("."), ec);
  if (ec) throwFileError(what, path, ec.value());
  const fs::path resolved = folder / name;
  if (link == FinalLink::Replace || !fs::is_symlink(resolved, ec)) return resolved;
  // A link that leads nowhere fails here and throws.
  const fs::path target = fs::canonical(resolved, ec);
  if (ec) throwFileError(what, path, ec.value());
  return target;
}

std::string temporaryTemplate(const fs::path& target) {
  return (target.parent_path() / (temporaryPrefix(target) + std::to_string(::getpid()) + "-XXXXXX")).string();
}

void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    int pid = 0;
    const char* const digits = name.data() + prefix.size();
    const auto [stop, error] = std::from_chars(digits, name.data() + name.size(), pid);
    const std::string_view rest(stop);  // "-XXXXXX"
    const bool ours = error == std::errc() && pid > 0 && rest.size() == 7 && rest.front() == '-';
    // Signal 0 only asks whether the process exists. ESRCH alone proves it gone; EPERM, for one,
    // means it runs under another user. The test for pid > 0 comes first because kill() takes zero
    // and negative numbers as process groups.
    if (!ours || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    // Kept apart from ec, so an entry that cannot be removed does not end the loop.
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

}  // namespace biblija::builder
