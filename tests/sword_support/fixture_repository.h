#pragma once
// A SWORD repository laid out as CrossWire's (mods.d.tar.gz beside modules/),
// made from the modules of a fixture library, and an empty user SWORD folder
// that SWORD_PATH points at while the object lives, so that installs land
// there and nowhere else. Both lie in one scratch folder, the user's folder
// a few levels down, so that a file that a hostile repository manages to
// place beside or above the user's folder still lands inside it.
#include <filesystem>
#include <string>
#include <vector>

#include "sword_fixture_library.h"
#include "temp_dir.h"

namespace biblija::testing {

class FixtureRepository {
 public:
  // Bibles SrTest (Serbian Cyrillic), DeTest, WebTest, EvilTest (a
  // description with a terminal escape) and the commentary Notes.
  FixtureRepository();

  // Writes the module list again after a test changed mods.d.
  void pack() const;

  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& user() const { return user_; }
  // The scratch folder that holds both, and nothing else.
  const std::filesystem::path& sandbox() const { return sandbox_.path(); }

  // The entries of the user's SWORD folder besides mods.d and modules.
  std::vector<std::string> userFolderLeftovers() const;

 private:
  SwordFixtureLibrary library_;  // restores SWORD_PATH when the test ends
  TempDir sandbox_;
  std::filesystem::path folder_ = sandbox_.path() / "repository";
  std::filesystem::path user_ = sandbox_.path() / "reader" / "home" / "sword" / "user";
};

}  // namespace biblija::testing
