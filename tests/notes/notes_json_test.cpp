// The export file: what the store holds comes back whole through it, an
// import merges without duplicates, and a hostile file is refused with a
// clear message and changes nothing.
#include <gtest/gtest.h>

#include "library/catalogue.h"
#include "notes/notes_error.h"
#include "notes/notes_json.h"
#include "notes/notes_store.h"
#include "temp_dir.h"

namespace biblija::notes {
namespace {

using testing::TempDir;

// Carries notes between stores through the export text: notesJson writes what everything returns,
// readNotesJson parses it and merge adds it to a store. The tests check that nothing is lost or
// doubled on the way, that the later change of a note wins, and that a refused file leaves the
// store as it was. The fixed time makes the expected texts and comparisons exact.
constexpr Seconds kTime = 1'800'000'000;  // 2027-01-15T08:00:00Z

// Two folders, two bookmarks, two highlights and one note make the seven entries that the merge
// counts below rely on. The note's text mixes what JSON must escape (quotes, a backslash, a
// newline, a tab, a control byte) with characters of several UTF-8 lengths.
NotesContent sampleContent() {
  return {{"Molitve", "Утеха \"у\" невољи"},
          {{"Molitve", {43, 3, 16}, 18, kTime}, {"Утеха \"у\" невољи", {19, 23, 1}, 1, kTime + 1}},
          {{{1, 1, 1}, 5}, {{66, 22, 21}, 1}},
          {{{43, 3, 16}, "Бог је љубав\n\t\"цитат\" \\ \x01 日本 😀", kTime, kTime + 3600}}};
}

// Members must be empty or begin with a comma, as they are pasted straight after the version.
// Nothing is escaped, so a case can put broken syntax or invalid bytes into the file.
std::string fileWith(const std::string& members) {
  return R"({"format": "versokalmin-notes", "version": 1)" + members + "}";
}

TEST(NotesJson, WhatIsExportedComesBackWholeAndMergesWithoutDuplicates) {
  const TempDir dir;
  NotesStore from(dir.path() / "from.sqlite");
  from.merge(sampleContent());
  const std::string json = notesJson(from.everything());
  EXPECT_NE(json.find("\"created\": \"2027-01-15T08:00:00Z\""), std::string::npos) << json;
  EXPECT_EQ(readNotesJson(json).notes, sampleContent().notes);

  NotesStore into(dir.path() / "into.sqlite");
  // A verse without a note in the sample, so the import must leave it alone and still add all
  // seven entries.
  into.saveNote({1, 1, 2}, "своја");
  const MergeCount first = into.merge(readNotesJson(json));
  EXPECT_EQ(first.added, 7);
  const MergeCount again = into.merge(readNotesJson(json));
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.alreadyThere, 7);
  NotesContent expected = from.everything();
  // The store's own note is fetched from it because its times come from the real clock. It goes
  // first, as 1:1:2 stands before 43:3:16 in the expected order.
  expected.notes.insert(expected.notes.begin(), into.chapter(1, 1).notes.front());
  EXPECT_EQ(into.everything().bookmarks, expected.bookmarks);
  EXPECT_EQ(into.everything().notes, expected.notes);
}

TEST(NotesJson, ANoteChangedLaterReplacesTheOneOfItsVerse) {
  const TempDir dir;
  // The clock stands still, so the note saved here is created and changed at kTime, and the
  // imports can be dated a second to either side of it.
  NotesStore store(dir.path() / "notes.sqlite", [] { return kTime; });
  store.saveNote({1, 1, 1}, "here");
  const auto imported = [](Seconds changed, const char* text) {
    return NotesContent{{}, {}, {}, {{{1, 1, 1}, text, kTime - 10, changed}}};
  };
  EXPECT_EQ(store.merge(imported(kTime - 1, "older")).added, 0);
  EXPECT_EQ(store.merge(imported(kTime + 1, "here")).added, 0);  // the same words, later: nothing to do
  EXPECT_EQ(store.merge(imported(kTime + 1, "newer")).added, 1);
  // The replacement takes the imported text and time of change but keeps the store's time of
  // creation, kTime, not the imported kTime - 10.
  EXPECT_EQ(store.everything().notes, (std::vector<Note>{{{1, 1, 1}, "newer", kTime, kTime + 1}}));
}

TEST(NotesJson, RefusesAHostileFileAndChangesNothing) {
  // Valid entries, each with its comma, so that the bad one put after them has index 99999 and
  // shows that checking goes on to the end of a long list.
  const std::string entries99999 = [] {
    std::string list;
    for (int i = 0; i < 99'999; ++i) list += R"({"book": 19, "chapter": 119, "verse": 1, "colour": 1},)";
    return list;
  }();
  // Each case pairs a file with a fragment that its error message must contain, often the place of
  // the fault. Book 4294967297 is 2^32 + 1, which would pass as book 1 if cut to 32 bits. The huge
  // file exceeds the limit because its folder name alone fills kMaxImportBytes.
  const struct {
    const char* what;
    std::string json;
    const char* saying;
  } cases[] = {
      {"not JSON", "<notes/>", "byte 0: not JSON"},
      {"a trailing comma", fileWith(R"(, "folders": ["a",])"), "a value expected"},
      {"text after the value", fileWith("") + "{}", "text after the end"},
      {"another format", R"({"format": "other", "version": 1})", "not a notes file"},
      {"a later version", R"({"format": "versokalmin-notes", "version": 2})", "version 2"},
      {"no version", R"({"format": "versokalmin-notes"})", "\"version\" missing"},
      {"an unknown member", fileWith(R"(, "colours": [])"), "unknown member \"colours\""},
      {"a list of the wrong type", fileWith(R"(, "notes": {})"), "notes: a list expected"},
      {"a verse as text", fileWith(R"(, "highlights": [{"book": 1, "chapter": 1, "verse": "1", "colour": 1}])"),
       "highlights[0].verse: a whole number expected"},
      {"a fraction", fileWith(R"(, "highlights": [{"book": 1, "chapter": 1, "verse": 1.5, "colour": 1}])"),
       "only whole numbers"},
      {"a number past int", fileWith(R"(, "highlights": [{"book": 4294967297, "chapter": 1, "verse": 1, "colour": 1}])"),
       "out of range"},
      {"book 67", fileWith(R"(, "highlights": [{"book": 67, "chapter": 1, "verse": 1, "colour": 1}])"),
       "highlights[0]: no such verse"},
      {"chapter 0", fileWith(R"(, "notes": [{"book": 1, "chapter": 0, "verse": 1, "text": "", "created": "2027-01-15T08:00:00Z", "changed": "2027-01-15T08:00:00Z"}])"),
       "notes[0]: no such verse"},
      {"colour 9", fileWith(R"(, "highlights": [{"book": 1, "chapter": 1, "verse": 1, "colour": 9}])"),
       "colour is 1 to 5"},
      {"a time that is no time", fileWith(R"(, "bookmarks": [{"folder": "a", "book": 1, "chapter": 1, "verse": 1, "lastVerse": 1, "created": "2027-02-30T08:00:00Z"}])"),
       "bookmarks[0].created: a UTC time"},
      {"invalid UTF-8", fileWith(", \"folders\": [\"\xff\"]"), "not UTF-8"},
      {"an overlong UTF-8 form", fileWith(", \"folders\": [\"\xC0\xAF\"]"), "not UTF-8"},
      {"a lone surrogate", fileWith(R"(, "folders": ["\ud800"])"), "surrogate"},
      {"a member twice", fileWith(R"(, "notes": [], "notes": [])"), "\"notes\" twice"},
      {"too deep", fileWith(R"(, "notes": [{"text": ["a"]}])"), "nested deeper"},
      {"an empty folder name", fileWith(R"(, "folders": [""])"), "folders[0]: a folder name"},
      {"the 100,000th entry bad", fileWith(", \"highlights\": [" + entries99999 +
                                            R"({"book": 19, "chapter": 151, "verse": 1, "colour": 1}])"),
       "highlights[99999]: no such verse"},
      {"huge", fileWith(", \"folders\": [\"" + std::string(kMaxImportBytes, 'a') + "\"]"), "larger than 64 MiB"},
  };
  const TempDir dir;
  NotesStore store(dir.path() / "notes.sqlite");
  // The store must hold something, or a refused import that emptied it would go unnoticed.
  store.merge(sampleContent());
  const std::string before = notesJson(store.everything());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // The file is read before merge is entered, so a fault found in reading never reaches the
      // store.
      store.merge(readNotesJson(c.json));
      ADD_FAILURE() << "imported";
    } catch (const NotesError& error) {
      EXPECT_EQ(error.kind(), NotesError::Kind::BadImport);
      EXPECT_NE(std::string(error.what()).find(c.saying), std::string::npos) << error.what();
    }
  }
  // Compared once after all the cases, since one store serves them all and a change made by any
  // would still show.
  EXPECT_EQ(notesJson(store.everything()), before);
}

TEST(NotesJson, TakesAHundredThousandEntriesAtOnce) {
  NotesContent content;
  // Books count from 1 but the table from 0. Verses run to 100 in each chapter whatever its real
  // length, so 1000 chapters fill the list; once it is full, the outer loops run on and add
  // nothing.
  for (int book = 1; book <= kBookCount; ++book)
    for (int chapter = 1; chapter <= bookTable()[std::size_t(book - 1)].chapterCount; ++chapter)
      for (int verse = 1; verse <= 100 && content.notes.size() < 100'000; ++verse)
        content.notes.push_back({{book, chapter, verse}, "note " + std::to_string(content.notes.size()), kTime, kTime});
  const NotesContent read = readNotesJson(notesJson(content));
  ASSERT_EQ(read.notes.size(), content.notes.size());
  const TempDir dir;
  NotesStore store(dir.path() / "notes.sqlite");
  EXPECT_EQ(store.merge(read).added + store.merge(read).alreadyThere, 200'000);
  EXPECT_EQ(store.everything().notes.size(), 100'000u);
}

}  // namespace
}  // namespace biblija::notes
