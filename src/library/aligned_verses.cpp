#include "library/aligned_verses.h"

#include <algorithm>
#include <optional>

namespace biblija {
namespace {

// A page that repeats a verse number lists its verses once.
void addOnce(std::vector<VersePlace>& places, const VersePlace& place) {
  if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
}

}  // namespace

std::vector<ChapterOf> secondChapters(int row, int chapter, const std::vector<int>& firstVerses,
                                      const VerseMappings& mappings) {
  if (!mappings.toSecond) return {{row, chapter}};
  std::vector<ChapterOf> chapters;
  const auto addPlacesOf = [&](int verse) {
    for (const VersePlace& place : mappings.toSecond({row, chapter, verse}))
      if (std::find(chapters.begin(), chapters.end(), ChapterOf{place.row, place.chapter}) == chapters.end())
        chapters.emplace_back(place.row, place.chapter);
  };
  for (int verse : firstVerses) addPlacesOf(verse);
  if (chapters.empty()) addPlacesOf(1);
  std::sort(chapters.begin(), chapters.end());
  return chapters;
}

std::vector<AlignedRow> alignVerses(int row, int chapter, const std::vector<int>& firstVerses,
                                    const std::map<ChapterOf, std::vector<int>>& secondVerses,
                                    const VerseMappings& mappings) {
  std::map<int, AlignedRow> rows;
  const auto rowAt = [&rows](int position) -> AlignedRow& {
    return rows.try_emplace(position, AlignedRow{position, false, {}}).first->second;
  };
  for (int verse : firstVerses) rowAt(verse).inFirst = true;
  for (const auto& [of, verses] : secondVerses) {
    // The row of the verse before, when it stands in this chapter.
    std::optional<int> rowBefore;
    for (int verse : verses) {
      const VersePlace place{of.first, of.second, verse};
      if (!mappings.toFirst) {
        if (of == ChapterOf{row, chapter}) addOnce(rowAt(verse).second, place);
        continue;
      }
      std::vector<VersePlace> inFirst = mappings.toFirst(place);
      if (inFirst.empty()) {
        // A verse the first Bible has nothing for follows the verse before it.
        if (rowBefore) addOnce(rowAt(*rowBefore).second, place);
        continue;
      }
      std::erase_if(inFirst, [&](const VersePlace& p) { return p.row != row || p.chapter != chapter; });
      rowBefore.reset();
      if (inFirst.empty()) continue;  // it stands in another chapter of the first Bible
      // A verse the first Bible splits stands at the first of its parts.
      rowBefore = std::min_element(inFirst.begin(), inFirst.end())->verse;
      addOnce(rowAt(*rowBefore).second, place);
    }
  }
  std::vector<AlignedRow> ordered;
  ordered.reserve(rows.size());
  for (auto& [position, aligned] : rows) ordered.push_back(std::move(aligned));
  return ordered;
}

}  // namespace biblija
