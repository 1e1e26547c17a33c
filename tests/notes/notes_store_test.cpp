// The notes store's operations: bookmarks, highlights and notes kept,
// changed, removed and found again after the store is opened anew, what a
// chapter shows, the loose filter of the notes' text, and a reader of its
// own beside the store.
#include <gtest/gtest.h>

#include "notes/notes_error.h"
#include "notes/notes_store.h"
#include "notes/sqlite_database.h"
#include "temp_dir.h"

namespace biblija::notes {
namespace {

using testing::TempDir;

// Tests build a NotesStore on one SQLite file in a temporary directory, change it through its
// calls and compare what everything(), chapter() or notesMatching() hand back. The store takes its
// time from a clock that reads the fixture's now, so a test moves time by adding to that field and
// can compare stored times exactly. A second store or a NotesReader opened on the same path shows
// what reached the file. A refused change is recognised by a NotesError of kind BadEntry.
constexpr VerseKey kJohn3_16{43, 3, 16};
constexpr VerseKey kJohn3_17{43, 3, 17};
constexpr VerseKey kGenesis1_1{1, 1, 1};

class NotesStoreTest : public ::testing::Test {
 protected:
  // The same path on each call, which lets one test close a store and open another on the same
  // data.
  std::filesystem::path file() const { return dir.path() / "notes.sqlite"; }
  TempDir dir;
  Seconds now = 1'800'000'000;
  // The lambda reads now at each call instead of keeping a copy, so a change to now also reaches a
  // store that was given the clock earlier.
  Clock clock = [this] { return now; };
};

TEST_F(NotesStoreTest, KeepsEachKindOfEntryAcrossOpenings) {
  {
    // This store ends with the inner block, before the next one opens, so the content checked
    // below has to come from the file.
    NotesStore store(file(), clock);
    store.addBookmark("Molitve", kJohn3_16, 17);
    store.addBookmark("Molitve", kJohn3_16, 17);  // the same one again stays one
    store.addBookmark("Утеха", kGenesis1_1, 1);
    store.setHighlight(kJohn3_16, 2);
    store.setHighlight(kJohn3_16, 4);  // a new colour replaces the old one
    store.setHighlight(kGenesis1_1, 1);
    store.saveNote(kJohn3_16, "Бог је љубав");
    // Separates the first save from the change: the note is first saved at 1'800'000'000 and
    // changed at 1'800'000'060.
    now += 60;
    store.saveNote(kJohn3_16, "Бог је љубав.\nДруги ред");
    store.saveNote(kJohn3_17, "нестаће");
  }
  NotesStore store(file(), clock);
  const NotesContent content = store.everything();
  EXPECT_EQ(content.folders, (std::vector<std::string>{"Molitve", "Утеха"}));
  EXPECT_EQ(content.bookmarks, (std::vector<Bookmark>{{"Molitve", kJohn3_16, 17, now - 60},
                                                      {"Утеха", kGenesis1_1, 1, now - 60}}));
  // Entries come in verse order, not in order of entry: Genesis was coloured last and stands
  // first.
  EXPECT_EQ(content.highlights, (std::vector<Highlight>{{kGenesis1_1, 1}, {kJohn3_16, 4}}));
  // A changed note keeps the time of its first save and moves only the second time, while a note
  // saved once has both times equal.
  EXPECT_EQ(content.notes, (std::vector<Note>{{kJohn3_16, "Бог је љубав.\nДруги ред", now - 60, now},
                                              {kJohn3_17, "нестаће", now, now}}));

  store.removeBookmark("Molitve", kJohn3_16, 17);
  store.removeHighlight(kJohn3_16);
  store.saveNote(kJohn3_17, "");  // an emptied note is gone
  const ChapterMarks john3 = store.chapter(43, 3);
  EXPECT_TRUE(john3.bookmarks.empty());
  EXPECT_TRUE(john3.highlights.empty());
  // Stops the test here when the list is empty, since the next line reads its first element.
  ASSERT_EQ(john3.notes.size(), 1u);
  EXPECT_EQ(john3.notes[0].verse, kJohn3_16);
  // Another chapter shows that the removals took only the entries they named.
  const ChapterMarks genesis1 = store.chapter(1, 1);
  EXPECT_EQ(genesis1.bookmarks.size(), 1u);
  EXPECT_EQ(genesis1.highlights, (std::vector<Highlight>{{kGenesis1_1, 1}}));
}

TEST_F(NotesStoreTest, RefusesEntriesThatCannotBeAndChangesNothing) {
  NotesStore store(file(), clock);
  // The last case aims at this same verse, so a refused text that still overwrote the note would
  // show up in the final check.
  store.saveNote(kJohn3_16, "остаје");
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"book 0", [&] { store.saveNote({0, 1, 1}, "x"); }},
      {"book 67", [&] { store.setHighlight({67, 1, 1}, 1); }},
      {"chapter past the book's last", [&] { store.saveNote({43, 22, 1}, "x"); }},
      {"verse 0", [&] { store.addBookmark("F", {43, 3, 0}, 1); }},
      {"verse past the limit", [&] { store.saveNote({43, 3, kMaxVerse + 1}, "x"); }},
      {"span backwards", [&] { store.addBookmark("F", kJohn3_17, 16); }},
      {"colour 0", [&] { store.setHighlight(kJohn3_16, 0); }},
      {"colour 6", [&] { store.setHighlight(kJohn3_16, 6); }},
      {"empty folder", [&] { store.addBookmark("", kJohn3_16, 16); }},
      {"overlong folder", [&] { store.addBookmark(std::string(kMaxFolderNameSize + 1, 'a'), kJohn3_16, 16); }},
      {"text not UTF-8", [&] { store.saveNote(kJohn3_16, "\xC0\xAF"); }},
  };
  // The changes run one after another on one store, so whatever a refused one left behind would
  // still be there after the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A change that throws nothing runs into ADD_FAILURE; an exception of another type is not
    // caught here and fails the test.
    try {
      c.change();
      ADD_FAILURE() << "taken";
    } catch (const NotesError& error) {
      EXPECT_EQ(error.kind(), NotesError::Kind::BadEntry) << error.what();
    }
  }
  const NotesContent content = store.everything();
  // Several refused bookmarks named a folder "F", so an empty list also proves that no folder is
  // made before its bookmark is accepted.
  EXPECT_TRUE(content.folders.empty());
  EXPECT_TRUE(content.highlights.empty());
  ASSERT_EQ(content.notes.size(), 1u);
  EXPECT_EQ(content.notes[0].text, "остаје");
}

// Latin letters find Cyrillic text and the reverse, with or without diacritics, and "djordje"
// finds "Đorđe". Case is ignored for those two scripts but not for Greek: "Ελλ" matches and
// "ελλάδα" does not. The filter "i" finds verse 1 through the last letter of "трпи".
TEST_F(NotesStoreTest, FiltersNotesByTheLooseRule) {
  NotesStore store(file(), clock);
  store.saveNote({1, 1, 1}, "Љубав трпи");
  store.saveNote({1, 1, 2}, "čovek i Đorđe");
  store.saveNote({1, 1, 3}, "日本 and Ελλάδα");
  store.saveNote({1, 1, 4}, "ništa");
  const struct {
    const char* filter;
    std::vector<int> verses;
  } cases[] = {
      {"ljubav", {1}}, {"LJUBAV", {1}}, {"љубав", {1}},     {"Трпи", {1}},  {"covek", {2}}, {"човек", {2}},
      {"djordje", {2}}, {"日本", {3}},  {"ελλάδα", {}},     {"Ελλ", {3}},   {"i", {1, 2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    std::vector<int> verses;
    for (const Note& note : store.notesMatching(c.filter)) verses.push_back(note.verse.verse);
    // Comparing whole vectors checks the order of the notes found as well as which they are.
    EXPECT_EQ(verses, c.verses);
  }
}

// The notes mode reads on a thread of its own, through a connection of its
// own, while the window writes: a change under way never holds it up.
TEST_F(NotesStoreTest, AReaderOfItsOwnReadsWhatTheStoreKeptWhileAChangeIsUnderWay) {
  NotesStore store(file(), clock);
  store.addBookmark("Molitve", kJohn3_16, 17);
  store.setHighlight(kGenesis1_1, 2);
  store.saveNote(kJohn3_16, "Љубав трпи");
  const NotesReader reader(file());
  Database writer(file());
  // BEGIN IMMEDIATE takes the write lock at once, and the deletion stays uncommitted, so other
  // connections must go on seeing the note.
  writer.execute("BEGIN IMMEDIATE; DELETE FROM notes;");
  const NotesContent read = reader.everything();  // a reader that waited would fail with Busy
  EXPECT_EQ(read.bookmarks, store.everything().bookmarks);
  EXPECT_EQ(read.highlights, store.everything().highlights);
  EXPECT_EQ(read.notes, store.everything().notes);
  EXPECT_EQ(reader.notesMatching("ljubav"), store.notesMatching("ljubav"));
  // Ends the open transaction and takes the deletion back.
  writer.execute("ROLLBACK");
}

}  // namespace
}  // namespace biblija::notes
