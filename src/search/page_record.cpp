/*
 * Keeps sink calls as entries in call order, which point by offset or index into the stored text
 * and part lists.
 */
#include "search/page_record.h"

namespace biblija {

void PageRecord::clear() {
  error = nullptr;
  calls_.clear();
  text_.clear();
  parts_.clear();
}

void PageRecord::pageEnded() { calls_.push_back({Call::Kind::PageEnd, 0, 0, -1}); }

void PageRecord::lineAppended(std::string_view line, int bookRow) {
  // Recorded before the append, while text_.size() is still the offset where this line will begin.
  calls_.push_back({Call::Kind::Line, text_.size(), line.size(), bookRow});
  text_.append(line);
}

void PageRecord::matchedPartsOfLine(const std::vector<TextRange>& parts) {
  calls_.push_back({Call::Kind::Parts, parts_.size(), 0, -1});
  parts_.push_back(parts);
}

void PageRecord::hitAdded(int) { calls_.push_back({Call::Kind::Hit, 0, 0, -1}); }

}  // namespace biblija
