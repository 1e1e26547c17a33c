#pragma once
// The most lines the result list takes, for the search and the verse listing
// alike: a run stops after the hit that takes the list past it.
#include <string_view>

namespace biblija {

inline constexpr int kMaxResultLines = 32700;
inline constexpr std::string_view kTooManyResultsMessage =
    "Previse pronadjenih podataka po zadatom kriterijumu !";

// The fewest lines of a hit: its reference line and the empty line (a verse
// with no text takes no text line).
inline constexpr int kFewestHitLines = 2;

}  // namespace biblija
