#pragma once
// A notes database's worth of entries for the benchmarks: notes, highlights
// and bookmarks on the first verses of every chapter, in catalogue order.
#include <string>

#include "library/catalogue.h"
#include "notes/verse_notes.h"

namespace biblija::bench {

// `notes` notes and as many highlights, and a bookmark on every tenth of
// their verses (at most 100 verses a chapter).
inline notes::NotesContent manyEntries(std::size_t notes) {
  notes::NotesContent content;
  content.folders = {"Molitve"};
  for (int book = 1; book <= kBookCount; ++book)
    for (int chapter = 1; chapter <= bookTable()[std::size_t(book - 1)].chapterCount; ++chapter)
      for (int verse = 1; verse <= 100 && content.notes.size() < notes; ++verse) {
        content.notes.push_back({{book, chapter, verse}, "Белешка о љубави и миру " + std::to_string(verse), 1, 1});
        content.highlights.push_back({{book, chapter, verse}, 1 + verse % notes::kHighlightColours});
        if (verse % 10 == 0) content.bookmarks.push_back({"Molitve", {book, chapter, verse}, verse, 1});
      }
  return content;
}

}  // namespace biblija::bench
