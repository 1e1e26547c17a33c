#include "search/search_session.h"

namespace biblija {

SearchOutcome SearchSession::request(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                                     const Query& query, int wrapWidth, SearchSink& sink) {
  SearchOutcome outcome;
  if (!query.allEmpty() && (query != lastQuery_ || criteriaChanged_)) {
    outcome = run(libraryFolder, checks, query, wrapWidth, sink);
    if (outcome.status != SearchOutcome::Status::Completed) return outcome;
  }
  lastQuery_ = query;
  criteriaChanged_ = false;
  return outcome;
}

SearchOutcome SearchSession::repeatShown(const std::filesystem::path& libraryFolder, int wrapWidth,
                                         SearchSink& sink) {
  if (!shown_) return {};
  const Run again = *shown_;
  return run(libraryFolder, again.checks, again.query, wrapWidth, sink);
}

SearchOutcome SearchSession::run(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                                 const Query& query, int wrapWidth, SearchSink& sink) {
  shown_ = Run{query, checks};
  return runSearch(libraryFolder, checks, query, wrapWidth, sink);
}

}  // namespace biblija
