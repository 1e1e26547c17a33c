// A reinstall killed at each of its renames into the user's SWORD folder, as
// kill -9 or a crash would stop it, or one that could not put the old version
// back, and the next run of biblija, even one that only lists a repository:
// the folder holds the old version whole or the new one whole, SWORD lists
// it, and no work folder is left, unless the user's files are in it and
// cannot go back, which that run then says.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "biblija_process.h"
#include "fixture_repository.h"
#include "sword/sword_install.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

using Tree = std::map<std::string, std::string>;

// SrTest installed from the repository in a version older than the
// repository's: its .conf and its folder differ.
class InterruptedReinstall : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProcessResult installed = runBiblija({"sword-install", "SrTest", "--repository", location()});
    ASSERT_EQ(installed.status, 0) << installed.err;
    newVersion = treeOf(repository.user());
    std::ofstream(conf(), std::ios::app) << "Version=0.9\n";
    std::ofstream(repository.user() / "modules/texts/rawtext/SrTest/older") << "x";
    oldVersion = treeOf(repository.user());
  }

  std::string location() const { return repository.folder().string(); }
  fs::path conf() const { return repository.user() / "mods.d" / "SrTest.conf"; }

  // The wait status of a reinstall run in a child process with `rename`
  // making its moves into the library.
  int reinstallInChild(const sword::RenameFile& rename) const {
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        sword::installSwordModule(location(), "SrTest", {}, rename);
      } catch (const sword::SwordError&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  // Whether a reinstall was killed at its rename `number`, before it or right after it.
  bool killedReinstall(int number, bool afterIt) const {
    const int status = reinstallInChild([number, afterIt, renames = 0](const char* from, const char* to) mutable {
      if (++renames == number && !afterIt) ::raise(SIGKILL);
      const int renamed = std::rename(from, to);
      if (renames == number) ::raise(SIGKILL);
      return renamed;
    });
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  ProcessResult nextRun() const { return runBiblija({"sword-install", "--list", "--repository", location()}); }

  FixtureRepository repository;
  Tree newVersion;
  Tree oldVersion;
};

// Makes the folder hold the folders and files of `tree` and nothing else.
void plant(const fs::path& folder, const Tree& tree) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [name, shown] : tree)  // a folder comes before what it holds
    if (shown == "/")
      fs::create_directory(folder / name);
    else
      std::ofstream(folder / name, std::ios::binary) << shown;
}

TEST_F(InterruptedReinstall, TheNextRunLeavesTheOldVersionOrTheNewOneWholeAndListed) {
  // The renames: the old .conf aside, the old folder aside, the new folder in, the new .conf in.
  for (int number = 1; number <= 4; ++number)
    for (const bool afterIt : {false, true}) {
      SCOPED_TRACE("killed " + std::string(afterIt ? "after" : "before") + " rename " + std::to_string(number));
      plant(repository.user(), oldVersion);
      ASSERT_TRUE(killedReinstall(number, afterIt));
      const ProcessResult next = nextRun();
      EXPECT_EQ(next.status, 0) << next.err;
      // Only a reinstall that made every move leaves the new version.
      EXPECT_EQ(treeOf(repository.user()), number == 4 && afterIt ? newVersion : oldVersion);
      const ProcessResult listed = runBiblija({"build", "--list-sword"});
      EXPECT_TRUE(contains(listed.out, "SrTest")) << listed.out << listed.err;
    }
}

TEST_F(InterruptedReinstall, ARunThatCannotPutTheOldVersionBackKeepsItAndSaysSo) {
  ASSERT_TRUE(killedReinstall(2, false));  // the old .conf is aside
  // Something took the place of the .conf meanwhile, which the .conf cannot replace.
  fs::create_directories(conf() / "taken");
  const ProcessResult stuck = nextRun();
  EXPECT_EQ(stuck.status, 1);
  EXPECT_TRUE(contains(stuck.err, "can be neither finished nor undone")) << stuck.err;
  const std::vector<std::string> kept = repository.userFolderLeftovers();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(contains(stuck.err, kept[0])) << stuck.err;
  const Tree work = treeOf(repository.user() / kept[0]);
  EXPECT_TRUE(std::any_of(work.begin(), work.end(), [&](const auto& entry) {
    return entry.second == oldVersion.at("mods.d/SrTest.conf");
  }));

  fs::remove_all(conf());
  const ProcessResult next = nextRun();
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(treeOf(repository.user()), oldVersion);
}

TEST_F(InterruptedReinstall, AReinstallThatCannotPutBackLeavesItToTheNextRun) {
  // The new folder cannot move in, and the old one cannot move back.
  const int status = reinstallInChild([renames = 0](const char* from, const char* to) mutable {
    if (++renames == 3 || renames == 4) {
      errno = EIO;
      return -1;
    }
    return std::rename(from, to);
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(repository.userFolderLeftovers().size(), 1u);

  const ProcessResult next = nextRun();
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(treeOf(repository.user()), oldVersion);
}

}  // namespace
}  // namespace biblija::testing
