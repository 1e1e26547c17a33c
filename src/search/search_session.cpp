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

void SearchSession::showListing(std::vector<ListedVerse> verses, int wrapWidth, SearchSink& sink) {
  showVerses(verses, wrapWidth, sink);
  shown_ = std::move(verses);
  criteriaChanged_ = true;
}

SearchOutcome SearchSession::repeatShown(const std::filesystem::path& libraryFolder, int wrapWidth,
                                         SearchSink& sink) {
  if (const auto* listing = std::get_if<std::vector<ListedVerse>>(&shown_)) {
    SearchOutcome outcome;
    outcome.status = SearchOutcome::Status::Completed;
    outcome.hits = int(listing->size());
    showVerses(*listing, wrapWidth, sink);
    return outcome;
  }
  if (const auto* search = std::get_if<Run>(&shown_)) {
    const Run again = *search;
    return run(libraryFolder, again.checks, again.query, wrapWidth, sink);
  }
  return {};
}

SearchOutcome SearchSession::run(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                                 const Query& query, int wrapWidth, SearchSink& sink) {
  shown_ = Run{query, checks};
  return runSearch(libraryFolder, checks, query, wrapWidth, sink);
}

}  // namespace biblija
