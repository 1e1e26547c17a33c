/*
 * Calls writeLibrary on folders inside a temporary directory and checks what is on disk
 * afterwards. The tests call it directly when it should succeed, or through errorOf, which turns a
 * thrown error into its text, when it should refuse. expectLibrary then compares the written
 * folder with kContent, which the successful writes share. Several tests also list the parent
 * directory, so a working copy or backup left beside the target fails them as surely as wrong
 * content.
 */
#include "builder/library_writer.h"

#include <gtest/gtest.h>

#include "biblija_process.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::builder {
namespace {

using testing::entries;
using testing::fileBytes;
using testing::TempDir;

// 02_2MO has no file, so a writer that made folders only on the way to a file would miss it.
// sadrzaj.htm lies at the top, outside any book folder.
const LibraryContent kContent{{"01_1MO", "02_2MO"}, {{"01_1MO/011MO001.htm", "page"}, {"sadrzaj.htm", "contents"}}};

// The top level is compared as a whole list, so a file left from a replaced library fails here
// just as a missing one does.
void expectLibrary(const fs::path& folder) {
  EXPECT_EQ(entries(folder), (std::vector<std::string>{"01_1MO", "02_2MO", "sadrzaj.htm"}));
  EXPECT_EQ(fileBytes((folder / "01_1MO/011MO001.htm").string()), "page");
  EXPECT_EQ(fileBytes((folder / "sadrzaj.htm").string()), "contents");
  EXPECT_TRUE(fs::is_empty(folder / "02_2MO"));
}

// Returns an empty string when nothing was thrown. The callers search the result for a phrase with
// find, so a write that wrongly succeeds gives npos and fails the test.
std::string errorOf(const fs::path& target, const LibraryContent& content, bool replace) {
  try {
    writeLibrary(target, content, replace);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(LibraryWriter, WritesANewLibraryAndNothingBesideIt) {
  const TempDir dir;
  EXPECT_EQ(writeLibrary(dir.path() / "Biblija", kContent, false), std::nullopt);
  expectLibrary(dir.path() / "Biblija");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Biblija"});
  // Other users must be able to read the finished folder, which a folder made for its owner alone
  // would not allow.
  EXPECT_EQ(fs::status(dir.path() / "Biblija").permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST(LibraryWriter, TakesAFolderNameWithATrailingSeparator) {
  const TempDir dir;
  // A path ending in a separator has an empty file name, and its parent_path is the folder itself.
  // A sibling name derived from it without care would land inside the target.
  writeLibrary((dir.path() / "Biblija").string() + "/", kContent, false);
  expectLibrary(dir.path() / "Biblija");
}

TEST(LibraryWriter, LeavesAnExistingFolderAloneWithoutReplace) {
  const TempDir dir;
  dir.write("Biblija/sadrzaj.htm", "old");
  EXPECT_NE(errorOf(dir.path() / "Biblija", kContent, false).find("already exists"), std::string::npos);
  EXPECT_EQ(entries(dir.path() / "Biblija"), std::vector<std::string>{"sadrzaj.htm"});
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Biblija"});
}

TEST(LibraryWriter, ReplacesALibraryOrAnEmptyFolder) {
  const TempDir dir;
  dir.write("Biblija/SADRZAJ.HTM", "old");
  dir.write("Biblija/01_1MO/011MO001.htm", "old page");
  dir.write("Biblija/Versifikacija.txt", "Synodal\n");  // the library's own, in any letter case
  EXPECT_EQ(writeLibrary(dir.path() / "Biblija", kContent, true), std::nullopt);
  expectLibrary(dir.path() / "Biblija");
  // An empty folder has nothing to lose, so it may be replaced although it holds no contents page.
  fs::create_directory(dir.path() / "Empty");
  writeLibrary(dir.path() / "Empty", kContent, true);
  expectLibrary(dir.path() / "Empty");
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "Empty"}));
}

TEST(LibraryWriter, ALinkThatIsReplacedLeavesWhereItLedAsItWas) {
  const TempDir dir;
  dir.write("shared/Biblija/sadrzaj.htm", "shared library");
  fs::create_directory(dir.path() / "user");
  fs::create_directory_symlink(dir.path() / "shared/Biblija", dir.path() / "user/Biblija");
  // The link itself gives way to a real folder. Writing through it would change the shared
  // library, which the last two checks rule out.
  EXPECT_EQ(writeLibrary(dir.path() / "user/Biblija", kContent, true, FinalLink::Replace), std::nullopt);
  EXPECT_FALSE(fs::is_symlink(dir.path() / "user/Biblija"));
  expectLibrary(dir.path() / "user/Biblija");
  EXPECT_EQ(entries(dir.path() / "user"), std::vector<std::string>{"Biblija"});
  EXPECT_EQ(entries(dir.path() / "shared/Biblija"), std::vector<std::string>{"sadrzaj.htm"});
  EXPECT_EQ(fileBytes((dir.path() / "shared/Biblija/sadrzaj.htm").string()), "shared library");
}

TEST(LibraryWriter, NeverReplacesAFolderThatIsNoLibrary) {
  const TempDir dir;
  dir.write("Documents/letter.txt", "keep me");
  // The target may also be a plain file, and that too is refused even with replace set.
  dir.write("notes.txt", "keep me too");
  EXPECT_NE(errorOf(dir.path() / "Documents", kContent, true).find("neither an empty folder nor a library"),
            std::string::npos);
  EXPECT_NE(errorOf(dir.path() / "notes.txt", kContent, true).find("neither"), std::string::npos);
  EXPECT_EQ(fileBytes((dir.path() / "Documents/letter.txt").string()), "keep me");
  EXPECT_EQ(fileBytes((dir.path() / "notes.txt").string()), "keep me too");
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Documents", "notes.txt"}));
}

TEST(LibraryWriter, FailureNamesThePathAndLeavesNothingBehind) {
  const TempDir dir;
  const fs::path missingParent = dir.path() / "no" / "Biblija";
  EXPECT_EQ(errorOf(missingParent, kContent, false),
            "Cannot create library \"" + missingParent.string() + "\": No such file or directory");

  dir.write("Biblija/sadrzaj.htm", "old");
  // The second file lies in 02_2MO, which is not among the folders, so it cannot be created. The
  // first page is valid, so the content is only partly writable.
  const LibraryContent broken{{"01_1MO"}, {{"01_1MO/011MO001.htm", "page"}, {"02_2MO/022MO001.htm", "page"}}};
  EXPECT_NE(errorOf(dir.path() / "Biblija", broken, true).find("Cannot create file"), std::string::npos);
  EXPECT_NE(errorOf(dir.path() / "New", broken, false).find("02_2MO/022MO001.htm\": No such file"), std::string::npos);
  // The old library is still there and no "New" has appeared: a failed write undoes its own work
  // whether or not it was replacing something.
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Biblija"});
  EXPECT_EQ(fileBytes((dir.path() / "Biblija/sadrzaj.htm").string()), "old");
}

}  // namespace
}  // namespace biblija::builder
