#include "search/loose_fold.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "library/cp1251.h"

namespace biblija {
namespace {

// The folded bytes of each Windows-1251 byte: one or two.
struct Fold {
  char bytes[2];
  std::uint8_t size;
};

// Each byte's small letter: Latin and Cyrillic capitals (А..Я, then the
// letters outside that block) to their small letters, other bytes unchanged.
constexpr std::array<char, 256> kSmall = [] {
  std::array<char, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = char(b);
  for (int b = 'A'; b <= 'Z'; ++b) t[b] = char(b + 32);
  for (int b = 0xC0; b <= 0xDF; ++b) t[b] = char(b + 0x20);
  constexpr std::pair<int, int> kCapitals[] = {
      {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E},
      {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA},
      {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
  for (auto [capital, small] : kCapitals) t[capital] = char(small);
  return t;
}();

// Letters are the bytes that have a small or a capital form besides their own.
constexpr std::array<bool, 256> kLetters = [] {
  std::array<bool, 256> t{};
  for (int b = 0; b < 256; ++b)
    if (std::uint8_t(kSmall[b]) != b) t[b] = t[std::uint8_t(kSmall[b])] = true;
  return t;
}();

constexpr std::array<Fold, 256> kFolds = [] {
  std::array<Fold, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = {{kSmall[b], 0}, 1};
  // The small letters of Serbian Cyrillic as Serbian Latin without diacritics.
  constexpr std::pair<int, const char*> kSerbian[] = {
      {0xE0, "a"}, {0xE1, "b"}, {0xE2, "v"}, {0xE3, "g"}, {0xE4, "d"},  {0x90, "d"}, {0xE5, "e"},
      {0xE6, "z"}, {0xE7, "z"}, {0xE8, "i"}, {0xBC, "j"}, {0xEA, "k"},  {0xEB, "l"},  {0x9A, "lj"},
      {0xEC, "m"}, {0xED, "n"}, {0x9C, "nj"}, {0xEE, "o"}, {0xEF, "p"}, {0xF0, "r"},  {0xF1, "s"},
      {0xF2, "t"}, {0x9E, "c"}, {0xF3, "u"}, {0xF4, "f"}, {0xF5, "h"},  {0xF6, "c"},  {0xF7, "c"},
      {0x9F, "dz"}, {0xF8, "s"}};
  for (auto [small, latin] : kSerbian) t[small] = {{latin[0], latin[1]}, std::uint8_t(latin[1] ? 2 : 1)};
  // A capital takes its small letter's fold.
  for (int b = 0; b < 256; ++b)
    if (const int small = std::uint8_t(t[b].bytes[0]); small != b && t[b].size == 1 && small >= 0x80)
      t[b] = t[small];
  return t;
}();

// Letters of Serbian Latin that Windows-1251 cannot hold, in UTF-8, and the
// letters without diacritics that stand for them before folding.
struct LatinLetter {
  std::string_view utf8;
  std::string_view plain;
};
constexpr LatinLetter kLatinLetters[] = {
    {"č", "c"},  {"Č", "c"},  {"ć", "c"},  {"Ć", "c"},  {"š", "s"},  {"Š", "s"},  {"ž", "z"},
    {"Ž", "z"},  {"đ", "d"}, {"Đ", "d"}, {"ǆ", "dz"}, {"ǅ", "dz"}, {"Ǆ", "dz"}, {"ǉ", "lj"},
    {"ǈ", "lj"}, {"Ǉ", "lj"}, {"ǌ", "nj"}, {"ǋ", "nj"}, {"Ǌ", "nj"}};

// Bytes of the UTF-8 character that begins with lead (1 for a stray byte,
// which the conversion then refuses).
std::size_t utf8Length(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The blocks of combining diacritical marks: "c" followed by U+030C is "č".
bool isCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

}  // namespace

std::string_view foldInto(std::string_view cp1251, std::string& buffer) {
  if (buffer.size() < 2 * cp1251.size()) buffer.resize(2 * cp1251.size());
  char* const start = buffer.data();
  char* o = start;
  for (char c : cp1251) {
    const Fold& fold = kFolds[std::uint8_t(c)];
    if (fold.bytes[0] == 'j' && o != start && o[-1] == 'd') continue;  // "dj" reads as đ, folded to d
    std::memcpy(o, fold.bytes, 2);
    o += fold.size;
  }
  return {start, std::size_t(o - start)};
}

std::string folded(std::string_view cp1251) {
  std::string out;
  out.resize(foldInto(cp1251, out).size());
  return out;
}

std::string foldedFieldFromUtf8(std::string_view utf8) {
  std::string bytes;  // Windows-1251, the Latin letters without diacritics
  for (std::size_t i = 0; i < utf8.size();) {
    const std::string_view rest = utf8.substr(i);
    const LatinLetter* latin = nullptr;
    for (const LatinLetter& letter : kLatinLetters)
      if (rest.starts_with(letter.utf8)) latin = &letter;
    if (latin) {
      bytes += latin->plain;
      i += latin->utf8.size();
      continue;
    }
    if (const Utf8Character c = utf8CharacterAt(utf8, i); c.length != 0 && isCombiningMark(c.codePoint)) {
      i += c.length;  // a diacritic typed apart from its letter
      continue;
    }
    const std::size_t length = std::min(utf8Length(std::uint8_t(utf8[i])), rest.size());
    const std::optional<std::string> byte = utf8ToCp1251(rest.substr(0, length));
    if (!byte) return std::string(1, '\0');
    bytes += *byte;
    i += length;
  }
  return folded(bytes);
}

std::string lowercased(std::string_view cp1251) {
  std::string out(cp1251);
  for (char& c : out) c = kSmall[std::uint8_t(c)];
  return out;
}

bool isLetter(char c) { return kLetters[std::uint8_t(c)]; }

FoldedWithOrigins foldedWithOrigins(std::string_view cp1251) {
  FoldedWithOrigins result;
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    const Fold& fold = kFolds[std::uint8_t(cp1251[i])];
    if (fold.bytes[0] == 'j' && result.text.ends_with('d')) continue;
    result.text.append(fold.bytes, fold.size);
    result.origins.insert(result.origins.end(), fold.size, std::uint32_t(i));
  }
  return result;
}

}  // namespace biblija
