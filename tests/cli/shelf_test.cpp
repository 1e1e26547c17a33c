// The shelf of libraries: entries kept whole, "Biblija" switched by a link
// renamed over it, a library from before the shelf taken onto it, and every
// change stopped at each of its steps leaving one whole library as "Biblija".
#include "builder/shelf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "library/cp1251.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

using builder::LibraryContent;
using builder::Shelf;
using builder::ShelfEntry;

// The same mark goes into the contents page and the chapter page, so whole() can tell one library
// from a mix of two: smallLibrary("A") holds "contents A" and "page A".
LibraryContent smallLibrary(const std::string& mark) {
  return {{"01_1MO"}, {{"sadrzaj.htm", "contents " + mark}, {"01_1MO/011MO001.htm", "page " + mark}}};
}

// A file that cannot be opened gives "" instead of an error, so a missing page reaches whole() as
// text that does not match.
std::string text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The mark of the library that "Biblija" holds, or what is wrong with it.
std::string whole(const fs::path& library) {
  const std::string contents = text(library / "sadrzaj.htm");
  // A missing "Biblija" and a link to nothing end here too, because text() gives "" for both.
  if (!contents.starts_with("contents ")) return "no library: \"" + contents + "\"";
  // "contents " is 9 characters long, so "contents old" gives the mark "old".
  const std::string mark = contents.substr(9);
  if (text(library / "01_1MO/011MO001.htm") != "page " + mark) return "half of library " + mark;
  return mark;
}

std::vector<std::string> names(const std::vector<ShelfEntry>& entries) {
  std::vector<std::string> found;
  // The " *" lets one comparison of lists check the names, their order and which library is in
  // use.
  for (const ShelfEntry& entry : entries) found.push_back(entry.name + (entry.active ? " *" : ""));
  return found;
}

// stat follows links, so the inode of "Biblija" is that of the directory it leads to. 0 stands for
// a path that cannot be read.
ino_t inode(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class ShelfTest : public ::testing::Test {
 protected:
  fs::path library() const { return folder.path() / "Biblija"; }
  void writeEarlierLibrary(const std::string& mark) const {
    folder.write("Biblija/sadrzaj.htm", "contents " + mark);
    folder.write("Biblija/01_1MO/011MO001.htm", "page " + mark);
  }
  // The steps of change, found by running it on a copy of the folder as set up by prepare.
  template <typename Prepare, typename Change>
  std::vector<std::string> stepsOf(const Prepare& prepare, const Change& change) const {
    // The trial has a folder of its own, so finding the steps leaves the fixture's folder as it
    // was.
    const TempDir trial;
    prepare(trial.path() / "Biblija");
    std::vector<std::string> steps;
    // The view is copied into a string, since the list is read after the call that passed it.
    // prepare has already run by now, so its own steps are not in the list.
    Shelf shelf(trial.path() / "Biblija", [&](std::string_view step) { steps.emplace_back(step); });
    change(shelf);
    return steps;
  }
  // Runs change in a child process that dies at step.
  template <typename Change>
  void killedAt(const std::string& step, const Change& change) const {
    // The child works on the same folder on disk, so what it has changed by the time it dies is
    // what the parent finds.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Shelf shelf(library(), [&](std::string_view now) {
        // _exit runs no destructors and no exit handlers, so the Shelf cannot tidy up, just as in
        // a sudden death. Status 0 tells the parent that the step was reached.
        if (now == step) ::_exit(0);
      });
      try {
        // An exception must not leave the child, or it would climb into the test framework there
        // and a second process would go on with the tests.
        change(shelf);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);  // the step never came
    }
    int status = 0;
    // Waiting here also makes sure that the child has stopped changing the folder before the
    // caller looks at it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 0 means the child died at the step, 1 that the change ended without coming to it, 2 that the
    // change threw.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "at " << step;
  }

  // The framework builds a new fixture for each test, so no test sees the shelf of another.
  TempDir folder;
};

TEST_F(ShelfTest, KeepsEveryLibraryAndSwitchesByTheLinkAlone) {
  Shelf shelf(library());
  const std::string first = shelf.add(smallLibrary("A"), "Sveto pismo", "SWORD: SrA");
  EXPECT_EQ(whole(library()), "A");
  // The name is already taken, so add() keeps both libraries and numbers the later one "Sveto
  // pismo (2)".
  const std::string second = shelf.add(smallLibrary("B"), "Sveto pismo", "fajl b.tsv");
  EXPECT_EQ(whole(library()), "B");
  EXPECT_EQ(names(shelf.entries()), (std::vector<std::string>{"Sveto pismo", "Sveto pismo (2) *"}));
  EXPECT_EQ(shelf.entries()[0].source, "SWORD: SrA");
  EXPECT_EQ(shelf.entries()[1].date.size(), 16u);

  // The inodes are noted before the switch. A copy put in place of a file would have a different
  // one afterwards.
  const ino_t folderA = inode(shelf.folder() / first), pageA = inode(shelf.folder() / first / "sadrzaj.htm");
  const ino_t folderB = inode(shelf.folder() / second);
  shelf.use(first);
  EXPECT_EQ(whole(library()), "A");
  // is_symlink looks at the link itself, while whole() and inode() look through it.
  EXPECT_TRUE(fs::is_symlink(library()));
  // Nothing was copied or moved: the libraries are the very same files.
  EXPECT_EQ(inode(library()), folderA);
  EXPECT_EQ(inode(library() / "sadrzaj.htm"), pageA);
  EXPECT_EQ(inode(shelf.folder() / second), folderB);
  EXPECT_EQ(whole(shelf.folder() / second), "B");
  EXPECT_EQ(shelf.active()->id, first);
  // Nothing is left beside "Biblija" but the shelf.
  std::set<std::string> beside;
  for (const auto& entry : fs::directory_iterator(folder.path())) beside.insert(entry.path().filename().string());
  EXPECT_EQ(beside, (std::set<std::string>{"Biblija", "Police"}));
}

TEST_F(ShelfTest, ANewLibraryKeptOffIsActiveOnlyWhenThereIsNoOtherToRead) {
  Shelf shelf(library());
  shelf.add(smallLibrary("A"), "A", "a", false);  // the first: read all the same
  EXPECT_EQ(whole(library()), "A");
  // With A in use the false is obeyed: B joins the shelf and the link stays on A.
  shelf.add(smallLibrary("B"), "B", "b", false);
  EXPECT_EQ(whole(library()), "A");
  EXPECT_EQ(names(shelf.entries()), (std::vector<std::string>{"A *", "B"}));
}

TEST_F(ShelfTest, RenamesAndRemovesButNeverTheBibleInUse) {
  Shelf shelf(library());
  const std::string first = shelf.add(smallLibrary("A"), "A", "a");
  const std::string second = shelf.add(smallLibrary("B"), "B", "b");
  // add() switched to B, so B is the entry in use and cannot be removed.
  EXPECT_THROW(shelf.remove(second), std::runtime_error);
  EXPECT_EQ(whole(library()), "B");
  // Unlike add(), rename() refuses a name that another entry has instead of numbering it. Blanks
  // alone are refused as well.
  EXPECT_THROW(shelf.rename(first, "B"), std::runtime_error);
  EXPECT_THROW(shelf.rename(first, "  "), std::runtime_error);
  shelf.rename(first, "  Ekavski\n prevod ");
  // Blanks at the ends go and the line break becomes a blank, which leaves two blanks between the
  // words. The new Shelf has to read the name from disk, so this also shows that it was stored.
  EXPECT_EQ(names(Shelf(library()).entries()), (std::vector<std::string>{"Ekavski  prevod", "B *"}));
  shelf.remove(first);
  EXPECT_EQ(names(shelf.entries()), (std::vector<std::string>{"B *"}));
  EXPECT_FALSE(fs::exists(shelf.folder() / first));
  EXPECT_FALSE(fs::exists(shelf.folder() / (first + ".opis")));
  // The id of a removed entry is refused, and the refusal leaves the link on B.
  EXPECT_THROW(shelf.use(first), std::runtime_error);
  EXPECT_EQ(whole(library()), "B");
}

TEST_F(ShelfTest, TakesALibraryFromBeforeTheShelfAsItIs) {
  writeEarlierLibrary("old");
  // A file that is no part of the library must come along with the directory.
  folder.write("Biblija/beleske.txt", "mine");
  Shelf shelf(library());
  ASSERT_TRUE(shelf.takeEarlierLibrary());
  EXPECT_TRUE(fs::is_symlink(library()));
  EXPECT_EQ(whole(library()), "old");
  EXPECT_EQ(text(library() / "beleske.txt"), "mine");
  ASSERT_EQ(shelf.entries().size(), 1u);
  EXPECT_EQ(shelf.entries()[0].name, "Biblija");
  EXPECT_EQ(shelf.entries()[0].source, "biblioteka od ranije");
  EXPECT_TRUE(shelf.entries()[0].active);
  // "Biblija" is now a link to an entry, so there is nothing more to take and the second call
  // returns false.
  EXPECT_FALSE(shelf.takeEarlierLibrary());

  // A new library joins it; the earlier one stays whole.
  shelf.add(smallLibrary("new"), "Novi", "n");
  EXPECT_EQ(whole(library()), "new");
  EXPECT_EQ(whole(shelf.folder() / shelf.entries()[0].id), "old");
}

TEST_F(ShelfTest, ALinkToALibraryElsewhereBecomesAnEntryThatLeavesItAlone) {
  folder.write("shared/Biblija/sadrzaj.htm", "contents admin");
  folder.write("shared/Biblija/01_1MO/011MO001.htm", "page admin");
  // The target is relative and counts from the directory that holds the link. The entry's source
  // below is nevertheless the full path.
  fs::create_directory_symlink("shared/Biblija", library());
  Shelf shelf(library());
  // takeEarlierLibrary() is not called here: add() itself puts the linked library on the shelf,
  // hence two entries.
  shelf.add(smallLibrary("own"), "Moja", "m");
  ASSERT_EQ(shelf.entries().size(), 2u);
  const ShelfEntry admin = shelf.entries()[0];
  EXPECT_EQ(admin.source, (folder.path() / "shared/Biblija").string());
  shelf.use(admin.id);
  EXPECT_EQ(whole(library()), "admin");
  // An entry in use cannot be removed, so the test switches away from it first.
  shelf.use(shelf.entries()[1].id);
  shelf.remove(admin.id);
  EXPECT_EQ(whole(folder.path() / "shared/Biblija"), "admin");
  EXPECT_EQ(shelf.entries().size(), 1u);
}

TEST_F(ShelfTest, EveryNewIdReadsBackAfterTheLargestNumber) {
  Shelf shelf(library());
  shelf.add(smallLibrary("A"), "A", "a");
  // The directory and its ".opis" file are renamed together, which gives A the id 999999999.
  // "Biblija" leads nowhere until the next add() switches it.
  fs::rename(shelf.folder() / "1", shelf.folder() / "999999999");
  fs::rename(shelf.folder() / "1.opis", shelf.folder() / "999999999.opis");
  const std::string second = shelf.add(smallLibrary("B"), "B", "b");
  const std::string third = shelf.add(smallLibrary("C"), "C", "c");
  // A, with the largest number, is listed last, after both new entries.
  EXPECT_EQ(names(shelf.entries()), (std::vector<std::string>{"B", "C *", "A"}));
  shelf.use("999999999");
  EXPECT_EQ(whole(library()), "A");
  shelf.use(second);
  EXPECT_EQ(whole(library()), "B");
  shelf.use(third);
  EXPECT_EQ(whole(library()), "C");
}

TEST_F(ShelfTest, ANameOrSourceOfAnyLengthIsCutSoThatTheEntryReadsBack) {
  // The text is 22 bytes, ten letters of two bytes and two blanks, so the loop ends at 3637
  // copies, 80014 bytes. A cut at a fixed byte could fall inside a letter.
  std::string description;
  while (description.size() < 80'000) description += "Свето писмо ";
  Shelf shelf(library());
  shelf.add(smallLibrary("A"), description, "SWORD modul " + description);
  const ShelfEntry entry = shelf.entries().at(0);
  EXPECT_LE(entry.name.size(), builder::kMaxNameSize);
  EXPECT_TRUE(description.starts_with(entry.name)) << entry.name;
  EXPECT_TRUE(utf8ToCp1251(entry.name)) << entry.name;  // cut between letters
  // The lower bound catches a cut that takes too much: fewer than 20 bytes may be lost below the
  // limit.
  EXPECT_GT(entry.name.size(), builder::kMaxNameSize - 20);
  EXPECT_TRUE(("SWORD modul " + description).starts_with(entry.source));
  EXPECT_GT(entry.source.size(), 1000u);
  EXPECT_EQ(entry.date.size(), 16u);
  EXPECT_TRUE(entry.active);
  // rename() must cut the same text at the same place as add().
  shelf.rename(entry.id, description);
  EXPECT_EQ(shelf.entries().at(0).name, entry.name);
}

TEST_F(ShelfTest, ALinkThatCannotBeMadeIsReportedWithItsReason) {
  folder.write("shared/Biblija/sadrzaj.htm", "contents admin");
  fs::create_directory_symlink("shared/Biblija", library());
  // Something takes the entry's place just before its link is made.
  Shelf shelf(library(), [&](std::string_view step) {
    // "Police/1" is the place of the first entry, so a file there makes the creation of the link
    // fail.
    if (step == "entry") folder.write("Police/1", "in the way");
  });
  try {
    shelf.takeEarlierLibrary();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Cannot create link")) << error.what();
    // "File exists" is the system's own text for the failure, which the message must pass on.
    EXPECT_TRUE(std::string(error.what()).ends_with(": File exists")) << error.what();
  }
  // The failure came before "Biblija" was touched, so the link still has its first target.
  EXPECT_EQ(fs::read_symlink(library()), "shared/Biblija");
}

// Every change stopped at each of its steps leaves one whole library as
// "Biblija", loses none, and can be done again.
TEST_F(ShelfTest, AChangeKilledAtAnyStepLeavesOneWholeLibrary) {
  // change runs in the trial, in the child and once more in the parent, so it must bear repeating.
  // before and after are the marks that whole() finds.
  struct Case {
    const char* name;
    std::function<void(const fs::path& library)> prepare;
    std::function<void(Shelf&)> change;
    std::string before, after;
  };
  const auto twoOnTheShelf = [](const fs::path& library) {
    // B is added last and is therefore in use, while A has the id "1" that the switch case asks
    // for.
    Shelf shelf(library);
    shelf.add(smallLibrary("A"), "A", "a");
    shelf.add(smallLibrary("B"), "B", "b");
  };
  const auto earlier = [](const fs::path& library) {
    // The files are written without a Shelf, so "Biblija" is a plain directory here and not a
    // link.
    fs::create_directories(library / "01_1MO");
    std::ofstream(library / "sadrzaj.htm") << "contents old";
    std::ofstream(library / "01_1MO/011MO001.htm") << "page old";
  };
  const Case cases[] = {
      {"switch", twoOnTheShelf, [](Shelf& shelf) { shelf.use("1"); }, "B", "A"},
      {"take the earlier library", earlier, [](Shelf& shelf) { shelf.takeEarlierLibrary(); }, "old", "old"},
      {"add beside the earlier library", earlier,
       [](Shelf& shelf) { shelf.add(smallLibrary("new"), "N", "n"); }, "old", "new"},
      {"switch from the earlier library", [&](const fs::path& library) {
         earlier(library);
         // Entry 7 is made by hand without an ".opis" file, and use("7") must cope with that as
         // well as keep the earlier library.
         fs::create_directories(library.parent_path() / "Police/7/01_1MO");
         std::ofstream(library.parent_path() / "Police/7/sadrzaj.htm") << "contents seven";
         std::ofstream(library.parent_path() / "Police/7/01_1MO/011MO001.htm") << "page seven";
       },
       [](Shelf& shelf) { shelf.use("7"); }, "old", "seven"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> steps = stepsOf(c.prepare, c.change);
    // Without steps the loop below would check nothing and the case would pass.
    ASSERT_FALSE(steps.empty()) << c.name;
    for (const std::string& step : steps) {
      SCOPED_TRACE(std::string(c.name) + ", killed before " + step);
      // Each step starts from a folder built anew, so what an earlier death left behind cannot
      // affect it.
      fs::remove_all(folder.path());
      fs::create_directories(folder.path());
      c.prepare(library());
      killedAt(step, c.change);
      const std::string found = whole(library());
      // Both marks are right, since the death may come before or after the link is switched. "no
      // library" or "half of library" fails.
      EXPECT_TRUE(found == c.before || found == c.after) << found;
      Shelf shelf(library());
      // The same change, now run to its end by a new Shelf, must work on whatever the dead child
      // left.
      c.change(shelf);
      EXPECT_EQ(whole(library()), c.after);
      EXPECT_TRUE(fs::is_symlink(library()));
      // Every library is on the shelf, and whole (an addition stopped after
      // its library was written keeps that too).
      std::set<std::string> kept;
      // A set counts equal marks once, so an addition that was stopped and then repeated may leave
      // "new" on the shelf twice.
      for (const ShelfEntry& entry : shelf.entries()) kept.insert(whole(shelf.folder() / entry.id));
      const std::set<std::string> expected =
          std::string(c.name) == "switch" ? std::set<std::string>{"A", "B"} : std::set<std::string>{c.before, c.after};
      EXPECT_EQ(kept, expected);
    }
  }
}

}  // namespace
}  // namespace biblija::testing
