/*
 * Looks characters up in three tables of inclusive code point ranges and rewrites UTF-8 text so
 * that the unseen ones can be read. The format and space tests use one table each;
 * isInvisibleCharacter joins them with the third, and withInvisiblesShown asks it about every
 * character it decodes. No state is kept between calls.
 */
#include "search/invisible_characters.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "library/cp1251.h"

namespace biblija {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Tests the ranges one after another, so they need no order and may overlap: U+E0001 stands in
// kFormat and also inside the last range of kOtherBlanks.
template <std::size_t N>
bool within(const Range (&ranges)[N], char32_t c) {
  return std::any_of(std::begin(ranges), std::end(ranges), [c](Range r) { return c >= r.first && c <= r.last; });
}

// General category Cf, Unicode 15.1.
constexpr Range kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Categories Zs, Zl and Zp but for U+0020.
constexpr Range kOtherSpaces[] = {
    {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// The default-ignorable code points that are not format characters (the
// combining grapheme joiner, fillers, variation selectors, the reserved
// ones), and the blank braille pattern.
constexpr Range kOtherBlanks[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180D}, {0x180F, 0x180F},
    {0x2065, 0x2065}, {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0xE0000, 0xE0FFF},
};

}  // namespace

bool isFormatCharacter(char32_t c) { return within(kFormat, c); }

bool isOtherSpace(char32_t c) { return within(kOtherSpaces, c); }

bool isInvisibleCharacter(char32_t c) { return isFormatCharacter(c) || isOtherSpace(c) || within(kOtherBlanks, c); }

std::string withInvisiblesShown(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = utf8CharacterAt(utf8, at);
    // A length of 0 means that no character could be decoded here. Counting it as one byte keeps
    // the loop moving and copies that byte unchanged.
    const std::size_t length = std::max<std::size_t>(character.length, 1);
    if (character.length > 0 && isInvisibleCharacter(character.codePoint)) {
      char shown[16];
      // Pads to four digits but cuts none off: U+00AD keeps its zeros and U+E0001 shows all five
      // digits.
      std::snprintf(shown, sizeof shown, "<U+%04X>", unsigned(character.codePoint));
      out += shown;
    } else {
      out.append(utf8.substr(at, length));
    }
    at += length;
  }
  return out;
}

}  // namespace biblija
