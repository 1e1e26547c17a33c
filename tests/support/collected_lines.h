#pragma once
// A search sink that keeps the lines a run writes, as the pages' bytes.
#include <string>
#include <string_view>
#include <vector>

#include "search/search_sink.h"

namespace biblija {

class CollectedLines : public SearchSink {
 public:
  void listCleared() override { lines.clear(); }
  void lineAppended(std::string_view line, int) override { lines.emplace_back(line); }
  void pageDone(int, int) override {}
  void runCompleted(bool) override {}
  std::vector<std::string> lines;
};

}  // namespace biblija
