#pragma once
// Names and paths of the library: book folders, chapter pages, the contents page.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace biblija {

inline constexpr std::string_view kLibraryFolderName = "Biblija";
inline constexpr std::string_view kContentsPageName = "sadrzaj.htm";

// The library folder below a program folder: "Biblija" in any letter case.
std::filesystem::path libraryFolderIn(const std::filesystem::path& programFolder);

// The folder one run reads (a search, a listing of verses, a page load):
// the library folder with its symbolic links followed, once, at the run's
// start. Everything the run reads lies below it, so the run reads one
// library to its end even when "Biblija" is switched to another meanwhile.
// The folder as given when it cannot be followed: reading fails naming it.
std::filesystem::path resolvedLibraryFolder(const std::filesystem::path& libraryFolder);

// A chapter number as three digits: "00" before one digit, "0" before two,
// three characters unchanged. Works on text so that the reader can pass what
// it read from a result line.
std::string threeCharacterChapter(std::string_view chapter);

// Page name of a chapter: "011MO001.htm" for row 0, chapter 1. Any chapter
// number 1..999 is accepted; the book's chapter count is not checked.
std::string pageName(int row, int chapter);

// The page's path below the program folder without extension:
// "Biblija/01_1MO/011MO001". The chapter is given as its three characters.
std::string pagePath(int row, std::string_view chapter3);

// The three characters before the last four of a page name ("001" in
// "011MO001.htm"); fewer when the name is shorter.
std::string_view chapterField(std::string_view pageName);

// Chapter number of a page name, or nullopt when its chapter field is not
// three decimal digits.
std::optional<int> chapterOfPageName(std::string_view pageName);

}  // namespace biblija
