#pragma once
// One search over the checked books of a library.
#include <filesystem>
#include <string>
#include <string_view>

#include "library/catalogue.h"
#include "search/query.h"
#include "search/result_limit.h"
#include "search/search_sink.h"

namespace biblija {

struct SearchOutcome {
  enum class Status {
    NotSearched,     // all fields empty, or the same request again: nothing searched
    Completed,       // every checked book searched
    TooManyResults,  // stopped after the hit that took the kept lines past kMaxResultLines
    FileError,       // a folder or page could not be read, or a page name had no chapter
    // A forms search met a page that is not as the word index was made
    // from: the index must be made again (loadWordIndex) and the search run
    // again. The sink may have heard of some hits.
    StaleWordIndex,
  };
  Status status = Status::NotSearched;
  std::string message;  // UTF-8, for TooManyResults and FileError
  int hits = 0;
};

// The cores this process may run on: the threads a search reads and
// matches pages on.
unsigned searchThreadCount();

// Searches every checked book of the library folder (the one holding the
// book folders) and reports to sink. Never throws for what it reads. The
// pages are read and matched on `threads` threads, the calling one included;
// the sink hears of them on the calling thread, in the pages' order, exactly
// as from one thread.
SearchOutcome runSearch(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                        const Query& query, int wrapWidth, SearchSink& sink,
                        unsigned threads = searchThreadCount());

}  // namespace biblija
