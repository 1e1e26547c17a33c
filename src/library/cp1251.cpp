#include "library/cp1251.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace biblija {
namespace {

// Unicode code points of the bytes 0x80 to 0xFF; 0 marks the unassigned 0x98.
constexpr std::array<char16_t, 128> kHighHalf = [] {
  std::array<char16_t, 128> t{
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
      0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
      0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
      0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
      0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
      0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
      0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
  for (char16_t i = 0; i < 64; ++i) t[64 + i] = char16_t(0x0410 + i);  // А..я
  return t;
}();

std::optional<char> encodeCodePoint(char32_t cp) {
  if (cp < 0x80) return char(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return char(0xC0 + (cp - 0x0410));  // А..я: most of any Serbian text
  for (std::size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] != 0 && kHighHalf[i] == cp) return char(0x80 + i);
  return std::nullopt;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

Utf8Character utf8CharacterAt(std::string_view utf8, std::size_t at) {
  const auto lead = std::uint8_t(utf8[at]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                                   ? 4
                                                                                              : 0;
  if (length == 0 || length > utf8.size() - at) return {0, 0};
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto cont = std::uint8_t(utf8[at + k]);
    if ((cont & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (cont & 0x3F);
  }
  constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};  // below these a form is overlong
  if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {0, 0};
  return {cp, length};
}

std::optional<std::string> utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = utf8CharacterAt(utf8, i);
    if (character.length == 0) return std::nullopt;
    const auto byte = encodeCodePoint(character.codePoint);
    if (!byte) return std::nullopt;
    out += *byte;
    i += character.length;
  }
  return out;
}

std::optional<Utf8Refusal> firstUnencodable(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character character = utf8CharacterAt(utf8, i);
    if (character.length == 0) return Utf8Refusal{i, 0, 0};
    if (!encodeCodePoint(character.codePoint)) return Utf8Refusal{i, character.length, character.codePoint};
    i += character.length;
  }
  return std::nullopt;
}

void appendCp1251AsUtf8(std::string& out, std::string_view cp1251) {
  // The UTF-8 bytes of every byte in the low bytes of a word, and their
  // count, worked out once: result lines pass through here on their way to
  // the terminal, so this runs for every line of every hit.
  struct Utf8 {
    std::uint32_t bytes;
    std::uint32_t size;
  };
  static const std::array<Utf8, 256> table = [] {
    std::array<Utf8, 256> t{};
    for (int b = 0; b < 256; ++b) {
      std::string bytes;
      appendUtf8(bytes, b < 0x80 ? char32_t(b) : kHighHalf[b - 0x80] ? kHighHalf[b - 0x80] : 0xFFFD);
      t[b].size = std::uint32_t(bytes.size());
      bytes.resize(4);
      std::memcpy(&t[b].bytes, bytes.data(), 4);
    }
    return t;
  }();
  const std::size_t start = out.size();
  out.resize(start + cp1251.size() * 3 + 1);  // + 1: each code is stored as a whole word
  char* o = out.data() + start;
  for (char c : cp1251) {
    const Utf8& code = table[std::uint8_t(c)];
    std::memcpy(o, &code.bytes, 4);
    o += code.size;
  }
  out.resize(std::size_t(o - out.data()));
}

std::string cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  appendCp1251AsUtf8(out, cp1251);
  return out;
}

}  // namespace biblija
