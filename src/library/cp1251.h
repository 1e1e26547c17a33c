#pragma once
// Conversion between UTF-8 and Windows-1251, the single-byte encoding of the
// library pages. The core keeps all texts as Windows-1251 bytes; callers that
// talk to people (terminal, window) convert at their edge with these.
#include <optional>
#include <string>
#include <string_view>

namespace biblija {

// UTF-8 text as Windows-1251 bytes; nullopt when a character has no
// Windows-1251 code or the input is not valid UTF-8.
std::optional<std::string> utf8ToCp1251(std::string_view utf8);

// The character that starts at utf8[at] and its length in bytes; length 0
// when no valid UTF-8 sequence starts there: a stray byte, a cut sequence,
// an overlong form, a surrogate or a code point past U+10FFFF.
struct Utf8Character {
  char32_t codePoint;
  std::size_t length;
};
Utf8Character utf8CharacterAt(std::string_view utf8, std::size_t at);

// Where utf8ToCp1251 refuses text: the byte offset of the first character
// without a Windows-1251 code (length its bytes, codePoint the character) or
// of the first byte that starts no valid UTF-8 sequence (length 0). Overlong
// forms and surrogates are not valid UTF-8.
struct Utf8Refusal {
  std::size_t offset;
  std::size_t length;
  char32_t codePoint;
};
std::optional<Utf8Refusal> firstUnencodable(std::string_view utf8);

// Windows-1251 bytes as UTF-8. The one unassigned byte (0x98) becomes U+FFFD.
std::string cp1251ToUtf8(std::string_view cp1251);
// The same, appended to out.
void appendCp1251AsUtf8(std::string& out, std::string_view cp1251);

}  // namespace biblija
