#include "search/word_wrap.h"

#include <cstddef>

namespace biblija {

// Positions s and e count from 1 as the marks of the classic result-list
// wrap: a line runs from s to the blank at e (exclusive), then s moves past
// the blank and e moves on by width - 5. Where the classic rule would stall
// (no blank between s and e) or run out of passes, we go on with the same
// marks and break the word at e instead, so no text is ever lost.
void wrapVerseText(std::string_view text, int width,
                   const std::function<void(std::string_view)>& emit) {
  using Pos = std::ptrdiff_t;
  const Pos length = Pos(text.size());
  if (width < 6) {
    if (length > 0) emit(text);
    return;
  }
  const auto at = [&](Pos position) { return text[std::size_t(position - 1)]; };
  const auto line = [&](Pos from, Pos to) {  // positions from..to, both included
    emit(to >= from ? text.substr(std::size_t(from - 1), std::size_t(to - from + 1)) : std::string_view{});
  };

  Pos s = 1;
  Pos e = width;
  while (e < length) {
    Pos blank = e;
    while (blank >= s && at(blank) != ' ') --blank;
    if (blank >= s) {
      line(s, blank - 1);
      s = blank + 1;
      e = blank + width - 5;
    } else {
      // No blank to break at: break the word, taking at least one character.
      const Pos last = e - 1 >= s ? e - 1 : s;
      line(s, last);
      s = last + 1;
      e = last + width - 5;
    }
  }
  if (s <= length) line(s, length);
}

}  // namespace biblija
