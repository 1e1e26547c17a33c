/*
 * Checks how paths are matched to the disk without regard to letter case, and how a book folder is
 * divided into pages and skipped entries. Each test builds its own temporary folder with real
 * files, links, FIFOs or devices, because the result depends on what the file system reports for
 * an entry. Skipped entries carry a reason, while a missing folder is a LibraryError.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "library/file_names.h"
#include "library/library_error.h"
#include "temp_dir.h"

namespace biblija {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(FileNames, FoundInAnyLetterCase) {
  TempDir dir;
  dir.write("biblija/01_1mo/011mo001.htm", "x");
  EXPECT_EQ(findIgnoringCase(dir.path(), "Biblija"), dir.path() / "biblija");
  EXPECT_EQ(findIgnoringCase(dir.path(), "Nothing"), std::nullopt);
  EXPECT_EQ(resolveIgnoringCase(dir.path() / "Biblija/01_1MO/011MO001.htm"),
            dir.path() / "biblija/01_1mo/011mo001.htm");
  // Resolving corrects the parts that exist and keeps the rest as it was asked for: BIBLIJA
  // becomes biblija, but missing/X.htm stays as written.
  EXPECT_EQ(resolveIgnoringCase(dir.path() / "BIBLIJA/missing/X.htm"), dir.path() / "biblija/missing/X.htm");
}

TEST(FileNames, ALinkOnTheWayIsFollowedWhenItIsFound) {
  // A page of "Biblija" is read from the library the link led to then, not
  // through the link again.
  TempDir dir;
  dir.write("Police/1/01_1MO/011MO001.htm", "x");
  // The target is relative, so it counts from the folder holding the link, not from the working
  // directory.
  fs::create_directory_symlink("Police/1", dir.path() / "Biblija");
  EXPECT_EQ(resolveIgnoringCase(dir.path() / "biblija/01_1mo/011MO001.htm"),
            dir.path() / "Police/1/01_1MO/011MO001.htm");
  // The link is replaced by its target even when the parts after it do not exist.
  EXPECT_EQ(resolveIgnoringCase(dir.path() / "Biblija/missing/X.htm"), dir.path() / "Police/1/missing/X.htm");
}

TEST(FileNames, BookFolderListsVisibleRegularFilesByNameIgnoringCase) {
  TempDir dir;
  for (const char* name : {"b.htm", "A.htm", "c.TXT", ".hidden", "a2.htm"}) dir.write(name, "");
  fs::create_directory(dir.path() / "folder.htm");
  std::vector<std::string> names;
  for (const fs::path& file : listPageFiles(dir.path()).pages) names.push_back(file.filename());
  // With case ignored, "a.htm" comes before "a2.htm" because the full stop sorts before the digit.
  // The extension does not matter, so c.TXT is listed.
  EXPECT_EQ(names, (std::vector<std::string>{"A.htm", "a2.htm", "b.htm", "c.TXT"}));
}

TEST(FileNames, BrokenLinksAndOtherEntriesThatAreNoFilesAreSkipped) {
  // Each entry that is no regular file is skipped however the folder lists
  // it, also when it is the last one read (only broken links in a folder).
  const std::vector<std::vector<std::string>> folders{{"gone.htm"}, {"gone.htm", "01.htm", "also-gone.htm"}};
  for (const auto& links : folders) {
    TempDir dir;
    dir.write("01.htm", "page");
    // The name 01.htm in the list is not made into a link, as the page written above already has
    // it and create_symlink would throw.
    for (const std::string& link : links)
      if (link != "01.htm") fs::create_symlink(dir.path() / ("missing-" + link), dir.path() / link);
    fs::create_directory_symlink("/", dir.path() / "root-link.htm");
    std::vector<std::string> names;
    for (const fs::path& file : listPageFiles(dir.path()).pages) names.push_back(file.filename());
    EXPECT_EQ(names, std::vector<std::string>{"01.htm"}) << links.size();
  }
  TempDir onlyLinks;
  fs::create_symlink(onlyLinks.path() / "missing", onlyLinks.path() / "a.htm");
  fs::create_symlink(onlyLinks.path() / "missing", onlyLinks.path() / "b.htm");
  // A folder that exists but holds no page gives an empty list and no error; its two broken links
  // are still reported as skipped.
  EXPECT_TRUE(listPageFiles(onlyLinks.path()).pages.empty());
  EXPECT_EQ(listPageFiles(onlyLinks.path()).skipped.size(), 2u);
}

TEST(FileNames, EachEntryThatIsNoFileIsListedWithWhatItIs) {
  TempDir dir;
  dir.write("01.htm", "page");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.htm").c_str(), 0600), 0);
  fs::create_directory(dir.path() / "folder.htm");
  // This link names itself, so following it ends in a loop and not in a missing target, and it
  // gets a reason of its own.
  fs::create_symlink("loop.htm", dir.path() / "loop.htm");
  fs::create_symlink("missing", dir.path() / "gone.htm");
  fs::create_symlink("folder.htm", dir.path() / "to-folder.htm");
  // A device of the range kept for local use: never opened, so it needs no driver.
  const bool device = ::mknod((dir.path() / "device.htm").c_str(), S_IFCHR | 0600, makedev(240, 0)) == 0;
  const PageListing listing = listPageFiles(dir.path());
  ASSERT_EQ(listing.pages, std::vector<fs::path>{dir.path() / "01.htm"});
  std::vector<std::string> skipped;
  for (const SkippedEntry& entry : listing.skipped)
    skipped.push_back(entry.path.filename().string() + ": " + entry.reason);
  std::vector<std::string> expected{"fifo.htm: a FIFO, not a chapter page", "folder.htm: a folder, not a chapter page",
                                    "gone.htm: a link to nothing", "loop.htm: a loop of links",
                                    "to-folder.htm: a folder, not a chapter page"};
  // Making a device node usually needs privileges, so the entry is expected only when mknod
  // succeeded. It goes to the front because the skipped entries come sorted by name and "device"
  // precedes "fifo".
  if (device) expected.insert(expected.begin(), "device.htm: a device, not a chapter page");
  EXPECT_EQ(skipped, expected);
}

TEST(FileNames, MissingFolderIsAnErrorNamingIt) {
  TempDir dir;
  try {
    listPageFiles(dir.path() / "01_1MO");
    // FAIL records the failure and returns without throwing, so the catch below cannot swallow it.
    FAIL() << "no error";
  } catch (const LibraryError& error) {
    EXPECT_NE(std::string(error.what()).find((dir.path() / "01_1MO").string()), std::string::npos);
  }
}

}  // namespace
}  // namespace biblija
