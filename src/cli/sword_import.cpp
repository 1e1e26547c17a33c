#include "sword_import.h"

#include <cstdio>
#include <optional>

#include <utilstr.h>

#include "cli/sword_bible.h"
#include "library/cp1251.h"

namespace biblija::cli {
namespace {

// The first character of UTF-8 text that Windows-1251 cannot hold, as
// "'æ' (U+00E6)".
std::string firstUnencodable(const std::string& utf8) {
  const auto* at = reinterpret_cast<const unsigned char*>(utf8.c_str());
  while (*at) {
    const auto* const start = at;
    const auto codePoint = sword::getUniCharFromUTF8(&at);
    const std::string character(reinterpret_cast<const char*>(start), std::size_t(at - start));
    if (!utf8ToCp1251(character)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(codePoint));
      return "'" + character + "' (" + code + ")";
    }
  }
  return "a character";
}

std::string reference(const SwordVerse& verse) {
  return std::string(verse.book) + "." + std::to_string(verse.chapter) + "." + std::to_string(verse.verse);
}

}  // namespace

SwordText readSwordText(const std::string& module) {
  SwordText result;
  const std::vector<std::string> leftOut = SwordBible(module).forEachVerse([&](const SwordVerse& verse) {
    std::optional<std::string> text = utf8ToCp1251(verse.text);
    if (!text)
      throw SwordError("SWORD module " + module + ": " + reference(verse) + " (book " +
                       std::to_string(verse.row + 1) + ", chapter " + std::to_string(verse.chapter) + ", verse " +
                       std::to_string(verse.verse) + ") holds " + firstUnencodable(verse.text) +
                       ", a character Windows-1251 cannot hold");
    std::vector<Chapter>& chapters = result.text[std::size_t(verse.row)];
    if (chapters.empty() || chapters.back().number != verse.chapter) chapters.push_back(Chapter{verse.chapter, {}});
    chapters.back().verses.push_back(Verse{verse.verse, std::move(*text)});
  });
  if (!leftOut.empty()) {
    std::string books;
    for (const std::string& book : leftOut) books += (books.empty() ? "" : ", ") + book;
    result.warnings.push_back("the module's books beyond the 66 of the catalogue are left out: " + books);
  }
  return result;
}

}  // namespace biblija::cli
