#include "library/chapter_verses.h"

#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_paths.h"
#include "library/page.h"

namespace biblija {

std::optional<std::filesystem::path> chapterPageIn(const std::filesystem::path& libraryFolder, int row, int chapter) {
  const std::optional<std::filesystem::path> folder = findIgnoringCase(libraryFolder, bookTable()[row].folder);
  if (!folder) return std::nullopt;
  return findIgnoringCase(*folder, pageName(row, chapter));
}

int verseNumber(std::string_view line) {
  int number = 0;
  for (char c : verseField(line)) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::vector<PageVerse> pageVerses(std::string_view text, std::vector<std::string_view>& lines) {
  splitLines(text, lines);
  const LineRange searched = searchedLines(lines.size());
  std::vector<PageVerse> verses;
  for (std::size_t k = searched.first; k < searched.end; ++k)
    if (isVerseLine(lines[k])) verses.push_back({verseNumber(lines[k]), lines[k]});
  return verses;
}

}  // namespace biblija
