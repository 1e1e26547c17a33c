#pragma once
// A search sink that writes down every call it gets, in order, so that two
// runs can be compared call for call.
#include <string>
#include <vector>

#include "search/search_sink.h"

namespace biblija::testing {

class SinkCallLog : public SearchSink {
 public:
  SinkCallLog(bool showsParts, bool keepsLines) : showsParts_(showsParts), keepsLines_(keepsLines) {}

  void listCleared() override { calls.push_back("cleared"); }
  void lineAppended(std::string_view line, int bookRow) override {
    calls.push_back("line " + std::to_string(bookRow) + " " + std::string(line));
  }
  bool showsMatchedParts() const override { return showsParts_; }
  void matchedPartsOfLine(const std::vector<TextRange>& parts) override {
    std::string call = "parts";
    for (const TextRange& part : parts) call += " " + std::to_string(part.begin) + "-" + std::to_string(part.end);
    calls.push_back(call);
  }
  bool keepsLines() const override { return keepsLines_; }
  void hitAdded(int hits) override { calls.push_back("hit " + std::to_string(hits)); }
  void pageSkipped(const std::filesystem::path& entry, std::string_view reason) override {
    calls.push_back("skipped " + entry.string() + ": " + std::string(reason));
  }
  void pageDone(int percent, int hits) override {
    calls.push_back("page " + std::to_string(percent) + " " + std::to_string(hits));
  }
  void runCompleted(bool anyWeight) override { calls.push_back(anyWeight ? "completed" : "completed, none"); }

  std::vector<std::string> calls;

 private:
  const bool showsParts_;
  const bool keepsLines_;
};

}  // namespace biblija::testing
