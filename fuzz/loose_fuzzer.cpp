// Feeds arbitrary fields and lines to the loose rule and checks its verdicts
// against the plain restatement of the rule, and the matched parts of each
// line against the verdict.
//
// Input: up to six query fields, each ended by 0x1F, in the order edit1,
// edit2, edit3, edit4, edit31, edit41; the rest is the text, split into lines.
// A field's bytes are Windows-1251, except that 0x01 to 0x13 stand for the
// Serbian Latin letters that Windows-1251 cannot hold; the fields go to the
// rule in UTF-8, as typed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "query_fields.h"
#include "library/cp1251.h"
#include "library/page.h"
#include "plain_loose_rule.h"
#include "search/matched_parts.h"
#include "search/query.h"

namespace {

using namespace biblija;

constexpr const char* kLatinLetters[] = {"č", "Č", "ć", "Ć", "š", "Š", "ž", "Ž", "đ", "Đ",
                                         "ǆ", "ǅ", "Ǆ", "ǉ", "ǈ", "Ǉ", "ǌ", "ǋ", "Ǌ"};

// A field as typed: Windows-1251 bytes in UTF-8, the low bytes as Latin
// letters. The one unassigned byte, 0x98, cannot be typed and is left out.
std::string typedField(std::string_view bytes) {
  std::string utf8;
  for (char c : bytes) {
    const auto b = std::uint8_t(c);
    if (b >= 0x01 && b <= 0x13)
      utf8 += kLatinLetters[b - 1];
    else if (b != 0x98)
      utf8 += cp1251ToUtf8(std::string_view(&c, 1));
  }
  return utf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fields;  // as typed, UTF-8
  for (const std::string& field : takeQueryFields(rest)) fields.push_back(typedField(field));
  Query query{.loose = true};
  std::string* edits[] = {&query.edit1, &query.edit2, &query.edit3, &query.edit4, &query.edit31, &query.edit41};
  for (std::size_t i = 0; i < 6; ++i) *edits[i] = fieldFromUtf8(fields[i], true);

  std::vector<std::string_view> lines;
  splitLines(rest, lines);
  for (std::string_view line : lines) {
    const std::string lineUtf8 = cp1251ToUtf8(line);
    fuzzCheck(matches(query, line) == testing::PlainLooseRule::matches(fields, lineUtf8), "loose verdict");
    // A must or may field that occurs shows as a matched part, and every
    // part lies within the line, in order, apart from the next.
    const std::vector<TextRange> parts = matchedParts(query, line);
    const std::string folded = testing::PlainLooseRule::fold(lineUtf8);
    bool anyOccurs = false;
    for (std::size_t i : {0, 1, 2, 4})
      anyOccurs |= !fields[i].empty() && folded.find(testing::PlainLooseRule::fold(fields[i])) != std::string::npos;
    fuzzCheck(anyOccurs == !parts.empty(), "matched parts for the fields that occur");
    for (std::size_t i = 0; i < parts.size(); ++i) {
      fuzzCheck(parts[i].begin < parts[i].end && parts[i].end <= line.size(), "a part within the line");
      fuzzCheck(i == 0 || parts[i - 1].end < parts[i].begin, "parts in order and apart");
    }
  }
  return 0;
}
