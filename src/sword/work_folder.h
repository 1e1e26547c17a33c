#pragma once
// The folder of one run of the installer in the SWORD library,
// .biblija-install-<pid>-XXXXXX: the module list it reads, the files it
// downloads and those it moves aside.
//
// A run that was killed leaves its folder behind, and the next run knows it
// by the process id in its name: the swap it left half-done (its journal) is
// settled first, and the folder is removed only then.
#include <filesystem>

namespace biblija::sword {

class WorkFolder {
 public:
  // Settles and removes the folders that killed runs left in `library`, then
  // makes this run's; makes `library` when it is missing. Throws SwordError,
  // also when a killed run's swap can be neither finished nor undone: that
  // folder stays then, with the user's files in it.
  explicit WorkFolder(const std::filesystem::path& library);
  // Removes the folder, unless the journal is still in it.
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Where the journal of this run's swap goes.
  std::filesystem::path journal() const;

 private:
  std::filesystem::path path_;
};

}  // namespace biblija::sword
