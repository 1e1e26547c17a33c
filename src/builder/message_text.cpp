/*
 * Turns outside text into something a terminal can show without acting on it. One escaping loop
 * serves both withControlsEscaped, which sets no limit, and shownField, which stops early and
 * reports the original size. printMessage escapes only the message and trusts its prefix to be
 * plain.
 */
#include "builder/message_text.h"

#include <algorithm>
#include <cstdint>

#include "library/cp1251.h"

namespace biblija::builder {
namespace {

constexpr std::size_t kShownCharacters = 60;

void appendEscapedByte(std::string& out, std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

// Escapes text into out, at most maxCharacters characters; returns whether all of it fit.
bool appendEscaped(std::string& out, std::string_view text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    if (characters == maxCharacters) return false;
    const std::size_t length = utf8CharacterAt(text, at).length;
    const auto lead = std::uint8_t(text[at]);
    // U+0080 to U+009F are encoded as C2 80 to C2 9F, so U+0085 comes out as \xC2\x85 while U+00A0
    // passes through.
    const bool control = length == 1 ? lead < 0x20 || lead == 0x7F
                                     : length == 2 && lead == 0xC2 && std::uint8_t(text[at + 1]) < 0xA0;
    if (length == 0 || control) {
      // A length of 0 marks a malformed byte; it is taken as one byte so that the loop moves on.
      const std::size_t bytes = std::max<std::size_t>(length, 1);
      for (std::size_t k = 0; k < bytes; ++k) appendEscapedByte(out, std::uint8_t(text[at + k]));
      at += bytes;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return true;
}

}  // namespace

std::string withControlsEscaped(std::string_view text) {
  std::string out;
  appendEscaped(out, text, std::string_view::npos);
  return out;
}

std::string cutBetweenCharacters(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte dropped. With "aж" (61 D0 B6) and limit 2 it is B6, a continuation
  // byte, so end steps back to 1 and "a" remains.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::string shownField(std::string_view text) {
  std::string out;
  if (!appendEscaped(out, text, kShownCharacters)) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

void printMessage(std::FILE* stream, std::string_view prefix, std::string_view message) {
  const std::string line = std::string(prefix) + ": " + withControlsEscaped(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stream);
}

}  // namespace biblija::builder
