#include "search/search_session.h"

namespace biblija {

SearchOutcome SearchSession::request(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                                     const Query& query, int wrapWidth, SearchSink& sink) {
  SearchOutcome outcome;
  if (!query.allEmpty() && (query != lastQuery_ || criteriaChanged_)) {
    outcome = runSearch(libraryFolder, checks, query, wrapWidth, sink);
    if (outcome.status != SearchOutcome::Status::Completed) return outcome;
  }
  lastQuery_ = query;
  criteriaChanged_ = false;
  return outcome;
}

}  // namespace biblija
