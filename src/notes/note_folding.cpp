#include "notes/note_folding.h"

#include "library/cp1251.h"
#include "search/loose_fold.h"

namespace biblija::notes {
namespace {

constexpr char kForeignCharacter = '\x1f';

std::size_t characterLength(std::string_view utf8, std::size_t at) {
  const std::size_t length = utf8CharacterAt(utf8, at).length;
  return length == 0 ? 1 : length;
}

// Whether the loose rule has no fold for the character (it is in no page).
bool hasNoFold(std::string_view character) {
  return character != std::string_view("\0", 1) && foldedFieldFromUtf8(character) == std::string(1, '\0');
}

}  // namespace

std::string foldedNoteText(std::string_view utf8) {
  std::string out;
  std::size_t runStart = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = characterLength(utf8, at);
    const std::string_view character = utf8.substr(at, length);
    if (hasNoFold(character)) {
      out += foldedFieldFromUtf8(utf8.substr(runStart, at - runStart));
      out += kForeignCharacter;
      out += character;
      runStart = at + length;
    }
    at += length;
  }
  out += foldedFieldFromUtf8(utf8.substr(runStart));
  return out;
}

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = utf8CharacterAt(bytes, at).length;
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace biblija::notes
