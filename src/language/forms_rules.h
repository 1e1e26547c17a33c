#pragma once
// The spellings of the 1865 text that the dictionary does not know, rewritten
// into the modern ones it does: "његовијем" for "његовим", "свијех" for
// "свих", the imperfect "иђаше" beside "иђаху", "нијесу" for "нису", "шљ" for
// "сљ", "от-" for "од-". The rules are data (forms_rules.cpp), each applied
// alone to a word in small letters.
#include <string>
#include <string_view>
#include <vector>

namespace biblija {

// The modern spellings that the rules make of a word (Windows-1251, small
// letters), in the rules' order; none when no rule applies.
std::vector<std::string> modernSpellings(std::string_view word);

// The rules as text, so that kept data made with other rules is made again.
std::string spellingRulesText();

}  // namespace biblija
