// biblija notes run as a process on notes databases the tests fill: the list
// a script reads, the export file and its import merged without duplicates,
// and what is refused without changing anything.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "biblija_process.h"
#include "notes/notes_json.h"
#include "notes/notes_store.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

using notes::NotesStore;

// Every test gets its own folder and a freshly filled database, so one test's import or damage
// cannot reach another. The store is a local of the constructor and is gone before a biblija
// process opens the same file.
class NotesCommand : public ::testing::Test {
 protected:
  NotesCommand() {
    NotesStore store(database());
    store.addBookmark("Molitve", {43, 3, 16}, 18);
    store.setHighlight({1, 1, 1}, 3);
    // The line break and the tab are there for the list test: printed raw they would split one
    // entry over two lines and add a field.
    store.saveNote({43, 3, 16}, "Бог је љубав\n\tсвима");
    store.saveNote({19, 23, 1}, "Gospod je pastir moj");
  }
  fs::path database() const { return dir.path() / "beleske.sqlite"; }
  // Puts the database option right after the subcommand: {"list", "--filter", "x"} becomes notes
  // list --database PATH --filter x. The arguments must hold at least the subcommand, or begin() +
  // 2 would lie past the end.
  ProcessResult notes(std::vector<std::string> args) const {
    args.insert(args.begin(), {"notes"});
    args.insert(args.begin() + 2, {"--database", database().string()});
    return runBiblija(args);
  }
  TempDir dir;
};

TEST_F(NotesCommand, ListsEveryEntryOrTheNotesAFilterFinds) {
  const ProcessResult all = notes({"list"});
  EXPECT_EQ(all.status, 0) << all.err;
  // Bookmarks come first, then highlights, then notes. The notes are in Bible order, not in the
  // order saved: the constructor saves 43 before 19. Line break and tab appear as \x0A and \x09,
  // which keeps one entry to a line.
  EXPECT_EQ(all.out,
            "bookmark\t43\t3\t16-18\tMolitve\n"
            "highlight\t1\t1\t1\t3\n"
            "note\t19\t23\t1\tGospod je pastir moj\n"
            "note\t43\t3\t16\tБог је љубав\\x0A\\x09свима\n");
  // The filter ignores both letter case and script: Latin capitals find a Cyrillic note, and the
  // Cyrillic word below finds a Latin one.
  const ProcessResult found = notes({"list", "--filter", "LJUBAV"});
  EXPECT_EQ(found.out, "note\t43\t3\t16\tБог је љубав\\x0A\\x09свима\n");
  const ProcessResult cyrillic = notes({"list", "--filter", "пастир"});
  EXPECT_EQ(cyrillic.out, "note\t19\t23\t1\tGospod je pastir moj\n");
}

TEST_F(NotesCommand, ExportsWhatAnImportMergesWithoutDuplicates) {
  const fs::path exported = dir.path() / "izvoz.json";
  ASSERT_EQ(notes({"export", exported.string()}).status, 0);
  // Without a file name the export goes to standard output, byte for byte what the file holds.
  EXPECT_EQ(notes({"export"}).out, fileBytes(exported));
  const fs::path other = dir.path() / "other.sqlite";
  NotesStore(other).saveNote({1, 1, 2}, "своја");
  const auto import = [&] {
    return runBiblija({"notes", "import", "--database", other.string(), exported.string()});
  };
  const ProcessResult first = import();
  EXPECT_EQ(first.status, 0) << first.err;
  // The import counts five entries although list prints only four lines for the same database, so
  // the two numbers must not be expected to agree.
  EXPECT_EQ(first.out, "Imported 5 entries; 0 were there already.\n");
  EXPECT_EQ(import().out, "Imported 0 entries; 5 were there already.\n");
  std::string expected = notes({"list"}).out;
  // The other database's note is at 1:1:2, ahead of 19:23:1, so its line belongs before the first
  // note line but after the bookmark and the highlight.
  expected.insert(expected.find("note\t"), "note\t1\t1\t2\tсвоја\n");  // its own note comes first
  EXPECT_EQ(runBiblija({"notes", "list", "--database", other.string()}).out, expected);
}

TEST_F(NotesCommand, RefusesAnImportThatCannotBeTakenAndChangesNothing) {
  const std::string before = notes({"export"}).out;
  const fs::path fifo = dir.path() / "fifo.json";
  // Opening a FIFO for reading normally waits for a writer, and here none ever comes. An import
  // that opened it that way would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Each file is refused for a different reason: a version given as the string "1" instead of a
  // number, a chapter 51 in a book of 50, something that is no regular file, and a path with
  // nothing there. The last field is a part of the message that must name the trouble.
  const struct {
    const char* what;
    fs::path file;
    const char* saying;
  } cases[] = {
      {"wrong type", dir.write("wrong.json", R"({"format": "versokalmin-notes", "version": "1"})"),
       "the file.version: a whole number expected"},
      {"out of range", dir.write("range.json", R"({"format": "versokalmin-notes", "version": 1, "highlights": [{"book": 1, "chapter": 51, "verse": 1, "colour": 1}]})"),
       "highlights[0]: no such verse: book 1, chapter 51"},
      {"a FIFO", fifo, "fifo.json"},
      {"missing", dir.path() / "missing.json", "missing.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessResult result = notes({"import", c.file.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.err, "biblija notes: ")) << result.err;
    EXPECT_TRUE(contains(result.err, c.saying)) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(notes({"export"}).out, before);
}

TEST_F(NotesCommand, AFolderThatMayNotBeWrittenKeepsTheNotesAsTheyWere) {
  // The one note in this import is at 2:2:2, where the database has none, so an import that got
  // through would show in the export compared at the end.
  const fs::path imported = dir.write("in/import.json", notes::notesJson({{}, {}, {}, {{{2, 2, 2}, "x", 1, 1}}}));
  handToUnprivilegedUser(dir.path() / "in");
  const std::string before = notes({"export"}).out;
  // Others may pass through the folder but not create files in it, and may read the database but
  // not write it. The import can therefore see the old notes and still has no way to save. The
  // snapshot above is taken before the permissions change.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec, fs::perm_options::replace);
  fs::permissions(database(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
                  fs::perm_options::replace);
  // Permission bits do not hold back root, so a run with the rights of the test itself might
  // succeed where this one must fail.
  const ProcessResult result =
      runBiblijaUnprivileged({"notes", "import", "--database", database().string(), imported.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "biblija notes: cannot write the notes in " + database().string())) << result.err;
  EXPECT_EQ(notes({"export"}).out, before);
}

TEST_F(NotesCommand, SaysThatADamagedDatabaseWasSetAside) {
  const fs::path damaged = dir.write("damaged.sqlite", "no notes here");
  const ProcessResult result = runBiblija({"notes", "list", "--database", damaged.string()});
  // Damage is not a failure: the command warns, goes on with no notes and so prints an empty list.
  // Only the start of the kept file's name is checked, as the rest is not fixed here.
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(contains(result.err, "the notes database was damaged; it is kept as " + damaged.string() + ".damaged-"))
      << result.err;
  EXPECT_EQ(result.out, "");
}

TEST_F(NotesCommand, RefusesCommandLinesItCannotRead) {
  // These lines go straight to runBiblija, because notes() would add a --database of its own and
  // spoil the cases about a missing subcommand, a missing value and a repeated option.
  const struct {
    std::vector<std::string> args;
    const char* saying;
  } cases[] = {
      {{"notes"}, "give 'list', 'export' or 'import'"},
      {{"notes", "delete"}, "unknown notes command 'delete'"},
      {{"notes", "import"}, "give the INPUT file"},
      {{"notes", "list", "file"}, "none for 'list'"},
      {{"notes", "export", "--filter", "x"}, "--filter is for 'list'"},
      {{"notes", "list", "--database"}, "--database needs a value"},
      {{"notes", "list", "--database", "a", "--database", "b"}, "only once"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = runBiblija(c.args);
    // Status 2 means the command line was wrong. A file that cannot be taken gives 1, as the
    // import tests above expect.
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(contains(result.err, c.saying)) << result.err;
    EXPECT_TRUE(contains(result.err, "Usage: biblija notes list")) << result.err;
  }
}

}  // namespace
}  // namespace biblija::testing
