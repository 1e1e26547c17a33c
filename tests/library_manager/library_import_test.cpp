// Building the library for the manager: from a text file and from a SWORD
// module, what it reports, and that a stop or a failure leaves the old
// library as it was.
#include "library_manager/library_import.h"

#include <gtest/gtest.h>

#include "builder/shelf.h"
#include "library/cp1251.h"
#include "library/versification_file.h"
#include "old_library.h"
#include "sword_fixture_library.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

class LibraryImport : public ::testing::Test {
 protected:
  fs::path library() const { return folder.path() / "Biblija"; }
  ImportSource textFile(std::string_view tsv, const char* name = "bible.tsv") const {
    return {ImportSource::Kind::TextFile, folder.write(name, tsv).string()};
  }

  TempDir folder;
};

TEST_F(LibraryImport, BuildsFromATextFileAndReportsWhatItLacks) {
  writeOldLibrary(folder);
  std::vector<int> told;
  const ImportReport report =
      importLibrary(textFile("1\t1\t1\tУ почетку.\n1\t3\t1\tТрећа глава.\n"), library(), [&](int booksRead) {
        told.push_back(booksRead);
        return true;
      });
  EXPECT_EQ(told, (std::vector<int>{0, kBookCount}));
  EXPECT_EQ(report.size.books, 1);
  EXPECT_EQ(report.size.chapters, 2);
  EXPECT_EQ(report.size.verses, 2);
  ASSERT_EQ(report.missingParts.size(), 66u);
  EXPECT_EQ(report.missingParts[0].row, 0);
  EXPECT_EQ(report.missingParts[0].missing.front(), 2);
  EXPECT_TRUE(report.missingParts[1].noVerses);
  EXPECT_NE(fileText(library() / "01_1MO/011MO001.htm").find(*utf8ToCp1251("У почетку.")), std::string::npos);
  EXPECT_FALSE(fs::exists(library() / "01_1MO/011MO002.htm"));
  EXPECT_EQ(libraryVersification(library()), std::nullopt);  // a text's verses are taken by their numbers
}

TEST_F(LibraryImport, ReadsASwordModuleAndNamesTheBooksItLeavesOut) {
  const SwordFixtureLibrary sword;
  sword.addBible("SrTest", "sr", "Свето писмо",
                 {{"Gen 1:1", "У почетку.", ""}, {"Tob 1:1", "Књига Товијина.", ""}, {"John 3:16", "Јер Бог.", ""}});
  std::vector<int> told;
  const ImportReport report =
      importLibrary({ImportSource::Kind::SwordModule, "SrTest"}, library(), [&](int booksRead) {
        told.push_back(booksRead);
        return true;
      });
  EXPECT_EQ(told, (std::vector<int>{0, 42, kBookCount}));
  EXPECT_EQ(report.leftOutBooks, std::vector<std::string>{"Tob"});
  EXPECT_EQ(report.size.verses, 2);
  EXPECT_NE(fileText(library() / "43_JVN/43JVN003.htm").find(*utf8ToCp1251("Јер Бог.")), std::string::npos);
  EXPECT_EQ(libraryVersification(library()), "KJVA");
}

TEST_F(LibraryImport, AStopOrAFailureLeavesTheOldLibrary) {
  const SwordFixtureLibrary sword;
  sword.addBible("SrTest", "sr", "Свето писмо", {{"Gen 1:1", "У почетку.", ""}, {"John 3:16", "Јер Бог.", ""}});
  struct Case {
    const char* name;
    ImportSource source;
    int stopAt;          // the progress that answers stop, or -1
    const char* reason;  // part of the error, empty for a stop
  };
  const Case cases[] = {
      {"text stopped at once", textFile("1\t1\t1\tУ почетку.\n"), 0, ""},
      {"text stopped before the write", textFile("1\t1\t1\tУ почетку.\n"), kBookCount, ""},
      {"module stopped in the middle", {ImportSource::Kind::SwordModule, "SrTest"}, 42, ""},
      {"module stopped before the write", {ImportSource::Kind::SwordModule, "SrTest"}, kBookCount, ""},
      {"malformed line", textFile("1\t1\t1\tУ почетку.\n1\t1\tx\n", "bad.tsv"), -1, "bad.tsv:2: "},
      {"no verses", textFile("", "empty.tsv"), -1, "holds no verses"},
      {"missing file", {ImportSource::Kind::TextFile, (folder.path() / "none.tsv").string()}, -1, "none.tsv"},
      {"missing module", {ImportSource::Kind::SwordModule, "NoSuch"}, -1, "NoSuch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeOldLibrary(folder);
    const auto progress = [&](int booksRead) { return booksRead != c.stopAt; };
    try {
      importLibrary(c.source, library(), progress);
      ADD_FAILURE() << "no error";
    } catch (const ImportCancelled&) {
      EXPECT_STREQ(c.reason, "");
    } catch (const std::runtime_error& error) {
      EXPECT_STRNE(c.reason, "") << error.what();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
    expectOldLibrary(folder);
    fs::remove_all(library());
  }
}

TEST_F(LibraryImport, TheLibraryBeforeStaysOnTheShelfWithAllItHolds) {
  writeOldLibrary(folder);
  folder.write("Biblija/notes.txt", "mine");
  const ImportReport report = importLibrary(textFile("1\t1\t1\tУ почетку.\n"), library(), {});
  EXPECT_EQ(report.shelfName, "bible");
  EXPECT_EQ(fs::read_symlink(library()), "Police/2");
  EXPECT_TRUE(fs::exists(library() / "01_1MO/011MO001.htm"));
  EXPECT_EQ(fileText(folder.path() / "Police/1/sadrzaj.htm"), "old contents");
  EXPECT_EQ(fileText(folder.path() / "Police/1/notes.txt"), "mine");
  const std::vector<builder::ShelfEntry> shelf = builder::Shelf(library()).entries();
  ASSERT_EQ(shelf.size(), 2u);
  EXPECT_EQ(shelf[0].name, "Biblija");
  EXPECT_EQ(shelf[1].source, folder.path() / "bible.tsv");
}

TEST_F(LibraryImport, ALinkToAnotherLibraryIsReplacedNotWrittenThrough) {
  folder.write("shared/Biblija/sadrzaj.htm", "shared contents");
  fs::create_directory_symlink(folder.path() / "shared/Biblija", library());
  const SwordFixtureLibrary sword;
  sword.addBible("SrTest", "sr", "Свето писмо", {{"Gen 1:1", "У почетку.", ""}});
  ImportSource source{ImportSource::Kind::SwordModule, "SrTest", "Свето писмо (пробно)"};
  EXPECT_EQ(importLibrary(source, library(), {}).shelfName, "Свето писмо (пробно)");
  EXPECT_EQ(fs::read_symlink(library()), "Police/2");
  EXPECT_TRUE(fs::exists(library() / "01_1MO/011MO001.htm"));
  EXPECT_EQ(fileText(folder.path() / "shared/Biblija/sadrzaj.htm"), "shared contents");
  EXPECT_EQ(builder::Shelf(library()).entries()[1].source, "SWORD modul SrTest");
}

}  // namespace
}  // namespace biblija::testing
