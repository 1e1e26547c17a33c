#pragma once
// A search sink that records everything it is told, for the tests.
#include <string>
#include <vector>

#include "library/cp1251.h"
#include "search/search_sink.h"

namespace biblija::testing {

class RecordingSink : public SearchSink {
 public:
  void listCleared() override {
    ++clears;
    lines.clear();
    rows.clear();
  }
  void lineAppended(std::string_view line, int bookRow) override {
    lines.push_back(cp1251ToUtf8(line));
    rows.push_back(bookRow);
  }
  void hitAdded(int hits) override { hitCounts.push_back(hits); }
  bool keepsLines() const override { return keepLines; }
  void pageSkipped(const std::filesystem::path& entry, std::string_view reason) override {
    skipped.push_back(entry.filename().string() + ": " + std::string(reason));
  }
  void pageDone(int percent, int hits) override { pages.push_back({percent, hits}); }
  void runCompleted(bool anyWeight) override { completed.push_back(anyWeight); }

  bool keepLines = true;  // false: a sink that only counts, as --count
  int clears = 0;
  std::vector<std::string> lines;  // UTF-8, for readable expectations
  std::vector<int> rows;
  std::vector<int> hitCounts;
  std::vector<std::string> skipped;  // "name: reason"
  std::vector<std::pair<int, int>> pages;
  std::vector<bool> completed;
};

}  // namespace biblija::testing
