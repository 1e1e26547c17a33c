#pragma once
// What the matching of a few pages tells a sink, kept to be handed on later:
// the pages of a search are matched on several threads, and their hits reach
// the real sink one page after another, in the pages' order.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_sink.h"

namespace biblija {

class PageRecord : public SearchSink {
 public:
  explicit PageRecord(bool showsMatchedParts) : showsMatchedParts_(showsMatchedParts) {}

  // Empties the record for other pages, keeping its buffers.
  void clear();
  // A page's calls are all recorded.
  void pageEnded();

  // The sink's calls that a page's matching makes, recorded in their order.
  void lineAppended(std::string_view line, int bookRow) override;
  bool showsMatchedParts() const override { return showsMatchedParts_; }
  void matchedPartsOfLine(const std::vector<TextRange>& parts) override;
  void hitAdded(int hits) override;
  // A run's own calls, never made for one page.
  void listCleared() override {}
  void pageDone(int, int) override {}
  void runCompleted(bool) override {}

  // What ended the matching early: it stands after the recorded calls.
  std::exception_ptr error;

  // Makes the recorded calls on sink in their order: each line, the parts of
  // a line, for each hit hitCompleted(lines of the hit) and for each page
  // pageCompleted(), either of which may throw to stop there. Then rethrows
  // the error, if any.
  template <typename HitCompleted, typename PageCompleted>
  void replay(SearchSink& sink, HitCompleted&& hitCompleted, PageCompleted&& pageCompleted) const {
    int hitLines = 0;
    for (const Call& call : calls_) {
      switch (call.kind) {
        case Call::Kind::Line:
          sink.lineAppended(std::string_view(text_).substr(call.at, call.size), call.row);
          ++hitLines;
          break;
        case Call::Kind::Parts:
          sink.matchedPartsOfLine(parts_[call.at]);
          break;
        case Call::Kind::Hit:
          hitCompleted(hitLines);
          hitLines = 0;
          break;
        case Call::Kind::PageEnd:
          pageCompleted();
          break;
      }
    }
    if (error) std::rethrow_exception(error);
  }

 private:
  struct Call {
    enum class Kind { Line, Parts, Hit, PageEnd } kind;
    std::size_t at;    // a line's place in text_, or the parts' index in parts_
    std::size_t size;  // a line's size
    int row;           // a line's book row
  };
  const bool showsMatchedParts_;
  std::vector<Call> calls_;
  std::string text_;  // the lines, one after another
  std::vector<std::vector<TextRange>> parts_;
};

}  // namespace biblija
