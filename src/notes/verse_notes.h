#pragma once
// What the reader keeps at verses: bookmarks in named folders, highlights in
// one of five colours, and notes. They belong to verses, not to a library:
// a verse is its book (1 to 66, catalogue order), chapter and verse number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace biblija::notes {

struct VerseKey {
  int book = 0;
  int chapter = 0;
  int verse = 0;
  auto operator<=>(const VerseKey&) const = default;
};

// A verse or a span of verses of one chapter.
struct VerseRange {
  VerseKey first;
  int lastVerse = 0;  // == first.verse for a single verse
  auto operator<=>(const VerseRange&) const = default;
};

// The highest verse number taken: above the longest chapter of every
// versification (Psalm 119 has 176 verses).
inline constexpr int kMaxVerse = 200;
inline constexpr int kHighlightColours = 5;  // colours 1 to 5
// The longest folder name, in bytes.
inline constexpr std::size_t kMaxFolderNameSize = 200;

// Seconds since 1970-01-01 00:00 UTC.
using Seconds = std::int64_t;

// A bookmark of one verse or of a span of verses of one chapter.
struct Bookmark {
  std::string folder;  // UTF-8, never empty
  VerseKey first;
  int lastVerse = 0;  // == first.verse for a single verse
  Seconds created = 0;
  auto operator<=>(const Bookmark&) const = default;
};

struct Highlight {
  VerseKey verse;
  int colour = 1;  // 1 to kHighlightColours
  auto operator<=>(const Highlight&) const = default;
};

// One note a verse, plain UTF-8 text of any length.
struct Note {
  VerseKey verse;
  std::string text;
  Seconds created = 0;
  Seconds changed = 0;
  auto operator<=>(const Note&) const = default;
};

// Everything the store holds, or an import file brings.
struct NotesContent {
  std::vector<std::string> folders;
  std::vector<Bookmark> bookmarks;
  std::vector<Highlight> highlights;
  std::vector<Note> notes;
};

// What the reader shows on one chapter page.
struct ChapterMarks {
  std::vector<Highlight> highlights;
  std::vector<Note> notes;
  std::vector<Bookmark> bookmarks;
};

// Whether the key names a verse that can exist: a book of the catalogue, one
// of its chapters, a verse from 1 to kMaxVerse.
bool isValidVerse(const VerseKey& key);

// Each throws NotesError (BadEntry) saying what is wrong with an entry: a
// verse that cannot exist, a span that runs backwards, a colour out of
// range, an empty or overlong folder name, text that is not UTF-8.
void checkFolderName(const std::string& name);
void checkBookmark(const std::string& folder, const VerseKey& first, int lastVerse);
void checkHighlight(const VerseKey& verse, int colour);
void checkNote(const VerseKey& verse, std::string_view text);

}  // namespace biblija::notes
