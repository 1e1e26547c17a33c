/*
 * Checks how page names and paths are built from a book's row and chapter, how the chapter is read
 * back from a name, and where the library folder is looked for.
 */
#include <gtest/gtest.h>

#include "library/library_paths.h"
#include "temp_dir.h"

namespace biblija {
namespace {

TEST(LibraryPaths, PageNamesAndPaths) {
  EXPECT_EQ(pageName(0, 1), "011MO001.htm");
  EXPECT_EQ(pageName(18, 119), "19PSA119.htm");
  EXPECT_EQ(pageName(18, 100), "19PSA100.htm");
  EXPECT_EQ(pageName(65, 22), "66OTK022.htm");
  EXPECT_EQ(pageName(7, 5), "08RUT005.htm");  // the chapter count is not checked
  EXPECT_EQ(pagePath(0, "012"), "Biblija/01_1MO/011MO012");
  EXPECT_EQ(threeCharacterChapter("9"), "009");
  EXPECT_EQ(threeCharacterChapter("12"), "012");
  EXPECT_EQ(threeCharacterChapter("150"), "150");
}

TEST(LibraryPaths, ChapterOfPageName) {
  // Positions count from the end: the last four characters are dropped and up to three before them
  // are the field. "whatever042.HTML" loses "HTML" and gives "42.", which is no number of three
  // digits and so no chapter.
  const struct {
    const char* name;
    std::optional<int> chapter;
    const char* field;
  } cases[] = {
      {"011MO001.htm", 1, "001"}, {"19PSA150.htm", 150, "150"}, {"19PSA100.htm", 100, "100"},
      {"whatever042.HTML", std::nullopt, "42."}, {"011MO0a1.htm", std::nullopt, "0a1"},
      {"12.htm", std::nullopt, "12"}, {"x.htm", std::nullopt, "x"}, {"abc", std::nullopt, ""},
      {"007.txt", 7, "007"},  // only the positions count, not the extension
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chapterOfPageName(c.name), c.chapter) << c.name;
    EXPECT_EQ(chapterField(c.name), c.field) << c.name;
  }
}

TEST(LibraryFolder, FoundInAnyCase) {
  testing::TempDir dir;
  // With no such folder on disk the standard spelling is returned, not an error.
  EXPECT_EQ(libraryFolderIn(dir.path()), dir.path() / "Biblija");
  dir.write("BIBLIJA/sadrzaj.htm", "");
  EXPECT_EQ(libraryFolderIn(dir.path()), dir.path() / "BIBLIJA");
}

}  // namespace
}  // namespace biblija
