// biblija sword-install run as a process against SWORD repositories that the
// tests lay out themselves, served from a local folder and over HTTP from
// 127.0.0.1: the list, the install into the user's SWORD folder, also where
// its modules lie on another file system, and the build from it, and the
// errors that must leave nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "biblija_process.h"
#include "fixture_repository.h"
#include "library/cp1251.h"
#include "local_http_server.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// A description from a repository is shown, never obeyed by the terminal.
constexpr const char* kSerbianFirst =
    "SrTest    sr  Свето писмо (проба)\n"
    "DeTest    de  Eine Testbibel\n"
    "WebTest   en  An English test Bible\n"
    "EvilTest  xx  Clears \\x1B[2J the terminal\n";

// The folder and the server show the same repository, so the same text is expected three times.
// The third address ends in a slash, which must not get into the paths asked for. The repository
// also holds Notes, which is no Bible; since the whole output is compared, a line for it would
// fail the test.
TEST(SwordInstall, ListsTheBiblesOfAFolderOrAnHttpRepositorySerbianFirst) {
  const FixtureRepository repository;
  const LocalHttpServer server(repository.folder());
  for (const std::string& location : {repository.folder().string(), server.address(), server.address() + "/"}) {
    SCOPED_TRACE(location);
    const ProcessResult result = runBiblija({"sword-install", "--list", "--repository", location});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kSerbianFirst);
  }
}

// Both passes use one user folder, so the second pass, from the local folder, installs over what
// the first one left from the server. The empty leftovers thus cover a first install and a
// reinstall.
TEST(SwordInstall, InstallsIntoTheUserFolderAndTheBuildReadsIt) {
  const FixtureRepository repository;
  const LocalHttpServer server(repository.folder());
  for (const std::string& location : {server.address(), repository.folder().string()}) {
    SCOPED_TRACE(location);
    const ProcessResult result = runBiblija({"sword-install", "SrTest", "--repository", location});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(contains(result.out, "Installed SrTest into \"" + repository.user().string() + "\"")) << result.out;
    EXPECT_TRUE(fs::is_regular_file(repository.user() / "mods.d" / "SrTest.conf"));
    EXPECT_TRUE(repository.userFolderLeftovers().empty());

    // Made anew in each pass and removed at its end, so the page read below cannot come from the
    // build before.
    const TempDir built;
    const ProcessResult build =
        runBiblija({"build", "--from-sword", "SrTest", "--output", (built.path() / "Biblija").string()});
    ASSERT_EQ(build.status, 0) << build.err;
    // The page is searched as raw bytes in code page 1251, so the expected verse, UTF-8 in this
    // source, is converted first.
    EXPECT_TRUE(contains(fileBytes((built.path() / "Biblija" / "43_JVN" / "43JVN003.htm").string()),
                         *utf8ToCp1251("Јер Бог тако.")));
  }
}

TEST(SwordInstall, FailuresSayWhyAndInstallNothing) {
  const FixtureRepository repository;
  const LocalHttpServer server(repository.folder());
  // This folder exists, so its case fails for what the folder lacks and not for a missing path.
  const TempDir notARepository;
  // Nor do they leave the user's SWORD folder made when there was none.
  fs::remove(repository.user());
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The arguments leave out the command name, which the loop puts in front. Each message is a part
  // of the error output, enough to tell which check stopped the run.
  const Case cases[] = {
      {{"SrTest", "--repository", "http://127.0.0.1:1"}, "cannot reach 'http://127.0.0.1:1/mods.d.tar.gz'"},
      {{"--list", "--repository", server.address() + "/missing"}, "the server answered 404"},
      {{"NoSuch", "--repository", server.address()}, "has no module named 'NoSuch'"},
      {{"Notes", "--repository", repository.folder().string()}, "'Notes' is not a Bible"},
      {{"SrTest", "--repository", notARepository.path().string()}, "nor a folder holding a SWORD repository"},
      {{"SrTest", "--repository", "gopher://example.org/sword"}, "only http://, https:// and ftp://"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"sword-install"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Every case has three arguments, so with the command in front args[1] and args[3] exist: for
    // the third case they are NoSuch and the server's address. A case with fewer would read past
    // the end.
    SCOPED_TRACE(args[1] + " " + args[3]);
    const ProcessResult result = runBiblija(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, c.message)) << result.err;
    // Checked after each case, so a folder that is wrongly made is reported under the first case
    // that made it.
    EXPECT_FALSE(fs::exists(repository.user()));
  }
}

// A folder for scratch files on another file system than `here`: /dev/shm or
// /tmp when either is one, else none.
fs::path otherFileSystemThan(const fs::path& here) {
  struct stat ours {};
  // An empty path stands for no such folder, also when `here` itself cannot be examined; the test
  // that asks then skips.
  if (::stat(here.c_str(), &ours) != 0) return {};
  for (const char* candidate : {"/dev/shm", "/tmp"}) {
    struct stat theirs {};
    // Different device numbers mean different file systems. With `here` on /dev/shm, for example,
    // the first candidate has the same number and /tmp is tried next.
    if (::stat(candidate, &theirs) == 0 && theirs.st_dev != ours.st_dev && ::access(candidate, W_OK) == 0)
      return candidate;
  }
  return {};
}

// A rename cannot cross file systems, so files made ready beside mods.d could not simply be moved
// into this modules folder. The link puts the modules on the other file system while mods.d stays
// in the user's folder.
TEST(SwordInstall, InstallsIntoModulesOnAnotherFileSystem) {
  const FixtureRepository repository;
  const fs::path other = otherFileSystemThan(repository.sandbox());
  if (other.empty())
    GTEST_SKIP() << "neither /dev/shm nor /tmp lies on another file system than " << repository.sandbox();
  const TempDir modules(other);
  fs::create_directory_symlink(modules.path(), repository.user() / "modules");
  // The module's folder and nothing else, on the other file system.
  std::map<std::string, std::string> moduleFolder{{"texts", "/"}, {"texts/rawtext", "/"}};
  // The names in the tree are relative to rawtext, so the prefix is put back: SrTest becomes
  // texts/rawtext/SrTest. The two folders above it are entered by hand, as this tree does not
  // reach up to them.
  for (const auto& [name, shown] : treeOf(repository.folder() / "modules/texts/rawtext"))
    if (name.starts_with("SrTest")) moduleFolder["texts/rawtext/" + name] = shown;

  // The exact tree after the second run also shows that the version set aside is gone from the
  // other file system; the leftovers checked below are those of the user's folder.
  for (const char* run : {"the first install", "a second, which sets the first aside"}) {
    SCOPED_TRACE(run);
    const ProcessResult result = runBiblija({"sword-install", "SrTest", "--repository", repository.folder().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(treeOf(modules.path()), moduleFolder);
    EXPECT_EQ(repository.userFolderLeftovers(), std::vector<std::string>{});
    const ProcessResult listed = runBiblija({"build", "--list-sword"});
    EXPECT_TRUE(contains(listed.out, "SrTest")) << listed.out << listed.err;
  }
}

TEST(SwordInstall, AModuleWhoseDataPathLeavesTheLibraryIsRefused) {
  const FixtureRepository repository;
  const fs::path conf = repository.folder() / "mods.d" / "SrTest.conf";
  std::string text = fileBytes(conf.string());
  // The 18 characters are "DataPath=./modules", and what follows them on the line stays. The first
  // ".." leads back to the library's root and the second one out of it. Were the text not found,
  // replace would throw, so the test cannot pass on an unchanged file.
  text.replace(text.find("DataPath=./modules"), 18, "DataPath=./modules/../../outside");
  std::ofstream(conf, std::ios::binary | std::ios::trunc) << text;
  repository.pack();
  const ProcessResult result = runBiblija({"sword-install", "SrTest", "--repository", repository.folder().string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "unusable DataPath")) << result.err;
  // The folder itself may stay, but neither a .conf nor a work folder may be in it.
  EXPECT_EQ(entries(repository.user()), std::vector<std::string>{});
}

// Status 2 marks a command line that is not understood, unlike the 1 of an install that failed.
// The cases are no module, a module beside --list, two modules, an option without its value and an
// unknown option.
TEST(SwordInstall, UsageErrors) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"sword-install"}, {"sword-install", "--list", "SrTest"}, {"sword-install", "A", "B"},
           {"sword-install", "--repository"}, {"sword-install", "--verbose", "SrTest"}}) {
    const ProcessResult result = runBiblija(args);
    EXPECT_EQ(result.status, 2) << args.size();
    EXPECT_TRUE(contains(result.err, "Usage: biblija sword-install")) << result.err;
  }
}

}  // namespace
}  // namespace biblija::testing
