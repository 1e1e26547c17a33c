#pragma once
// Where a query's words stand in a verse text, for showing them emphasised.
#include <cstddef>
#include <string_view>
#include <vector>

#include "search/query.h"

namespace biblija {

// [begin, end) positions in a text.
struct TextRange {
  std::size_t begin;
  std::size_t end;
  bool operator==(const TextRange&) const = default;
};

// Every occurrence in text of a non-empty must or may field, by the query's
// rule (exact, loose, or every form of its words); in order, occurrences that
// overlap or touch merged.
// A loose occurrence covers the whole characters it was folded from.
std::vector<TextRange> matchedParts(const Query& query, std::string_view text);

// Ranges sorted, with those that overlap or touch merged.
std::vector<TextRange> mergedParts(std::vector<TextRange> ranges);

// The parts that fall within [from, from + length), relative to from.
std::vector<TextRange> partsWithin(const std::vector<TextRange>& parts, std::size_t from,
                                   std::size_t length);

}  // namespace biblija
