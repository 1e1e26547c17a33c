/*
 * Compares a text's chapter numbers with the catalogue's counts and words the differences as
 * warnings. missingParts() gathers the facts for each book, and missingPartWarnings() turns them
 * into lines, with numberRanges() shortening the lists of chapters.
 */
#include "builder/build_warnings.h"

#include <algorithm>

namespace biblija::builder {
namespace {

std::string chapters(const std::vector<int>& numbers) {
  return (numbers.size() == 1 ? "chapter " : "chapters ") + numberRanges(numbers);
}

}  // namespace

std::string numberRanges(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    // j runs to the end of the unbroken run that starts at i. For 3, 7, 8, 9, 12 the runs are 3, 7
    // to 9 and 12, giving "3, 7-9, 12"; an empty list gives an empty text.
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (j > i) text += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return text;
}

std::vector<MissingPart> missingParts(const BibleText& text) {
  std::vector<MissingPart> parts;
  for (int row = 0; row < kBookCount; ++row) {
    const std::vector<Chapter>& present = text[std::size_t(row)];
    const int count = bookTable()[row].chapterCount;
    MissingPart part{row, present.empty(), {}, {}};
    // A book without chapters leaves both lists empty, so it gets one warning rather than a list
    // of every chapter. With a count of 5 and chapters 1, 2, 4 and 6, missing is 3 and 5, beyond
    // is 6.
    if (!part.noVerses) {
      for (int chapter = 1; chapter <= count; ++chapter)
        if (std::none_of(present.begin(), present.end(), [&](const Chapter& c) { return c.number == chapter; }))
          part.missing.push_back(chapter);
      for (const Chapter& c : present)
        if (c.number > count) part.beyond.push_back(c.number);
    }
    if (part.noVerses || !part.missing.empty() || !part.beyond.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

std::vector<std::string> missingPartWarnings(const BibleText& text) {
  std::vector<std::string> warnings;
  for (const MissingPart& part : missingParts(text)) {
    const std::string book = "book " + std::to_string(part.row + 1) + " (" + displayNameUtf8(part.row) + ")";
    const std::string count = std::to_string(bookTable()[part.row].chapterCount);
    if (part.noVerses) warnings.push_back(book + " has no verses; its folder stays empty");
    // A book can get this line and the next one as well.
    if (!part.missing.empty()) warnings.push_back(book + " lacks " + chapters(part.missing) + " of its " + count);
    if (!part.beyond.empty())
      warnings.push_back(book + " has " + chapters(part.beyond) + " beyond its " + count + "; they are built as well");
  }
  return warnings;
}

}  // namespace biblija::builder
