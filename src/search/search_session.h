#pragma once
// The request that decides whether to search at all (LastQuery,
// CriteriaChanged), and the state that outlives one request.
#include <filesystem>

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

 private:
  Query lastQuery_;
  bool criteriaChanged_ = true;
};

}  // namespace biblija
