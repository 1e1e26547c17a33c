// The launcher bin/versokalmin on an installed tree of its own: which working
// directory it gives the program, and so which library the program reads.
#include <gtest/gtest.h>

#include "shell.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace versokalmin::testing {
namespace {

using biblija::testing::TempDir;

// An installed tree whose program tells where it runs and what its
// working directory's information movie holds, and exits with 7.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "bin");
    fs::copy_file(LAUNCHER, root() / "bin/versokalmin");
    tree_.write("usr/share/versokalmin/versokalmin", "#!/bin/sh\npwd\ncat Versokalmin.swf\nexit 7\n");
    for (const char* program : {"bin/versokalmin", "share/versokalmin/versokalmin"})
      fs::permissions(root() / program, fs::perms::owner_exec, fs::perm_options::add);
    tree_.write("usr/share/versokalmin/Versokalmin.swf", "installed movie\n");
    tree_.write("usr/share/versokalmin/Stop.swf", "idle movie\n");
  }

  fs::path root() const { return tree_.path() / "usr"; }
  fs::path programFolder() const { return root() / "share/versokalmin"; }
  fs::path home() const { return tree_.path() / "home"; }

  // Runs the launcher with HOME set and XDG_DATA_HOME as given (unset when
  // empty); returns its exit status, output in out_ and err_.
  int launch(const fs::path& xdgDataHome, const fs::path& launcher = {}) {
    const fs::path out = tree_.path() / "out";
    const fs::path err = tree_.path() / "err";
    const std::string xdg = xdgDataHome.empty() ? "" : "XDG_DATA_HOME='" + xdgDataHome.string() + "' ";
    const int status =
        runShell("cd / && env -u XDG_DATA_HOME HOME='" + home().string() + "' " + xdg + "'" +
                 (launcher.empty() ? root() / "bin/versokalmin" : launcher).string() + "' > '" + out.string() +
                 "' 2> '" + err.string() + "'");
    out_ = readAll(out);
    err_ = readAll(err);
    return status;
  }

  TempDir tree_;
  std::string out_;
  std::string err_;
};

TEST_F(Launcher, WithoutAUserLibraryRunsInTheProgramFolderAndTellsHowToBuildOne) {
  const fs::path xdg = tree_.path() / "data";
  EXPECT_EQ(launch(xdg), 7);
  EXPECT_EQ(out_, programFolder().string() + "\ninstalled movie\n");
  EXPECT_NE(err_.find("biblija build --from-sword MODULE --output " + (xdg / "versokalmin/Biblija").string()),
            std::string::npos)
      << err_;
  EXPECT_FALSE(fs::exists(xdg));

  // A library in the program folder needs no advice; a link to the launcher works as well.
  fs::create_directory(programFolder() / "Biblija");
  fs::create_directories(tree_.path() / "links");
  fs::create_symlink(root() / "bin/versokalmin", tree_.path() / "links/versokalmin");
  EXPECT_EQ(launch(xdg, tree_.path() / "links/versokalmin"), 7);
  EXPECT_EQ(out_, programFolder().string() + "\ninstalled movie\n");
  EXPECT_EQ(err_, "");
}

TEST_F(Launcher, AUserLibraryIsReadWithLinksToTheInstalledMovies) {
  // XDG_DATA_HOME when set, ~/.local/share otherwise.
  for (const fs::path& xdg : {tree_.path() / "data", fs::path()}) {
    const fs::path userFolder = (xdg.empty() ? home() / ".local/share" : xdg) / "versokalmin";
    fs::create_directories(userFolder / "Biblija");
    fs::create_symlink(tree_.path() / "gone/Stop.swf", userFolder / "Stop.swf");  // from an earlier install
    EXPECT_EQ(launch(xdg), 7);
    EXPECT_EQ(out_, userFolder.string() + "\ninstalled movie\n");
    EXPECT_EQ(err_, "");
    for (const char* movie : {"Stop.swf", "Versokalmin.swf"})
      EXPECT_EQ(fs::read_symlink(userFolder / movie), programFolder() / movie);
  }
}

}  // namespace
}  // namespace versokalmin::testing
