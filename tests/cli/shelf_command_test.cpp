// biblija shelf run as a process on shelves the tests build: the list a
// script reads, the Bible in use chosen by name or id, a library from before
// the shelf kept, and what is refused.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "biblija_process.h"
#include "builder/build_pages.h"
#include "builder/library_writer.h"
#include "builder/shelf.h"
#include "builder/tsv_reader.h"
#include "every_verse_text.h"
#include "small_text.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

using builder::Shelf;

// "God" occurs in this verse and not in the Serbian text, so searching for it tells which of the
// two Bibles is in use.
constexpr std::string_view kEnglishTsv = "1\t1\t1\tIn the beginning God created the heaven and the earth.\n";

// Builds the library's content in memory only; it reaches the disk when a test passes it to
// Shelf::add or writeLibrary.
builder::LibraryContent libraryOf(std::string_view tsv) { return builder::libraryContent(builder::readTsv(tsv)); }

// How many times text holds part.
std::size_t occurrences(std::string_view text, std::string_view part) {
  // The search goes on one byte after each match, so overlapping matches count too: "aa" occurs
  // twice in "aaa".
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Each test has its own folder. "Biblija" in it is normally a link into Police, where each Bible
// has a folder named by its id, so a test can follow a switch by reading the link.
class ShelfCommand : public ::testing::Test {
 protected:
  fs::path library() const { return dir.path() / "Biblija"; }
  // Two Bibles on the shelf, the second one in use.
  void shelveTwo() const {
    // Ids follow the order of adding, so the Serbian Bible is 1 and King James is 2; the tests
    // below rely on these numbers.
    Shelf shelf(library());
    shelf.add(libraryOf(kSmallTextTsv), "Даничић–Караџић", "SWORD modul SrKDIjekav");
    shelf.add(libraryOf(kEnglishTsv), "King James", "kjv.tsv");
  }
  // Where the link "Biblija" leads, "Police/2"; empty when it is no link.
  std::string leadsTo() const {
    // With an error code, read_symlink returns an empty path instead of throwing when there is no
    // link.
    std::error_code ec;
    return fs::read_symlink(library(), ec).string();
  }
  ProcessResult shelf(std::vector<std::string> args) const {
    // --library is not added here, so the usage test can leave it out or repeat it.
    args.insert(args.begin(), "shelf");
    return runBiblija(args);
  }
  ProcessResult use(const std::string& wanted) const { return shelf({"use", "--library", library(), wanted}); }
  // The number of hits of a search in "Biblija", or its error.
  std::string hits(const std::string& word) const {
    const ProcessResult found = runBiblija({"search", "--library", library(), "--must", word, "--count"});
    // The text after the last tab keeps its newline, so one hit is "1\n". When the search fails,
    // its error text is returned instead and shows up in the failed comparison.
    return found.status == 0 ? found.out.substr(found.out.rfind('\t') + 1) : found.err;
  }

  TempDir dir;
};

TEST_F(ShelfCommand, ListsTheBiblesInShelfOrderInTabSeparatedFields) {
  shelveTwo();
  // Bytes that would steer the terminal, or are no UTF-8, are shown escaped.
  Shelf(library()).rename("1", "Даничић\xC2\x9B" "31m–Караџић\xFF");
  // The dates depend on when the test runs, so the expected text takes them from the shelf.
  const std::vector<builder::ShelfEntry> entries = Shelf(library()).entries();
  // The slash at the end must not change which library is meant.
  const ProcessResult listed = shelf({"list", "--library", library().string() + "/"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The fields are the mark of the Bible in use, id, name, date and source. The mark's field is
  // empty for the others, so their lines begin with a tab.
  EXPECT_EQ(listed.out, "\t1\tДаничић\\xC2\\x9B31m–Караџић\\xFF\t" + entries[0].date + "\tSWORD modul SrKDIjekav\n" +
                            "*\t2\tKing James\t" + entries[1].date + "\tkjv.tsv\n");
  EXPECT_EQ(listed.err, "");

  // This run has to come before the folder is made: a missing folder is an error, while an
  // existing one without Bibles gives status 0 and only a remark on standard error.
  const ProcessResult empty = shelf({"list", "--library", (dir.path() / "elsewhere/Biblija").string()});
  fs::create_directory(dir.path() / "elsewhere");
  const ProcessResult none = shelf({"list", "--library", (dir.path() / "elsewhere/Biblija").string()});
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(contains(empty.err, "No such file or directory")) << empty.err;
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "biblija shelf: the shelf beside \"" + (dir.path() / "elsewhere/Biblija").string() +
                          "\" holds no Bible\n");
}

TEST_F(ShelfCommand, UsesABibleByNameOrById) {
  shelveTwo();
  ASSERT_EQ(hits("God"), "1\n");
  const ProcessResult byName = use("Даничић–Караџић");
  ASSERT_EQ(byName.status, 0) << byName.err;
  EXPECT_EQ(byName.out, "The Bible in use is now \"Даничић–Караџић\" (1).\n");
  EXPECT_EQ(leadsTo(), "Police/1");
  EXPECT_EQ(hits("почетку"), "1\n");
  EXPECT_EQ(hits("God"), "0\n");

  const ProcessResult byId = use("2");
  ASSERT_EQ(byId.status, 0) << byId.err;
  EXPECT_EQ(leadsTo(), "Police/2");
  const ProcessResult again = use("King James");
  EXPECT_EQ(again.status, 0);
  // Choosing the Bible already in use succeeds with a message of its own, and the link stays where
  // it was.
  EXPECT_EQ(again.out, "\"King James\" (2) is the Bible in use already.\n");
  EXPECT_EQ(leadsTo(), "Police/2");
  EXPECT_EQ(hits("God"), "1\n");
}

TEST_F(ShelfCommand, ALibraryFromBeforeTheShelfIsListedAsItIsAndKeptByUse) {
  shelveTwo();
  // "Biblija" made anew as a folder, as before the shelf, with a file of the reader's.
  fs::remove(library());
  // Only the link was removed, so both Bibles are still in Police, and this writes a real folder
  // where the link stood.
  builder::writeLibrary(library(), libraryOf(kSmallTextTsv), false);
  dir.write("Biblija/beleske.txt", "mine");
  const std::string date = Shelf(library()).earlierLibrary()->date;
  // Taken before the listing, to show below that list neither moves the old library nor creates
  // anything.
  const std::vector<std::string> before = entries(dir.path());

  const ProcessResult listed = shelf({"list", "--library", library()});
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The old library has no id yet, so "-" stands in that field, and the star marks it as the one
  // in use.
  EXPECT_TRUE(listed.out.ends_with("\tkjv.tsv\n*\t-\tBiblija\t" + date + "\tbiblioteka od ranije\n")) << listed.out;
  EXPECT_EQ(entries(dir.path()), before);
  EXPECT_EQ(leadsTo(), "");

  const ProcessResult used = use("King James");
  ASSERT_EQ(used.status, 0) << used.err;
  // Switching first moves the folder onto the shelf under the next id, 3, and only then can the
  // link take its place. The reader's own file goes along, as the check of Police/3 shows.
  EXPECT_EQ(used.out, "The library that was in \"" + library().string() + "\" is kept on the shelf as \"Biblija\" (3).\n"
                      "The Bible in use is now \"King James\" (2).\n");
  EXPECT_EQ(leadsTo(), "Police/2");
  EXPECT_EQ(fileBytes((dir.path() / "Police/3/beleske.txt").string()), "mine");
  ASSERT_EQ(use("Biblija").status, 0);
  EXPECT_EQ(hits("почетку"), "1\n");
}

TEST_F(ShelfCommand, AnUnknownOrAmbiguousBibleIsRefusedAndNothingChanges) {
  shelveTwo();
  // Begins with the quote that closes the Bible's name, so that both messages below can continue
  // with it.
  const std::string beside = "\" on the shelf beside \"" + library().string() + "\"";
  const ProcessResult unknown = use("Вулгата");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "biblija shelf: there is no Bible \"Вулгата" + beside +
                             "; it holds \"Даничић–Караџић\" (1), \"King James\" (2)\n");
  // The name holds the control bytes ESC and BEL, which the message must show as \x1B and \x07
  // instead of sending them to the terminal.
  const ProcessResult hostile = use("\x1b]0;title\x07");
  EXPECT_EQ(hostile.status, 1);
  EXPECT_TRUE(hostile.err.starts_with("biblija shelf: there is no Bible \"\\x1B]0;title\\x07" + beside)) << hostile.err;

  // Now "2" is the name of Bible 1 and also the id of King James, so the command cannot choose and
  // must ask for the id.
  Shelf(library()).rename("1", "2");
  const ProcessResult ambiguous = use("2");
  EXPECT_EQ(ambiguous.status, 1);
  EXPECT_EQ(ambiguous.err, "biblija shelf: \"2\" is the ID of \"King James\" (2) and the name of \"2\" (1); give the "
                           "ID of the one you mean\n");
  EXPECT_EQ(leadsTo(), "Police/2");
}

TEST_F(ShelfCommand, ASearchOrAListingReadsOneBibleWhileTheShelfSwitches) {
  Shelf shelf(library());
  // Every verse of A holds небо and every verse of B holds вода, so output drawn from both Bibles
  // would contain both words.
  shelf.add(libraryOf(everyVerseTsv("небо и земља")), "A", "a");
  shelf.add(libraryOf(everyVerseTsv("вода и ватра")), "B", "b");
  std::atomic<bool> stop = false;
  std::thread switching([&] {
    // Starts with "2" at n = 0 and then alternates, opening the shelf anew each time, as separate
    // programs would.
    for (int n = 0; !stop; ++n) Shelf(library()).use(n % 2 ? "1" : "2");
  });
  std::string references;  // 180 chapters
  // Ten rounds of six books with three chapters each make the 180, so that a listing lasts long
  // enough for switches to fall within it.
  for (int round = 0; round < 10; ++round) references += "Gen 1-3; Lev 1-3; Ruth 1-3; Ps 1-3; Matt 1-3; Rev 1-3; ";
  std::set<std::string> totals;
  std::set<std::pair<std::size_t, std::size_t>> listed;  // verses of A and of B in one listing
  for (int run = 0; run < 6; ++run) {
    totals.insert(hits("небо"));
    const ProcessResult shown = runBiblija({"show", "--library", library(), references});
    // An EXPECT and not an ASSERT: leaving the test here would destroy a thread that is not
    // joined, which ends the whole program.
    EXPECT_EQ(shown.status, 0) << shown.err;
    listed.insert({occurrences(shown.out, "небо"), occurrences(shown.out, "вода")});
  }
  stop = true;
  switching.join();
  const std::string all = std::to_string(kEveryVerseCount) + "\n";
  for (const std::string& total : totals) EXPECT_TRUE(total == all || total == "0\n") << total;
  // A listing must be 900 verses of one Bible and none of the other; a pair such as 450 and 450
  // would mean that the Bible changed halfway.
  for (const auto& [a, b] : listed) EXPECT_TRUE((a == 900 && b == 0) || (a == 0 && b == 900)) << a << " and " << b;
}

TEST_F(ShelfCommand, AFileInPlaceOfTheLibraryIsNeverReplaced) {
  shelveTwo();
  fs::remove(library());
  // remove took only the link away, so this puts an ordinary file where the library should be
  // while both Bibles stay on the shelf.
  dir.write("Biblija", "my notes");
  const ProcessResult refused = use("1");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "biblija shelf: \"" + library().string() +
                             "\" is neither a library nor a link to one; it is not replaced\n");
  EXPECT_EQ(fileBytes(library().string()), "my notes");
  EXPECT_FALSE(fs::is_symlink(library()));
}

TEST_F(ShelfCommand, UsageErrorsSayWhatIsWrongWithTheUsage) {
  shelveTwo();
  const std::string lib = library().string();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each message is what must follow "biblija shelf: " at the start of the error. King and James
  // arrive as two arguments because they are not one quoted name, and a path ending in "/." does
  // not end in the library's name.
  const Case cases[] = {
      {{}, "give 'list' or 'use'"},
      {{"remove", "--library", lib, "1"}, "unknown shelf command 'remove'"},
      {{"list"}, "--library DIR is required"},
      {{"list", "--library"}, "--library needs a value"},
      {{"list", "--library", lib, "--library", lib}, "--library can be given only once"},
      {{"list", "--library", lib, "2"}, "'list' takes no NAME-OR-ID"},
      {{"list", "--lib", lib}, "unknown option '--lib'"},
      {{"list", "--library", lib + "/."}, "--library names the library folder by its name"},
      {{"use", "--library", lib}, "give the NAME-OR-ID of the Bible to use"},
      {{"use", "--library", lib, "King", "James"}, "give one NAME-OR-ID; a name with blanks goes in quotes"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = shelf(c.args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_TRUE(result.err.starts_with(std::string("biblija shelf: ") + c.message)) << result.err;
    EXPECT_TRUE(contains(result.err, "\nUsage: biblija shelf list --library DIR\n")) << c.message;
    EXPECT_EQ(result.out, "");
  }
  // After all the refused calls the link still leads to the Bible added last.
  EXPECT_EQ(leadsTo(), "Police/2");
}

TEST_F(ShelfCommand, AChangeTheFileSystemRefusesIsAFileError) {
  // The shelf gets a folder of its own, so that write permission can be taken from it alone.
  const fs::path program = dir.path() / "program";
  fs::create_directory(program);
  Shelf shelf(program / "Biblija");
  shelf.add(libraryOf(kSmallTextTsv), "A", "a");
  shelf.add(libraryOf(kEnglishTsv), "B", "b");
  handToUnprivilegedUser(dir.path());
  // The link is an entry of this folder, so replacing it needs write permission here, whatever the
  // rights on the Bibles themselves.
  fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
  const ProcessResult refused = runBiblijaUnprivileged({"shelf", "use", "--library", program / "Biblija", "A"});
  // The permission is given back before the checks, so that the folder can be emptied again
  // whatever their outcome.
  fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.starts_with("biblija shelf: Cannot create link")) << refused.err;
  EXPECT_TRUE(refused.err.ends_with(": Permission denied\n")) << refused.err;
  EXPECT_EQ(fs::read_symlink(program / "Biblija"), "Police/2");
}

}  // namespace
}  // namespace biblija::testing
