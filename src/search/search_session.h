#pragma once
// The request that decides whether to search at all (LastQuery,
// CriteriaChanged), and the state that outlives one request.
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "library/catalogue.h"
#include "search/query.h"
#include "search/search_run.h"
#include "search/search_sink.h"
#include "search/verse_listing.h"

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

  // Shows verses that references named as the list's lines, as a search
  // shows its hits (see showVerses). The next request searches even with
  // the same words, since the list no longer shows their hits.
  SearchOutcome showListing(std::vector<ListedVerse> verses, int wrapWidth, SearchSink& sink);

  // Shows the lines the list shows once more, wrapped to another width (the
  // list's letters changed size): the search runs again with its own query
  // and books, the verses of a listing are shown again. NotSearched when the
  // list was never filled. LastQuery and the flag stay as they are.
  SearchOutcome repeatShown(const std::filesystem::path& libraryFolder, int wrapWidth, SearchSink& sink);

 private:
  SearchOutcome run(const std::filesystem::path& libraryFolder, const BookChecks& checks, const Query& query,
                    int wrapWidth, SearchSink& sink);

  Query lastQuery_;
  bool criteriaChanged_ = true;
  // What the list shows: the query and books of the last run, whatever its
  // outcome, or the verses of the last listing.
  struct Run {
    Query query;
    BookChecks checks;
  };
  std::variant<std::monostate, Run, std::vector<ListedVerse>> shown_;
};

}  // namespace biblija
