#pragma once
// The folder of one run of the installer in the SWORD library,
// .biblija-install-<pid>-XXXXXX: the module list it reads, the files it
// downloads and those it moves aside. Where a part of the library lies on
// another file system, the part of the work folder that mirrors it is made
// there (a folder of the same name, which a link in the work folder leads
// to), so that every move between the two stays a rename.
//
// A run that was killed leaves its folder behind, and the next run knows it
// by the process id in its name: the swap it left half-done (its journal) is
// settled first, and the folder is removed only then.
#include <filesystem>
#include <vector>

namespace biblija::sword {

class WorkFolder {
 public:
  // Settles and removes the folders that killed runs left in `library`, then
  // makes this run's; makes `library` when it is missing. Throws SwordError,
  // also when a killed run's swap can be neither finished nor undone: that
  // folder stays then, with the user's files in it.
  explicit WorkFolder(const std::filesystem::path& library);
  // Removes the folder with its parts elsewhere, unless the journal is still
  // in it, and the folders that making the library made when they are empty.
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Where the journal of this run's swap goes.
  std::filesystem::path journal() const;
  // Makes folder/part lie on the file system where library/part lies or will
  // be made: `folder` is path()/NAME, and `part` relative, without "..".
  void mirror(const std::filesystem::path& folder, const std::filesystem::path& part) const;

 private:
  std::filesystem::path library_;
  std::vector<std::filesystem::path> madeFolders_;
  std::filesystem::path path_;
};

}  // namespace biblija::sword
