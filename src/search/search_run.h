#pragma once
// One search over the checked books of a library, and the request that
// decides whether to search at all (LastQuery, CriteriaChanged).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "library/catalogue.h"
#include "search/query.h"
#include "search/search_sink.h"

namespace biblija {

using BookChecks = std::array<bool, kBookCount>;

inline constexpr int kMaxResultLines = 32700;
inline constexpr std::string_view kTooManyResultsMessage =
    "Previse pronadjenih podataka po zadatom kriterijumu !";

struct SearchOutcome {
  enum class Status {
    NotSearched,     // all fields empty, or the same request again: nothing searched
    Completed,       // every checked book searched
    TooManyResults,  // stopped after the hit that took the list past kMaxResultLines
    FileError,       // a folder or page could not be read, or a page name had no chapter
  };
  Status status = Status::NotSearched;
  std::string message;  // UTF-8, for the two failures
  int hits = 0;
};

// The reference line of a hit: 23 blanks, the display name, ", глава ", the
// chapter number, ", " and the verse field. Windows-1251.
std::string hitReference(int row, int chapter, std::string_view verseField);

// The library folder below a program folder: "Biblija" in any letter case.
std::filesystem::path libraryFolderIn(const std::filesystem::path& programFolder);

// Searches every checked book of the library folder (the one holding the
// book folders) and reports to sink. Never throws for what it reads.
SearchOutcome runSearch(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                        const Query& query, int wrapWidth, SearchSink& sink);

// The state that outlives one request.
class SearchSession {
 public:
  const Query& lastQuery() const { return lastQuery_; }
  bool criteriaChanged() const { return criteriaChanged_; }
  // Any change of the book selection.
  void markCriteriaChanged() { criteriaChanged_ = true; }

  // A search request: searches unless all fields are empty or they equal the
  // last query with the books unchanged. The fields are saved and the flag
  // cleared unless the run stopped on a failure.
  SearchOutcome request(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                        const Query& query, int wrapWidth, SearchSink& sink);

 private:
  Query lastQuery_;
  bool criteriaChanged_ = true;
};

}  // namespace biblija
