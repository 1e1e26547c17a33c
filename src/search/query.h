#pragma once
// The six query fields and the rule that decides whether a verse line matches.
#include <string>
#include <string_view>

namespace biblija {

// Field texts as Windows-1251 bytes, used exactly as typed. Member order is
// the order in which all six are compared and saved.
struct Query {
  std::string edit1{};  // may contain, first
  std::string edit2{};  // may contain, second
  std::string edit3{};  // must contain, first
  std::string edit4{};  // must not contain, first
  std::string edit31{}; // must contain, second
  std::string edit41{}; // must not contain, second

  bool operator==(const Query&) const = default;
  bool allEmpty() const;
};

// Whether the whole line (markup, anchor and verse number included) matches:
// every non-empty must field occurs, at least one non-empty may field occurs
// (unless both are empty), and no non-empty must-not field occurs.
bool matches(const Query& query, std::string_view line);

}  // namespace biblija
