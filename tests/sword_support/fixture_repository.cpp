/*
 * Makes modules in a fixture library, copies them to a repository folder, packs their settings
 * with tar and turns SWORD_PATH to an empty user folder. The order matters: the library's
 * constructor points SWORD_PATH at itself, so the override has to come after it, and the library's
 * destructor undoes both.
 */
#include "fixture_repository.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace biblija::testing {

FixtureRepository::FixtureRepository() {
  library_.addBible("WebTest", "en", "An English test Bible", {{"Gen 1:1", "In the beginning.", ""}});
  library_.addBible("SrTest", "sr", "Свето писмо (проба)",
                    {{"Gen 1:1", "У почетку створи Бог небо и земљу.", ""}, {"John 3:16", "Јер Бог тако.", ""}});
  library_.addBible("DeTest", "de", "Eine Testbibel", {{"Gen 1:1", "Am Anfang.", ""}});
  library_.addBible("EvilTest", "xx", "Clears \x1b[2J the terminal", {{"Gen 1:1", "x", ""}});
  library_.addCommentary("Notes");
  fs::create_directories(folder_);
  fs::copy(library_.path() / "mods.d", folder_ / "mods.d", fs::copy_options::recursive);
  fs::copy(library_.path() / "modules", folder_ / "modules", fs::copy_options::recursive);
  pack();
  // The installing code sees only the user's folder, empty at first.
  fs::create_directories(user_);
  ::setenv("SWORD_PATH", user_.c_str(), 1);
}

void FixtureRepository::pack() const {
  // With -C the names in the archive start at mods.d/ instead of carrying the scratch folder's
  // path.
  const std::string command =
      "tar -czf '" + (folder_ / "mods.d.tar.gz").string() + "' -C '" + folder_.string() + "' mods.d";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot pack " + command);
}

// Looks at the top level only and returns bare names in no fixed order; an empty result means that
// nothing else lies directly in the folder.
std::vector<std::string> FixtureRepository::userFolderLeftovers() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(user_))
    if (entry.path().filename() != "mods.d" && entry.path().filename() != "modules")
      names.push_back(entry.path().filename().string());
  return names;
}

}  // namespace biblija::testing
