#include "library/library_paths.h"

#include "library/catalogue.h"
#include "library/file_names.h"

namespace biblija {

std::string threeCharacterChapter(std::string_view chapter) {
  switch (chapter.size()) {
    case 1: return "00" + std::string(chapter);
    case 2: return "0" + std::string(chapter);
    default: return std::string(chapter);
  }
}

std::string pageName(int row, int chapter) {
  const std::string_view folder = bookTable().at(row).folder;
  return std::string(folder.substr(0, 2)) + std::string(folder.substr(3, 3)) +
         threeCharacterChapter(std::to_string(chapter)) + ".htm";
}

std::string pagePath(int row, std::string_view chapter3) {
  const std::string_view folder = bookTable().at(row).folder;
  return std::string(kLibraryFolderName) + "/" + std::string(folder) + "/" +
         std::string(folder.substr(0, 2)) + std::string(folder.substr(3, 3)) + std::string(chapter3);
}

std::string_view chapterField(std::string_view pageName) {
  const std::size_t end = pageName.size() >= 4 ? pageName.size() - 4 : 0;
  const std::size_t begin = end >= 3 ? end - 3 : 0;
  return pageName.substr(begin, end - begin);
}

std::optional<int> chapterOfPageName(std::string_view pageName) {
  const std::string_view field = chapterField(pageName);
  if (field.size() != 3) return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::filesystem::path libraryFolderIn(const std::filesystem::path& programFolder) {
  return findIgnoringCase(programFolder, kLibraryFolderName).value_or(programFolder / kLibraryFolderName);
}

std::filesystem::path resolvedLibraryFolder(const std::filesystem::path& libraryFolder) {
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::canonical(libraryFolder, ec);
  return ec ? libraryFolder : resolved;
}

}  // namespace biblija
