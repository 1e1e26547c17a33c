#pragma once
// A verse by its place in a Bible's numbering, and a way to carry places from
// one numbering to another.
#include <compare>
#include <functional>
#include <vector>

namespace biblija {

struct VersePlace {
  int row;  // catalogue row of the book
  int chapter;
  int verse;
  auto operator<=>(const VersePlace&) const = default;
};

// The places of another numbering that a verse is: usually one, several for
// a verse that numbering splits, none for one it lacks.
using PlaceMapping = std::function<std::vector<VersePlace>(const VersePlace&)>;

}  // namespace biblija
