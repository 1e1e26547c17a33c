#pragma once
// The word index of a library, made once with the Serbian dictionary and kept
// in the user's settings folder (never in the library) until the library's
// pages, the dictionary or the rules and table of forms change.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "language/word_index.h"

namespace biblija {

struct WordIndexLoad {
  enum class Status {
    Ready,              // index holds the library's words
    NoDictionary,       // the dictionary is not installed
    Failed,             // the dictionary could not be read, or the library is too large (detail says why)
    LibraryUnreadable,  // a page could not be read: the search itself says so
  };
  Status status = Status::Failed;
  std::shared_ptr<const WordIndex> index;
  std::string detail;  // UTF-8, for Failed
  bool made = false;   // made now rather than read from the settings folder
};

// The index of the library in libraryFolder: read from settingsFolder when it
// was made there for the same pages, dictionary, rules and table, else made
// (progress gets the percent done) and kept there. A kept file that is stale,
// damaged, too large or no regular file is never read as an index.
// How a kept index is held: a holder that keeps it long (the window) takes a
// copy, which nothing done to the kept file later can reach; one that keeps
// it for a search (a command) reads the file in place, mapped, and spares the
// copy.
enum class IndexHolding { Copied, Mapped };
// When the pages are checked against the stamps the index holds: now, every
// page; or by the search it is read for, which looks at each page it
// searches anyway and says when one has changed (see runSearch).
enum class PageCheck { Now, BySearch };
WordIndexLoad loadWordIndex(const std::filesystem::path& libraryFolder, const std::filesystem::path& settingsFolder,
                            const std::function<void(int percent)>& progress = {},
                            IndexHolding holding = IndexHolding::Copied, PageCheck check = PageCheck::Now);

}  // namespace biblija
