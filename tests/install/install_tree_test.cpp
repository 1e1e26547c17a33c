// cmake --install into a scratch prefix: the layout of the installed tree.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "sword_fixture_library.h"
#include "shell.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace versokalmin::testing {
namespace {

using biblija::testing::TempDir;

// Paths come back relative to root, so the result can be compared whatever scratch prefix was
// used. Directories are passed over, so an empty one goes unnoticed, and the set makes the order
// of the directory walk irrelevant.
std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
  return files;
}

// cmake --install writes the build's install_manifest.txt: the build's own
// record goes back as it was when the test ends.
class KeptFile {
 public:
  // The content is read here, so the object has to exist before the install runs. A file that is
  // absent now is remembered as absent, which is different from one that is empty.
  explicit KeptFile(fs::path file) : file_(std::move(file)), existed_(fs::exists(file_)) {
    if (existed_) content_ = readAll(file_);
  }
  ~KeptFile() {
    // With no earlier record, putting things back means removing whatever the install wrote.
    if (!existed_) {
      fs::remove(file_);
      return;
    }
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << content_;
  }

 private:
  // The order of these members matters: existed_ is initialised from file_, and members are
  // initialised in the order of declaration.
  fs::path file_;
  bool existed_;
  std::string content_;
};

// Only the owner's execute bit is looked at, and a symbolic link is judged by its target.
bool executable(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

TEST(InstallTree, ProgramFolderLauncherToolDesktopEntryAndIcon) {
  const TempDir prefix;
  // Declared ahead of the install so that its destructor restores the manifest on every way out,
  // including the early return of a failed ASSERT.
  const KeptFile manifest(fs::path(BUILD_DIR) / "install_manifest.txt");
  ASSERT_EQ(runShell("'" CMAKE_COMMAND "' --install '" BUILD_DIR "' --prefix '" + prefix.path().string() +
                     "' > /dev/null"),
            0);
  const fs::path& p = prefix.path();
  // The sets must be equal, so a file missing and a file too many both fail. Whatever the install
  // rules add or drop has to be changed here as well.
  EXPECT_EQ(filesUnder(p), (std::set<std::string>{
                               "bin/biblija",
                               "bin/versokalmin",
                               "lib/versokalmin/biblija-sword.so",
                               "lib/versokalmin/versokalmin",
                               "share/applications/internal.versokalmin.biblije.desktop",
                               "share/bash-completion/completions/biblija",
                               "share/doc/versokalmin/changelog.gz",
                               "share/doc/versokalmin/copyright",
                               "share/icons/hicolor/scalable/apps/versokalmin.svg",
                               "share/man/man1/biblija.1.gz",
                               "share/man/man1/versokalmin.1.gz",
                               "share/man/sr/man1/biblija.1.gz",
                               "share/man/sr/man1/versokalmin.1.gz",
                               "share/metainfo/internal.versokalmin.biblije.metainfo.xml",
                               "share/versokalmin/Stop.swf",
                               "share/versokalmin/Versokalmin.swf",
                           }));
  for (const char* program : {"bin/biblija", "bin/versokalmin", "lib/versokalmin/versokalmin"})
    EXPECT_TRUE(executable(p / program)) << program;
  EXPECT_EQ(readAll(p / "bin/versokalmin"), readAll(LAUNCHER));
  EXPECT_EQ(runShell("'" + (p / "bin/biblija").string() + "' --help > /dev/null"), 0);
  // Both programs tell the project's version; the launcher answers without
  // making the user's folder.
  const TempDir home;
  const fs::path said = home.path() / "version.txt";
  for (const char* program : {"biblija", "versokalmin"}) {
    // XDG_DATA_HOME is unset so that the caller's own value can't send the user's folder
    // elsewhere; the check on .local below relies on HOME alone deciding it.
    ASSERT_EQ(runShell("env -u XDG_DATA_HOME HOME='" + home.path().string() + "' '" + (p / "bin" / program).string() +
                       "' --version > '" + said.string() + "'"),
              0)
        << program;
    // The whole output is compared: the program's name, one space, the version and a newline, with
    // nothing before or after.
    EXPECT_EQ(readAll(said), std::string(program) + " " VERSOKALMIN_VERSION "\n");
  }
  EXPECT_FALSE(fs::exists(home.path() / ".local"));
  // The installed tool finds its SWORD plug-in in the installed tree and,
  // through it, the test's own module.
  const biblija::testing::SwordFixtureLibrary sword;
  sword.addBible("FixtureWEB", "en", "A fixture Bible", {{"Gen 1:1", "In the beginning", ""}});
  EXPECT_EQ(runShell("'" + (p / "bin/biblija").string() + "' build --list-sword | grep -q FixtureWEB"), 0);
  // So does a program in the window's place, lib/versokalmin, as the
  // window's library manager does.
  const fs::path probe = p / "lib/versokalmin/sword_plugin_probe";
  // Copied in only after the list of installed files was compared, since the probe would be one
  // file too many there.
  fs::copy_file(SWORD_PLUGIN_PROBE, probe);
  // The pipeline's status is that of grep, and -x asks for a line that is exactly the module's
  // name.
  EXPECT_EQ(runShell("'" + probe.string() + "' | grep -qx FixtureWEB"), 0);
  fs::remove(probe);

  // man finds the Serbian pages for a Serbian reader, the English ones else.
  const fs::path found = home.path() / "found.txt";
  for (const char* program : {"biblija", "versokalmin"})
    for (const auto& [language, folder] : {std::pair{"sr", "sr/man1"}, {"en", "man1"}}) {
      // MANPATH limits man to the installed tree, and -w prints the path of the page it picks
      // instead of showing it.
      ASSERT_EQ(runShell("MANPATH='" + (p / "share/man").string() + "' man -L " + language + " -w " + program + " > '" +
                         found.string() + "'"),
                0)
          << program << " " << language;
      // For "sr" and biblija the path must end in share/man/sr/man1/biblija.1.gz, for "en" in
      // share/man/man1/biblija.1.gz.
      EXPECT_EQ(readAll(found), (p / "share/man" / folder / program).string() + ".1.gz\n");
    }

  const std::string desktop = readAll(p / "share/applications/internal.versokalmin.biblije.desktop");
  // The newlines on both sides make each entry match a full line, so "Exec=versokalmin" with an
  // argument after it would fail. The group header has none in front because it may open the file.
  for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Versokalmin Biblije\n",
                           "\nExec=versokalmin\n", "\nIcon=versokalmin\n"})
    EXPECT_NE(desktop.find(line), std::string::npos) << line;
  EXPECT_NE(readAll(p / "share/icons/hicolor/scalable/apps/versokalmin.svg").find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace versokalmin::testing
