/*
 * Decides whether a request needs a search, and remembers what last filled the list so that it can
 * be filled again at another width. Requests and repeated searches both go through run, which
 * records query and books before searching. A listing replaces that record with its verses.
 */
#include "search/search_session.h"

namespace biblija {

SearchOutcome SearchSession::request(const std::filesystem::path& libraryFolder, const BookChecks& checks,
                                     const Query& query, int wrapWidth, SearchSink& sink) {
  SearchOutcome outcome;
  if (!query.allEmpty() && (query != lastQuery_ || criteriaChanged_)) {
    outcome = run(libraryFolder, checks, query, wrapWidth, sink);
    // TooManyResults returns here too, leaving the saved query and flag alone, so the same request
    // searches again.
    if (outcome.status != SearchOutcome::Status::Completed) return outcome;
  }
  lastQuery_ = query;
  criteriaChanged_ = false;
  return outcome;
}

SearchOutcome SearchSession::showListing(std::vector<ListedVerse> verses, int wrapWidth, SearchSink& sink) {
  SearchOutcome outcome = showVerses(verses, wrapWidth, sink);
  shown_ = std::move(verses);
  criteriaChanged_ = true;
  return outcome;
}

SearchOutcome SearchSession::repeatShown(const std::filesystem::path& libraryFolder, int wrapWidth,
                                         SearchSink& sink) {
  if (const auto* listing = std::get_if<std::vector<ListedVerse>>(&shown_)) return showVerses(*listing, wrapWidth, sink);
  if (const auto* search = std::get_if<Run>(&shown_)) {
    // A copy, since run assigns shown_, the object that search points into.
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
