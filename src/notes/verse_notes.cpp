/*
 * Range and encoding checks for bookmarks, highlights and notes: one predicate decides which
 * verses can exist, and one helper turns a failed condition into a BadEntry error. The entry
 * checks return quietly for good input and stop at the first failure, testing the folder and verse
 * before the values that go with them.
 */
#include "notes/verse_notes.h"

#include "library/catalogue.h"
#include "notes/note_folding.h"
#include "notes/notes_error.h"

namespace biblija::notes {

bool isValidVerse(const VerseKey& key) {
  // The book test must come before the table lookup: for book 0 or 67, && stops there instead of
  // indexing outside the table.
  return key.book >= 1 && key.book <= kBookCount && key.chapter >= 1 &&
         key.chapter <= bookTable()[std::size_t(key.book - 1)].chapterCount && key.verse >= 1 && key.verse <= kMaxVerse;
}

namespace {

void checkEntry(bool good, const std::string& what) {
  if (!good) throw NotesError(NotesError::Kind::BadEntry, what);
}

void checkVerse(const VerseKey& verse) {
  checkEntry(isValidVerse(verse), "no such verse: book " + std::to_string(verse.book) + ", chapter " +
                                      std::to_string(verse.chapter) + ", verse " + std::to_string(verse.verse));
}

}  // namespace

void checkFolderName(const std::string& name) {
  checkEntry(!name.empty() && name.size() <= kMaxFolderNameSize && isValidUtf8(name),
             "a folder name is 1 to " + std::to_string(kMaxFolderNameSize) + " bytes of UTF-8");
}

void checkBookmark(const std::string& folder, const VerseKey& first, int lastVerse) {
  checkFolderName(folder);
  checkVerse(first);
  checkEntry(lastVerse >= first.verse && lastVerse <= kMaxVerse, "a bookmark's last verse comes after its first");
}

void checkHighlight(const VerseKey& verse, int colour) {
  checkVerse(verse);
  checkEntry(colour >= 1 && colour <= kHighlightColours,
             "a highlight's colour is 1 to " + std::to_string(kHighlightColours));
}

void checkNote(const VerseKey& verse, std::string_view text) {
  checkVerse(verse);
  checkEntry(isValidUtf8(text), "a note's text is UTF-8");
}

}  // namespace biblija::notes

