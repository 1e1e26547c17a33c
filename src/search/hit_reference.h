#pragma once
// The reference line of a hit, both ways: written under each hit's text, and
// read back into the book, chapter and verse that OpenHit opens. The reading
// takes a line apart by the columns where a reference line has its parts;
// nothing checks that it really is a reference line.
#include <optional>
#include <string>
#include <string_view>

namespace biblija {

// The reference line of a hit: 23 blanks, the display name, ", глава ", the
// chapter number, ", " and the verse field. Windows-1251.
std::string hitReference(int row, int chapter, std::string_view verseField);

struct HitLocation {
  int row;              // catalogue row of the book
  std::string chapter;  // three characters, as a page name holds them ("012")
  std::string verse;    // the verse number, the anchor's name ("5", "12", "176")
};

// The location a result line (Windows-1251) names, or nullopt when it names
// none. The book is the last catalogue row whose display name occurs in the
// line (each display name is one book's).
// The chapter ends before the last "," at or before column 70, the verse
// before the last "." at or before column 80; a verse field of three digits,
// which has no ".", gives those digits. A line that lacks the "," (or both the
// "." and such a field) names nothing.
std::optional<HitLocation> parseHitReference(std::string_view line);

}  // namespace biblija
