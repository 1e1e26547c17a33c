#pragma once
// A search session whose criteria count as unchanged, so that a test sees
// whether a command marks them changed.
#include "search/search_session.h"

namespace biblija::testing {

inline void settleCriteria(SearchSession& session) {
  struct NoSink : SearchSink {
    void listCleared() override {}
    void lineAppended(std::string_view, int) override {}
    void pageDone(int, int) override {}
    void runCompleted(bool) override {}
  } sink;
  // A request with all fields empty searches nothing and clears the flag.
  session.request({}, BookChecks{}, Query{}, 72, sink);
}

}  // namespace biblija::testing
