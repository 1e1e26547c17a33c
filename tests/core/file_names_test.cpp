#include <gtest/gtest.h>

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
  EXPECT_EQ(resolveIgnoringCase(dir.path() / "BIBLIJA/missing/X.htm"), dir.path() / "biblija/missing/X.htm");
}

TEST(FileNames, BookFolderListsVisibleRegularFilesByNameIgnoringCase) {
  TempDir dir;
  for (const char* name : {"b.htm", "A.htm", "c.TXT", ".hidden", "a2.htm"}) dir.write(name, "");
  fs::create_directory(dir.path() / "folder.htm");
  std::vector<std::string> names;
  for (const fs::path& file : listPageFiles(dir.path())) names.push_back(file.filename());
  EXPECT_EQ(names, (std::vector<std::string>{"A.htm", "a2.htm", "b.htm", "c.TXT"}));
}

TEST(FileNames, BrokenLinksAndOtherEntriesThatAreNoFilesAreSkipped) {
  // Each entry that is no regular file is skipped however the folder lists
  // it, also when it is the last one read (only broken links in a folder).
  const std::vector<std::vector<std::string>> folders{{"gone.htm"}, {"gone.htm", "01.htm", "also-gone.htm"}};
  for (const auto& links : folders) {
    TempDir dir;
    dir.write("01.htm", "page");
    for (const std::string& link : links)
      if (link != "01.htm") fs::create_symlink(dir.path() / ("missing-" + link), dir.path() / link);
    fs::create_directory_symlink("/", dir.path() / "root-link.htm");
    std::vector<std::string> names;
    for (const fs::path& file : listPageFiles(dir.path())) names.push_back(file.filename());
    EXPECT_EQ(names, std::vector<std::string>{"01.htm"}) << links.size();
  }
  TempDir onlyLinks;
  fs::create_symlink(onlyLinks.path() / "missing", onlyLinks.path() / "a.htm");
  fs::create_symlink(onlyLinks.path() / "missing", onlyLinks.path() / "b.htm");
  EXPECT_TRUE(listPageFiles(onlyLinks.path()).empty());
}

TEST(FileNames, MissingFolderIsAnErrorNamingIt) {
  TempDir dir;
  try {
    listPageFiles(dir.path() / "01_1MO");
    FAIL() << "no error";
  } catch (const LibraryError& error) {
    EXPECT_NE(std::string(error.what()).find((dir.path() / "01_1MO").string()), std::string::npos);
  }
}

}  // namespace
}  // namespace biblija
