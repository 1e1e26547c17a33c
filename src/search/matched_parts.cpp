/*
 * Finds the ranges of a text to emphasise for a query, and cuts such ranges to a piece of the
 * text. A forms query goes to its own matcher; an exact one is searched in the text as given, a
 * loose one in its folded form, with the positions then mapped back.
 */
#include "search/matched_parts.h"

#include <algorithm>

#include "search/forms_query.h"
#include "search/loose_fold.h"

namespace biblija {
namespace {

// Every occurrence of each must and may field in a tested line, overlapping ones included.
std::vector<TextRange> occurrences(const SearchedQuery& query, std::string_view line) {
  std::vector<TextRange> found;
  for (const SearchedField* field : {&query.edit3, &query.edit31, &query.edit1, &query.edit2})
    for (const Occurrence& o : occurrencesOf(*field, line)) found.push_back({o.begin, o.end});
  return found;
}

}  // namespace

std::vector<TextRange> mergedParts(std::vector<TextRange> ranges) {
  std::sort(ranges.begin(), ranges.end(), [](TextRange a, TextRange b) { return a.begin < b.begin; });
  std::vector<TextRange> result;
  // Sorted by begin, a range can only join the last one kept. The larger end wins because a range
  // may lie inside another: 2-9 and 3-5 give 2-9.
  for (const TextRange& range : ranges)
    if (!result.empty() && range.begin <= result.back().end)
      result.back().end = std::max(result.back().end, range.end);
    else
      result.push_back(range);
  return result;
}

std::vector<TextRange> matchedParts(const Query& query, std::string_view text) {
  if (query.forms) return formsMatchedParts(formsQuery(query), text);
  const SearchedQuery searched = searchedQuery(query);
  if (!query.loose) return mergedParts(occurrences(searched, text));
  const FoldedWithOrigins foldedText = foldedWithOrigins(text);
  std::vector<TextRange> parts = occurrences(searched, foldedText.text);
  // Maps the last folded byte, then adds one, to take in its whole character: љ at 4 folds to
  // "lj", and a match of "l" alone gives 4-5.
  for (TextRange& part : parts)
    part = {foldedText.origins[part.begin], foldedText.origins[part.end - 1] + std::size_t(1)};
  return mergedParts(std::move(parts));
}

std::vector<TextRange> partsWithin(const std::vector<TextRange>& parts, std::size_t from,
                                   std::size_t length) {
  std::vector<TextRange> within;
  for (const TextRange& part : parts) {
    const std::size_t begin = std::max(part.begin, from);
    const std::size_t end = std::min(part.end, from + length);
    // A part wholly outside the window has begin >= end here and is dropped.
    if (begin < end) within.push_back({begin - from, end - from});
  }
  return within;
}

}  // namespace biblija
