#include "sword/sword_plain_text.h"

#include <array>
#include <cstdint>

namespace biblija::sword {
namespace {

// Dashes join words without blanks in most texts, so they count as both.
constexpr std::array<std::string_view, 15> kClosing{",", ".", ";", ":", "!", "?", ")", "]", "}", "’", "”",
                                                    "»", "›", "…", "—"};
constexpr std::array<std::string_view, 9> kOpening{"(", "[", "{", "‘", "“", "„", "«", "‹", "—"};

bool isSpace(char c) { return std::uint8_t(c) <= 0x20 || c == 0x7F; }

std::size_t lengthOfCharacter(std::string_view text, std::size_t at) {
  const auto lead = std::uint8_t(text[at]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size() - at);
}

template <std::size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& marks) {
  for (std::string_view mark : marks)
    if (text.starts_with(mark)) return true;
  return false;
}

template <std::size_t N>
bool endsWithAny(std::string_view text, const std::array<std::string_view, N>& marks) {
  for (std::string_view mark : marks)
    if (text.ends_with(mark)) return true;
  return false;
}

// "q" for <q who="Jesus">, "/q" for </q>, "note" for <note/>.
std::string_view tagName(std::string_view tag) {
  return tag.substr(1, std::min(tag.find_first_of(" />", 2), tag.size() - 1) - 1);
}

// GBF's Strong's numbers and morphology: <WG1063>, <WH0430>, <WTN-NSM>.
bool isGbfWordTag(std::string_view name) {
  return name.size() > 2 && name[0] == 'W' && (name[1] == 'G' || name[1] == 'H' || name[1] == 'T');
}

// Where the note whose start tag is tag (at tagStart) ends, past its end tag.
std::size_t noteEnd(std::string_view raw, std::size_t tagStart, std::string_view tag) {
  const std::size_t afterTag = tagStart + tag.size();
  if (tag.ends_with("/>")) return afterTag;
  const std::string_view endTag = tagName(tag) == "note" ? "</note>" : "<Rf>";
  const std::size_t at = raw.find(endTag, afterTag);
  return at == std::string_view::npos ? raw.size() : at + endTag.size();  // an unclosed note runs to the end
}

}  // namespace

std::string prepareRawText(std::string_view raw) {
  std::string marked;
  std::size_t at = 0;
  while (at < raw.size()) {
    const std::size_t tagStart = raw.find('<', at);
    const std::size_t tagEnd = raw.find('>', tagStart);
    if (tagEnd == std::string_view::npos) break;
    marked.append(raw.substr(at, tagStart - at));
    const std::string_view tag = raw.substr(tagStart, tagEnd + 1 - tagStart);
    const std::string_view name = tagName(tag);
    at = tagStart + tag.size();
    if (name == "note" || name == "RF") {
      marked.append(kBoundaryMark);
      at = noteEnd(raw, tagStart, tag);
    } else if (name == "q" || name == "/q" || name == "title" || name == "/title") {
      marked.append(kBoundaryMark).append(tag).append(kBoundaryMark);
    } else if (name == "w") {
      marked.append(tag.ends_with("/>") ? "<w/>" : "<w>");
    } else if (name == "sync" || isGbfWordTag(name)) {
      // Dropped.
    } else {
      marked.append(tag);
    }
  }
  marked.append(raw.substr(std::min(at, raw.size())));
  return marked;
}

std::string plainVerseText(std::string_view rendered) {
  std::string text;
  bool space = false;     // white space since the last character taken
  bool boundary = false;  // a mark since the last character that is not closing punctuation
  for (std::size_t at = 0; at < rendered.size();) {
    const std::string_view rest = rendered.substr(at);
    if (rest.starts_with(kBoundaryMark)) {
      boundary = true;
      at += kBoundaryMark.size();
      continue;
    }
    if (isSpace(rest.front())) {
      space = true;
      ++at;
      continue;
    }
    const std::size_t length = lengthOfCharacter(rendered, at);
    const bool closing = startsWithAny(rest, kClosing);
    if (!text.empty() && (space || (boundary && !closing && !endsWithAny(std::string_view(text), kOpening))))
      text += ' ';
    text.append(rest.substr(0, length));
    boundary = boundary && closing && !space;
    space = false;
    at += length;
  }
  return text;
}

}  // namespace biblija::sword
