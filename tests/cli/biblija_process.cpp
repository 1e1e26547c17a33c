/*
 * Runs the command-line program as a child process and returns its exit status with the bytes of
 * its output and error streams. The streams go to files in a temporary folder that are read after
 * the child has ended, so a long output cannot block it as a full pipe would. Plain runs go
 * through posix_spawn, while runs that must change something inside the child, such as its memory
 * limit or its user, go through fork and exec in runPrepared. The remaining helpers hand files to
 * the unprivileged user and take sorted snapshots of folders for comparison.
 */
#include "biblija_process.h"

#include <algorithm>

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_dir.h"

extern char** environ;

namespace biblija::testing {

namespace {

// The command line of biblija with args, and pointers into it for exec.
struct CommandLine {
  explicit CommandLine(const std::vector<std::string>& args, const std::string& executable = BIBLIJA_EXE)
      : words{executable} {
    // All words must be in place before any pointer is taken, because a growing vector moves its
    // strings. One argument gives two words and three pointers, the last being the null that ends
    // argv. A copy of this struct would still point into the original's words.
    words.insert(words.end(), args.begin(), args.end());
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
  }
  std::vector<std::string> words;
  std::vector<char*> pointers;
};

// Spawns biblija with its streams opened as actions say.
pid_t spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
  CommandLine command(args);
  pid_t pid = 0;
  // posix_spawn returns the error number itself and does not search PATH. The child gets the
  // environment of the test.
  const int error = posix_spawn(&pid, command.pointers[0], &actions, nullptr, command.pointers.data(), environ);
  // Destroyed here on success and failure alike, so callers must not use or destroy their actions
  // afterwards.
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command.words[0]);
  return pid;
}

// Waits for the process and reads what it wrote to the two files.
ProcessResult collect(pid_t pid, const std::string& outFile, const std::string& errFile) {
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  ProcessResult result;
  // An exit code of 3 is reported as 3; a child ended by a signal has no exit code and is reported
  // as -1.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  result.out = fileBytes(outFile);
  result.err = fileBytes(errFile);
  return result;
}

// Runs the executable as runBiblija does, with prepare called in the child
// between fork and exec, after its streams are open.
ProcessResult runPrepared(const std::string& executable, const std::vector<std::string>& args,
                          const std::function<void()>& prepare) {
  // The folder has to live until collect has read both files into the result.
  const TempDir streams;
  const std::string outFile = (streams.path() / "out").string();
  const std::string errFile = (streams.path() / "err").string();
  // Built before the fork, so that the child need not allocate memory for its arguments.
  CommandLine command(args, executable);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(::open("/dev/null", O_RDONLY), 0);
    ::dup2(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    // Comes after the streams are open, so a new user or limit does not affect opening them. If
    // exec fails, the child leaves with 127 through _exit; returning would let a second copy of
    // the test program run on.
    prepare();
    ::execv(command.pointers[0], command.pointers.data());
    ::_exit(127);
  }
  return collect(pid, outFile, errFile);
}

// Serves as user and group id both for the child and for the files handed over, so the child owns
// what it is given.
constexpr uid_t kNobody = 65534;

// A copy of an executable in a folder that everybody may enter, for nobody to
// run: the build may lie in a folder only its owner enters (as /root is).
class ReachableCopy {
 public:
  explicit ReachableCopy(const std::filesystem::path& executable) : file_(folder_.path() / executable.filename()) {
    namespace fs = std::filesystem;
    // Others need the execute permission on the folder to reach the file inside, and on the file
    // to run it.
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    fs::copy_file(executable, file_);
    fs::permissions(file_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  const std::filesystem::path& file() const { return file_; }

 private:
  // Declared before file_, whose initial value is built from this folder's path; members are
  // initialised in this order.
  TempDir folder_;
  std::filesystem::path file_;
};

}  // namespace

ProcessResult runBiblija(const std::vector<std::string>& args, StandardOutput output) {
  const TempDir streams;
  const std::string outFile = (streams.path() / "out").string();
  const std::string errFile = (streams.path() / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Closed leaves the child without descriptor 1, and Full lets it open its output but makes
  // writes fail for lack of space. In both cases no output file is made, so the result's out is
  // empty.
  if (output == StandardOutput::Closed)
    posix_spawn_file_actions_addclose(&actions, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, output == StandardOutput::Full ? "/dev/full" : outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  return collect(spawn(args, actions), outFile, errFile);
}

ProcessResult runBiblijaWithMemoryLimit(const std::vector<std::string>& args, unsigned long bytes) {
  // The limit is set in the child alone and survives exec. With the soft and hard limits equal, an
  // ordinary process cannot raise it again.
  return runPrepared(BIBLIJA_EXE, args, [bytes] {
    const rlimit limited{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &limited);
  });
}

ProcessResult runBiblijaUnprivileged(const std::vector<std::string>& args, const std::filesystem::path& executable) {
  // A test run by an ordinary user is unprivileged already and needs neither the copy nor the
  // change of user.
  if (::geteuid() != 0) return runPrepared(executable, args, [] {});
  const ReachableCopy copy(executable);
  return runPrepared(copy.file(), args, [] {
    if (::geteuid() != 0) return;
    // The user id goes last: once it is given up, the process may no longer change its groups. A
    // failed step ends the child with 126 instead of running the program as root.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(126);
  });
}

void handToUnprivilegedUser(const std::filesystem::path& path) {
  // Without root the files already belong to the user the child will run as.
  if (::geteuid() != 0) return;
  if (::lchown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand over " + path.string());
  // Links are not followed: lchown changes the link itself, and symlink_status keeps a link to a
  // folder from being walked as a folder.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path))) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
    if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0)
      throw std::runtime_error("cannot hand over " + entry.path().string());
}

// Returns the process id without waiting, so it is for the caller to wait for the child. Its
// output is discarded.
int startBiblija(const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  return spawn(args, actions);
}

std::vector<std::string> entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // The directory iterator gives no fixed order; sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string fileBytes(const std::string& path) {
  // A file that cannot be opened gives an empty string, just as an empty file does.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> treeOf(const std::filesystem::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string& shown = tree[entry.path().lexically_relative(folder).string()];
    // Links are tested first because is_directory follows them. A folder "a" with a file "b.txt"
    // gives "a" with "/" and "a/b.txt" with its bytes, while a link gives "-> " and its target.
    if (entry.is_symlink())
      shown = "-> " + std::filesystem::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      shown = "/";
    else
      shown = fileBytes(entry.path().string());
  }
  return tree;
}

}  // namespace biblija::testing
