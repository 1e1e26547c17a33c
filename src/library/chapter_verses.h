#pragma once
// The verses of a chapter page: its verse lines and the numbers they carry.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace biblija {

// A verse line of a page and the number its verse field begins with.
struct PageVerse {
  int verse;
  std::string_view line;
};

// The page of a chapter in a library folder (names in any letter case), or
// nullopt when the library has none.
std::optional<std::filesystem::path> chapterPageIn(const std::filesystem::path& libraryFolder, int row, int chapter);

// The verse number of a verse line: the digits its verse field begins with
// (0 when it begins with none).
int verseNumber(std::string_view line);

// The verse lines among the searched lines of a page's text, in page order.
// lines is the caller's buffer for the page's lines; the verses point into text.
std::vector<PageVerse> pageVerses(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace biblija
