#pragma once
// A SWORD repository laid out as CrossWire's (mods.d.tar.gz beside modules/),
// made from the modules of a fixture library, and an empty user SWORD folder
// that SWORD_PATH points at while the object lives, so that installs land
// there and nowhere else.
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

  const std::filesystem::path& folder() const { return folder_.path(); }
  const std::filesystem::path& user() const { return user_.path(); }

  // The entries of the user's SWORD folder besides mods.d and modules.
  std::vector<std::string> userFolderLeftovers() const;

 private:
  SwordFixtureLibrary library_;  // restores SWORD_PATH when the test ends
  TempDir folder_;
  TempDir user_;
};

}  // namespace biblija::testing
