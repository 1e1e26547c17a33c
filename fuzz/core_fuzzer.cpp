// Feeds arbitrary bytes to chapter page reading, the verse fields, the match
// and the word wrap, and checks each against a plain restatement of its rule;
// the page text is also taken as UTF-8 for the conversion to Windows-1251.
//
// Input: byte 0 is the wrap width (signed); then up to six query fields, each
// ended by 0x1F, in the order edit1, edit2, edit3, edit4, edit31, edit41; the
// rest is the page text.
#include <algorithm>
#include <cstddef>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "query_fields.h"
#include "plain_scan.h"
#include "library/cp1251.h"
#include "library/page.h"
#include "search/query.h"
#include "search/word_wrap.h"

namespace {

using namespace biblija;

// Lines as a reader of the page would take them, one character at a time.
std::vector<std::string_view> referenceLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '\0'; ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < i) lines.push_back(text.substr(start, i - start));
  return lines;
}

std::string_view referenceVerseField(std::string_view line) {
  const std::size_t anchorEnd = line.find("</a>");
  if (anchorEnd == std::string_view::npos) return line.size() > 3 ? line.substr(3, 3) : std::string_view{};
  return line.substr(anchorEnd + 4, 3);
}

// From the first blank at position 15 or later to before the first "<" at
// position 18 or later (the line's end when there is none); empty when there
// is no such blank or that "<" comes first. Positions count from 1.
std::string_view referenceVerseText(std::string_view line) {
  std::size_t blank = 14;
  while (blank < line.size() && line[blank] != ' ') ++blank;
  if (blank >= line.size()) return {};
  std::size_t tag = 17;
  while (tag < line.size() && line[tag] != '<') ++tag;
  if (tag < blank) return {};
  return line.substr(blank, tag - blank);
}

// The emitted lines are the text in order, and what lies between them is at
// most one blank at each break: every other character is emitted. Where a
// line of blanks could sit one place further on, both places are followed.
void checkWrap(std::string_view text, int width) {
  std::vector<std::string> lines;
  wrapVerseText(text, width, [&](std::string_view line) { lines.emplace_back(line); });
  std::vector<std::size_t> ends{0};  // where the text read so far may end
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    std::vector<std::size_t> next;
    for (std::size_t at : ends) {
      if (text.substr(at, line.size()) == line) next.push_back(at + line.size());
      if (at < text.size() && text[at] == ' ' && text.substr(at + 1, line.size()) == line)
        next.push_back(at + 1 + line.size());
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    fuzzCheck(!next.empty(), "wrapped lines are the text in order, broken at blanks");
    ends = std::move(next);
    if (width >= 6 && text.size() > std::size_t(width))
      // A middle line: W - 6, or the one character of a word broken for want of a blank.
      fuzzCheck(line.size() <= std::size_t(k == 0                  ? width - 1
                                       : k + 1 == lines.size() ? width - 5
                                                               : std::max(width - 6, 1)),
            "wrapped line too long");
  }
  fuzzCheck(std::find(ends.begin(), ends.end(), text.size()) != ends.end(),
        "wrapped lines and break blanks account for the whole text");
  if (text.size() <= std::size_t(std::max(width, 0)) || width < 6)
    fuzzCheck(text.empty() ? lines.empty() : lines == std::vector<std::string>{std::string(text)},
          "a short text stays on one line");
}

// Well-formed UTF-8 by the table of the Unicode standard (no overlong
// forms, no surrogates, nothing past U+10FFFF), byte by byte.
bool referenceWellFormed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = [&](std::size_t k) { return i + k < text.size() ? int(std::uint8_t(text[i + k])) : -1; };
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const int lead = b(0);
    if (lead < 0x80) {
      i += 1;
    } else if (in(lead, 0xC2, 0xDF) && in(b(1), 0x80, 0xBF)) {
      i += 2;
    } else if ((lead == 0xE0 && in(b(1), 0xA0, 0xBF)) || (in(lead, 0xE1, 0xEC) && in(b(1), 0x80, 0xBF)) ||
               (lead == 0xED && in(b(1), 0x80, 0x9F)) || (in(lead, 0xEE, 0xEF) && in(b(1), 0x80, 0xBF))) {
      if (!in(b(2), 0x80, 0xBF)) return false;
      i += 3;
    } else if ((lead == 0xF0 && in(b(1), 0x90, 0xBF)) || (in(lead, 0xF1, 0xF3) && in(b(1), 0x80, 0xBF)) ||
               (lead == 0xF4 && in(b(1), 0x80, 0x8F))) {
      if (!in(b(2), 0x80, 0xBF) || !in(b(3), 0x80, 0xBF)) return false;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

// What utf8ToCp1251 takes is well-formed and comes back byte for byte from
// the way back (so no overlong form slips through); what it refuses,
// firstUnencodable explains, as invalid UTF-8 exactly where the text is not
// well-formed.
void checkUtf8(std::string_view text) {
  const auto converted = utf8ToCp1251(text);
  const auto refusal = firstUnencodable(text);
  fuzzCheck(converted.has_value() == !refusal.has_value(), "a refusal is explained exactly when text is refused");
  if (converted) {
    fuzzCheck(referenceWellFormed(text), "only well-formed UTF-8 is taken");
    fuzzCheck(cp1251ToUtf8(*converted) == text, "taken text comes back unchanged");
    return;
  }
  fuzzCheck(refusal->offset < text.size(), "the refusal points into the text");
  fuzzCheck(referenceWellFormed(text.substr(0, refusal->offset)), "all before the refusal is well-formed");
  if (refusal->length == 0) {
    for (std::size_t length = 1; length <= 4; ++length)
      fuzzCheck(!referenceWellFormed(text.substr(refusal->offset, length)), "no character starts where UTF-8 is invalid");
  } else {
    const std::string_view character = text.substr(refusal->offset, refusal->length);
    fuzzCheck(referenceWellFormed(character) && !utf8ToCp1251(character), "an unencodable character is well-formed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int width = static_cast<std::int8_t>(data[0]);
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::array<std::string, 6> fields = takeQueryFields(rest);
  const Query query{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};

  checkUtf8(rest);

  std::vector<std::string_view> lines;
  splitLines(rest, lines);
  fuzzCheck(lines == referenceLines(rest), "page lines");
  const LineRange searched = searchedLines(lines.size());
  if (lines.size() >= 25)
    fuzzCheck(searched.first == 8 && searched.end == lines.size() - 16, "searched lines of a long page");
  else
    fuzzCheck(searched.first == searched.end, "a short page has no searched line");

  for (std::string_view line : lines) {
    fuzzCheck(isVerseLine(line) == line.starts_with("<p><a "), "verse line test");
    fuzzCheck(verseField(line) == referenceVerseField(line), "verse field");
    const std::string_view text = verseText(line);
    fuzzCheck(text == referenceVerseText(line), "verse text");
    fuzzCheck(matches(query, line) == plain::ruleHolds(query, line), "match");
    checkWrap(text, width);
  }
  return 0;
}
