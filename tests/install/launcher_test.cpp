// The launcher bin/versokalmin on an installed tree of its own: the program
// always runs in the user's own folder, which library it reads there, and
// that nothing is written into the installed tree.
#include <gtest/gtest.h>

#include <set>

#include "shell.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace versokalmin::testing {
namespace {

using biblija::testing::TempDir;

constexpr const char* kHint = "versokalmin: no Bible library yet; the program will offer to get one.\n";

// An installed tree whose program tells where it runs, what its working
// directory's information movie holds and whose library it reads, and
// exits with 7.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "bin");
    fs::copy_file(LAUNCHER, root() / "bin/versokalmin");
    tree_.write("usr/lib/versokalmin/versokalmin",
                "#!/bin/sh\npwd\ncat Versokalmin.swf\ncat Biblija/owner 2>/dev/null\nexit 7\n");
    for (const char* program : {"bin/versokalmin", "lib/versokalmin/versokalmin"})
      fs::permissions(root() / program, fs::perms::owner_exec, fs::perm_options::add);
    tree_.write("usr/share/versokalmin/Versokalmin.swf", "installed movie\n");
    tree_.write("usr/share/versokalmin/Stop.swf", "idle movie\n");
    installedBefore_ = installedFiles();
  }
  void TearDown() override { EXPECT_EQ(installedFiles(), installedBefore_) << "the installed tree changed"; }

  fs::path root() const { return tree_.path() / "usr"; }
  fs::path programFolder() const { return root() / "share/versokalmin"; }
  fs::path home() const { return tree_.path() / "home"; }
  fs::path xdg() const { return tree_.path() / "data"; }
  fs::path userFolder() const { return xdg() / "versokalmin"; }

  // A library built by an administrator in the installed program folder.
  void installLibrary() {
    tree_.write("usr/share/versokalmin/Biblija/owner", "administrator\n");
    installedBefore_ = installedFiles();
  }

  std::set<std::string> installedFiles() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root()))
      files.insert(fs::relative(entry.path(), root()).string());
    return files;
  }

  // Runs the launcher from workingFolder with HOME set and XDG_DATA_HOME as
  // given (unset when empty); returns its exit status, output in out_ and err_.
  int launch(const fs::path& xdgDataHome, const fs::path& launcher = {}, const fs::path& workingFolder = "/") {
    const fs::path out = tree_.path() / "out";
    const fs::path err = tree_.path() / "err";
    const std::string xdg = xdgDataHome.empty() ? "" : "XDG_DATA_HOME='" + xdgDataHome.string() + "' ";
    const int status =
        runShell("cd '" + workingFolder.string() + "' && umask 022 && env -u XDG_DATA_HOME HOME='" + home().string() + "' " + xdg + "'" +
                 (launcher.empty() ? root() / "bin/versokalmin" : launcher).string() + "' > '" + out.string() +
                 "' 2> '" + err.string() + "'");
    out_ = readAll(out);
    err_ = readAll(err);
    return status;
  }

  void expectMovieLinks(const fs::path& folder) const {
    for (const char* movie : {"Stop.swf", "Versokalmin.swf"})
      EXPECT_EQ(fs::read_symlink(folder / movie), programFolder() / movie) << movie;
  }

  TempDir tree_;
  std::set<std::string> installedBefore_;
  std::string out_;
  std::string err_;
};

TEST_F(Launcher, WithoutALibraryRunsInAPrivateUserFolderAndSaysTheProgramWillOfferOne) {
  // XDG_DATA_HOME when set, ~/.local/share otherwise.
  for (const fs::path& xdgDataHome : {xdg(), fs::path()}) {
    const fs::path folder = (xdgDataHome.empty() ? home() / ".local/share" : xdgDataHome) / "versokalmin";
    EXPECT_EQ(launch(xdgDataHome), 7);
    EXPECT_EQ(out_, folder.string() + "\ninstalled movie\n");
    EXPECT_EQ(err_, kHint);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    expectMovieLinks(folder);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Biblija")));
  }
}

TEST_F(Launcher, ARelativeXdgDataHomeIsIgnored) {
  // Started in the tree, "data" would name the folder xdg() stands for.
  EXPECT_EQ(launch("data", {}, tree_.path()), 7);
  const fs::path folder = home() / ".local/share/versokalmin";
  EXPECT_EQ(out_, folder.string() + "\ninstalled movie\n");
  expectMovieLinks(folder);
  EXPECT_FALSE(fs::exists(xdg()));
}

TEST_F(Launcher, TheAdministratorsLibraryIsReadThroughALinkInTheUserFolder) {
  installLibrary();
  // A link to the launcher works as well.
  fs::create_directories(tree_.path() / "links");
  fs::create_symlink(root() / "bin/versokalmin", tree_.path() / "links/versokalmin");
  EXPECT_EQ(launch(xdg(), tree_.path() / "links/versokalmin"), 7);
  EXPECT_EQ(out_, userFolder().string() + "\ninstalled movie\nadministrator\n");
  EXPECT_EQ(err_, "");
  EXPECT_EQ(fs::read_symlink(userFolder() / "Biblija"), programFolder() / "Biblija");
  expectMovieLinks(userFolder());

  // The next start keeps the link.
  EXPECT_EQ(launch(xdg()), 7);
  EXPECT_EQ(out_, userFolder().string() + "\ninstalled movie\nadministrator\n");
  EXPECT_EQ(fs::read_symlink(userFolder() / "Biblija"), programFolder() / "Biblija");
}

TEST_F(Launcher, ALinkToALibraryThatIsGoneIsRenewedOrRemoved) {
  fs::create_directories(userFolder());
  fs::create_symlink(tree_.path() / "old/share/versokalmin/Biblija", userFolder() / "Biblija");
  EXPECT_EQ(launch(xdg()), 7);
  EXPECT_EQ(err_, kHint);
  EXPECT_FALSE(fs::exists(fs::symlink_status(userFolder() / "Biblija")));

  fs::create_symlink(tree_.path() / "old/share/versokalmin/Biblija", userFolder() / "Biblija");
  installLibrary();
  EXPECT_EQ(launch(xdg()), 7);
  EXPECT_EQ(out_, userFolder().string() + "\ninstalled movie\nadministrator\n");
  EXPECT_EQ(fs::read_symlink(userFolder() / "Biblija"), programFolder() / "Biblija");
}

TEST_F(Launcher, AUserLibraryIsReadBeforeTheAdministratorsWithLinksToTheInstalledMovies) {
  installLibrary();
  tree_.write("data/versokalmin/Biblija/owner", "user\n");
  fs::permissions(userFolder(), fs::perms::all);  // made by hand, open to all
  fs::create_symlink(tree_.path() / "gone/Stop.swf", userFolder() / "Stop.swf");  // from an earlier install
  EXPECT_EQ(launch(xdg()), 7);
  EXPECT_EQ(out_, userFolder().string() + "\ninstalled movie\nuser\n");
  EXPECT_EQ(err_, "");
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(userFolder() / "Biblija")));
  EXPECT_EQ(fs::status(userFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
  expectMovieLinks(userFolder());
}

}  // namespace
}  // namespace versokalmin::testing
