/*
 * Carries verse numbers between the Bible being read and the numbering that the stored notes use.
 * Single verses go through the mapping one way or the other; a span is carried verse by verse and
 * gathered again by chapter. For a page, marksOf works out which stored chapters can hold its
 * marks, reads them from the store and carries each mark back to the page's own verses.
 */
#include "notes/notes_numbering.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "notes/notes_store.h"

namespace biblija::notes {
namespace {

// The mapping counts books as rows from 0 while a VerseKey counts them from 1: book 1 goes in as
// row 0, and a place in row 0 comes back as book 1.
std::vector<VerseKey> carried(const PlaceMapping& mapping, const VerseKey& verse) {
  if (!mapping) return {verse};
  std::vector<VerseKey> keys;
  for (const VersePlace& place : mapping({verse.book - 1, verse.chapter, verse.verse}))
    keys.push_back({place.row + 1, place.chapter, place.verse});
  return keys;
}

}  // namespace

std::vector<VerseKey> NotesNumbering::keysOf(const VerseKey& verse) const { return carried(mappings_.toSecond, verse); }

std::vector<VerseKey> NotesNumbering::versesOf(const VerseKey& key) const { return carried(mappings_.toFirst, key); }

std::vector<VerseRange> NotesNumbering::keySpansOf(const VerseRange& span) const {
  std::map<std::pair<int, int>, VerseRange> byChapter;
  for (int verse = span.first.verse; verse <= span.lastVerse; ++verse)
    for (const VerseKey& key : keysOf({span.first.book, span.first.chapter, verse})) {
      // The first key met in a chapter starts its span and later ones widen it, so keys 5, 4 and 7
      // give 4 to 7.
      VerseRange& keys = byChapter.try_emplace({key.book, key.chapter}, VerseRange{key, key.verse}).first->second;
      keys.first.verse = std::min(keys.first.verse, key.verse);
      keys.lastVerse = std::max(keys.lastVerse, key.verse);
    }
  std::vector<VerseRange> spans;
  for (const auto& [chapter, keys] : byChapter) spans.push_back(keys);
  return spans;
}

ChapterMarks NotesNumbering::marksOf(const NotesStore& store, int book, int chapter) const {
  if (!mappings_.toSecond) {
    ChapterMarks marks = store.chapter(book, chapter);
    marks.bookmarks.clear();
    return marks;
  }
  // The chapters of keys that any verse a chapter may have lands in; each
  // mark found there is kept at the verses of this chapter it comes back to.
  std::vector<int> everyVerse(kMaxVerse);
  std::iota(everyVerse.begin(), everyVerse.end(), 1);
  // A key can come back to verses of a neighbouring chapter, which must not show on this page.
  const auto here = [&](const VerseKey& key) {
    std::vector<VerseKey> verses = versesOf(key);
    std::erase_if(verses, [&](const VerseKey& verse) { return verse.book != book || verse.chapter != chapter; });
    return verses;
  };
  ChapterMarks shown;
  for (const auto& [row, keyChapter] : secondChapters(book - 1, chapter, everyVerse, mappings_)) {
    const ChapterMarks marks = store.chapter(row + 1, keyChapter);
    for (const Highlight& highlight : marks.highlights)
      for (const VerseKey& verse : here(highlight.verse)) shown.highlights.push_back({verse, highlight.colour});
    for (const Note& note : marks.notes)
      for (const VerseKey& verse : here(note.verse)) shown.notes.push_back({verse, note.text, note.created, note.changed});
  }
  return shown;
}

}  // namespace biblija::notes
