/*
 * Checks the small text file in a library's folder that names its versification: the text written
 * for a name must read back as that name, and anything else must give nullopt instead of a guess.
 * Each test puts a file, or something that is not a file, into a temporary folder and asks
 * libraryVersification for the name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "library/versification_file.h"
#include "temp_dir.h"

namespace biblija {
namespace {

namespace fs = std::filesystem;

TEST(VersificationFile, TheNameItsTextHoldsReadsBack) {
  const testing::TempDir dir;
  for (const char* name : {"KJV", "Synodal", "NRSVA", "Catholic2", "A_b"}) {
    dir.write(kVersificationFileName, versificationFileText(name));
    EXPECT_EQ(libraryVersification(dir.path()), name);
  }
  EXPECT_EQ(versificationFileText("KJV"), "KJV\n");
}

TEST(VersificationFile, OnlyOneNameAndALineEndAreTaken) {
  const struct {
    // A std::string, so that a case can hold a NUL: the length of 5 keeps the characters after it,
    // which a plain C string would lose.
    std::string text;
    std::optional<std::string> name;
  } cases[] = {
      {"Synodal", "Synodal"},   {"Synodal\r\n", "Synodal"}, {"", std::nullopt},
      {"\n", std::nullopt},     {"KJV\n\n", std::nullopt},  {" KJV\n", std::nullopt},
      {"KJV \n", std::nullopt}, {"KJV\r", std::nullopt},    {"KJV\nLXX\n", std::nullopt},
      {"K-JV\n", std::nullopt}, {"Синодальный\n", std::nullopt}, {std::string("KJV\0\n", 5), std::nullopt},
      {std::string(300, 'K'), std::nullopt},  // over the size cap
  };
  const testing::TempDir dir;
  for (const auto& c : cases) {
    dir.write(kVersificationFileName, c.text);
    EXPECT_EQ(libraryVersification(dir.path()), c.name) << c.text;
  }
}

TEST(VersificationFile, FoundInAnyCaseAndNeverOpenedWhenNoRegularFile) {
  {
    const testing::TempDir dir;
    EXPECT_EQ(libraryVersification(dir.path()), std::nullopt);  // a library from a text file
    EXPECT_EQ(libraryVersification(dir.path() / "missing"), std::nullopt);
    // Written in capitals, the file is found even where the file system tells upper and lower case
    // apart.
    dir.write("VERSIFIKACIJA.TXT", "Vulg\n");
    EXPECT_EQ(libraryVersification(dir.path()), "Vulg");
  }
  const testing::TempDir dir;
  const fs::path file = dir.path() / kVersificationFileName;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // opening it must not wait for a writer
  EXPECT_EQ(libraryVersification(dir.path()), std::nullopt);
  fs::remove(file);
  // A folder of that name is likewise no file to read, so the library counts as having no
  // versification.
  fs::create_directory(file);
  EXPECT_EQ(libraryVersification(dir.path()), std::nullopt);
}

}  // namespace
}  // namespace biblija
