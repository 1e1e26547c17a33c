#pragma once
// The request that decides whether to search at all (LastQuery,
// CriteriaChanged), and the state that outlives one request.
#include <filesystem>
#include <optional>

#include "library/catalogue.h"
#include "search/query.h"
#include "search/search_run.h"
#include "search/search_sink.h"

namespace biblija {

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

  // Runs the search whose lines the list shows once more, with its own
  // query and books, wrapped to another width (the list's letters changed
  // size). NotSearched when nothing was searched yet. LastQuery and the flag
  // stay as they are.
  SearchOutcome repeatShown(const std::filesystem::path& libraryFolder, int wrapWidth, SearchSink& sink);

 private:
  SearchOutcome run(const std::filesystem::path& libraryFolder, const BookChecks& checks, const Query& query,
                    int wrapWidth, SearchSink& sink);

  Query lastQuery_;
  bool criteriaChanged_ = true;
  // The query and books of the last run, whatever its outcome: what the list shows.
  struct Run {
    Query query;
    BookChecks checks;
  };
  std::optional<Run> shown_;
};

}  // namespace biblija
