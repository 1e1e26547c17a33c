#pragma once
// The verses that references name, taken from a library's chapter pages and
// shown as a search shows its hits.
#include <filesystem>
#include <string>
#include <vector>

#include "references/verse_reference.h"
#include "search/search_run.h"
#include "search/search_sink.h"

namespace biblija {

// A verse line of a chapter page (Windows-1251) and where it stands.
struct ListedVerse {
  int row;
  int chapter;
  int verse;
  std::string line;
};

struct VerseListing {
  enum class Status {
    Found,           // every span's chapter, first and last verse are in the library
    MissingChapter,  // the library has no page for chapter
    MissingVerse,    // the chapter's page has no verse `verse`
    FileError,       // a folder or page could not be read: message says which
  };
  Status status = Status::Found;
  std::vector<ListedVerse> verses;  // in the order the references name them
  // For a missing chapter or verse: the reference (as typed) that names it.
  std::string reference;
  int row = -1;
  int chapter = 0;
  int verse = 0;
  std::string message;  // for a file error, UTF-8
};

// Reads the verses of every span of the references from the library folder
// (the one holding the book folders). A span must find its first verse and,
// unless it runs to its chapter's end, its last. Never throws for what it reads.
// Once the verses are enough to take the list past kMaxResultLines at any
// width, where showVerses stops, it reads no further.
// The pages are read on `threads` threads, the calling one included.
VerseListing findVerses(const std::filesystem::path& libraryFolder, const std::vector<VerseReference>& references,
                        unsigned threads = searchThreadCount());

// Hands the verses to sink as a search run hands its hits: the list cleared,
// each verse's lines, hit and progress (the share of the verses shown), then
// the run completed. Stops as a search does after the verse that takes the
// kept lines past kMaxResultLines: Completed or TooManyResults.
SearchOutcome showVerses(const std::vector<ListedVerse>& verses, int wrapWidth, SearchSink& sink);

}  // namespace biblija
