#pragma once
// The verses of the Bible read and the notes' keys, which follow the
// catalogue's numbering: a Bible of another versification carries its verses
// to the keys and back through the mapping side by side uses, so that a note
// made in one Bible is found at the same verse in every other.
#include <vector>

#include "library/aligned_verses.h"
#include "notes/verse_notes.h"

namespace biblija::notes {

class NotesStore;

class NotesNumbering {
 public:
  // mappings.toSecond carries a verse of the Bible to the keys' numbering,
  // toFirst back; both empty for a Bible numbered as the keys are.
  explicit NotesNumbering(VerseMappings mappings = {}) : mappings_(std::move(mappings)) {}

  // The keys a verse of the Bible is kept under: one, several for a verse
  // the catalogue splits, none for one it lacks.
  std::vector<VerseKey> keysOf(const VerseKey& verse) const;
  // The Bible's verses a key stands for.
  std::vector<VerseKey> versesOf(const VerseKey& key) const;
  // A span of the Bible's verses as spans of keys, one a chapter it reaches.
  std::vector<VerseRange> keySpansOf(const VerseRange& span) const;

  // The highlights and notes of a chapter of the Bible, at its own verses
  // (the bookmarks, which a page does not show, are left out).
  ChapterMarks marksOf(const NotesStore& store, int book, int chapter) const;

 private:
  VerseMappings mappings_;
};

}  // namespace biblija::notes
