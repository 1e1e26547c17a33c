#pragma once
// Running the biblija tool as a separate process, as a user would.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace biblija::testing {

struct ProcessResult {
  int status = -1;  // exit status, -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Where the process's standard output goes.
enum class StandardOutput {
  Captured,  // into ProcessResult::out
  Full,      // /dev/full: every write fails with ENOSPC
  Closed,    // no descriptor 1 at all
};

// Runs the biblija executable with args (stdin empty) and waits for it.
ProcessResult runBiblija(const std::vector<std::string>& args,
                         StandardOutput output = StandardOutput::Captured);

// Runs biblija as runBiblija does, with its address space limited to bytes,
// so that an allocation beyond that fails.
ProcessResult runBiblijaWithMemoryLimit(const std::vector<std::string>& args, unsigned long bytes);

// Runs biblija (or another build of it) as runBiblija does, as a user without
// privileges: as nobody (uid and gid 65534) when the tests run as root, whom
// file permissions do not stop, else as the tests' own user. Nobody runs a
// copy of the executable, wherever the build lies. Files it must reach are to
// be handed to that user with handToUnprivilegedUser.
ProcessResult runBiblijaUnprivileged(const std::vector<std::string>& args,
                                     const std::filesystem::path& executable = BIBLIJA_EXE);

// Makes path and everything below it belong to the user that
// runBiblijaUnprivileged runs as.
void handToUnprivilegedUser(const std::filesystem::path& path);

// Starts the biblija executable with args, its standard streams on
// /dev/null, and returns its process id without waiting.
int startBiblija(const std::vector<std::string>& args);

// Whether text holds part.
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The names in a folder, sorted.
std::vector<std::string> entries(const std::filesystem::path& folder);

// The bytes of a file, empty when it cannot be read.
std::string fileBytes(const std::string& path);

// Every folder, file and link below `folder` by its path there: a folder as
// "/", a file as its bytes, a link as "-> " and where it leads.
std::map<std::string, std::string> treeOf(const std::filesystem::path& folder);

}  // namespace biblija::testing
