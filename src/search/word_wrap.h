#pragma once
// Word wrap of a verse text into result lines.
#include <functional>
#include <string_view>

namespace biblija {

// Breaks text (which begins with a blank, or is empty) for a width of `width`
// characters and hands each line to emit. The first line holds at most
// width - 1 characters, later ones at most width - 6 (the last at most
// width - 5); the blank at a break belongs to neither line. A word too long
// for a line is broken inside. Every other character of the text is emitted.
// Widths below 6 put the whole text on one line.
void wrapVerseText(std::string_view text, int width,
                   const std::function<void(std::string_view)>& emit);

}  // namespace biblija
