/*
 * Files the verses that SwordBible visits under their catalogue row and chapter, converting each
 * to Windows-1251 on the way. The visitor runs inside forEachVerse, so a stop or a character that
 * cannot be converted leaves through it as an exception, and the partly filled result is dropped.
 */
#include "sword/sword_import.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "builder/message_text.h"
#include "library/cp1251.h"
#include "sword/sword_bible.h"

namespace biblija::sword {

using namespace builder;
namespace {

// What in a verse's UTF-8 text, which utf8ToCp1251 refused, Windows-1251
// cannot hold: "'æ' (U+00E6), a character Windows-1251 cannot hold", or the
// first byte that is not UTF-8.
std::string unencodableReason(const std::string& utf8) {
  const Utf8Refusal refusal = *firstUnencodable(utf8);
  char code[16];
  if (refusal.length == 0) {
    // The cast to uint8_t keeps a high byte from being sign-extended: 0xE6 prints as 0xE6, not
    // 0xFFFFFFE6.
    std::snprintf(code, sizeof code, "0x%02X", unsigned(std::uint8_t(utf8[refusal.offset])));
    return std::string("text that is not valid UTF-8 (byte ") + code + " at byte " +
           std::to_string(refusal.offset + 1) + " of the verse)";
  }
  std::snprintf(code, sizeof code, "U+%04X", unsigned(refusal.codePoint));
  return "'" + shownField(utf8.substr(refusal.offset, refusal.length)) + "' (" + code +
         "), a character Windows-1251 cannot hold";
}

std::string reference(const SwordVerse& verse) {
  return std::string(verse.book) + "." + std::to_string(verse.chapter) + "." + std::to_string(verse.verse);
}

}  // namespace

SwordText readSwordText(const std::string& module, const ReadProgress& progress) {
  const auto goOn = [&](int booksRead) {
    if (progress && !progress(booksRead)) throw SwordCancelled();
  };
  SwordText result;
  int lastRow = -1;
  const SwordBible bible(module);
  result.versification = bible.versification();
  result.leftOutBooks = bible.forEachVerse([&](const SwordVerse& verse) {
    // Asks once per run of verses of one book; lastRow starts at -1, so the first verse asks too.
    // Row 42 means 42 books lie before this one.
    if (verse.row != lastRow) goOn(lastRow = verse.row);
    std::optional<std::string> text = utf8ToCp1251(verse.text);
    if (!text)
      throw SwordError("SWORD module " + shownField(module) + ": " + reference(verse) + " (book " +
                       std::to_string(verse.row + 1) + ", chapter " + std::to_string(verse.chapter) + ", verse " +
                       std::to_string(verse.verse) + ") holds " + unencodableReason(verse.text));
    std::vector<Chapter>& chapters = result.text[std::size_t(verse.row)];
    // Compares numbers instead of indexing, since a chapter without text is never visited and
    // leaves a gap.
    if (chapters.empty() || chapters.back().number != verse.chapter) chapters.push_back(Chapter{verse.chapter, {}});
    chapters.back().verses.push_back(Verse{verse.verse, std::move(*text)});
  });
  goOn(kBookCount);
  return result;
}

}  // namespace biblija::sword
