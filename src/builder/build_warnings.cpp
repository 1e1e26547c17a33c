#include "builder/build_warnings.h"

#include <algorithm>

namespace biblija::builder {
namespace {

// "3", "3-5" or "3, 7-9, 12" for a sorted list of numbers.
std::string ranges(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (j > i) text += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return text;
}

std::string chapters(const std::vector<int>& numbers) {
  return (numbers.size() == 1 ? "chapter " : "chapters ") + ranges(numbers);
}

}  // namespace

std::vector<std::string> missingPartWarnings(const BibleText& text) {
  std::vector<std::string> warnings;
  for (int row = 0; row < kBookCount; ++row) {
    const std::vector<Chapter>& present = text[std::size_t(row)];
    const int count = bookTable()[row].chapterCount;
    const std::string book = "book " + std::to_string(row + 1) + " (" + displayNameUtf8(row) + ")";
    if (present.empty()) {
      warnings.push_back(book + " has no verses; its folder stays empty");
      continue;
    }
    std::vector<int> missing;
    std::vector<int> extra;
    for (int chapter = 1; chapter <= count; ++chapter)
      if (std::none_of(present.begin(), present.end(), [&](const Chapter& c) { return c.number == chapter; }))
        missing.push_back(chapter);
    for (const Chapter& c : present)
      if (c.number > count) extra.push_back(c.number);
    if (!missing.empty())
      warnings.push_back(book + " lacks " + chapters(missing) + " of its " + std::to_string(count));
    if (!extra.empty())
      warnings.push_back(book + " has " + chapters(extra) + " beyond its " + std::to_string(count) +
                         "; they are built as well");
  }
  return warnings;
}

}  // namespace biblija::builder
