#pragma once
// The lines of one hit, as the search and the verse listing give them: the
// verse text wrapped to the width, its reference line and an empty line.
#include <string_view>
#include <vector>

#include "search/matched_parts.h"
#include "search/search_sink.h"

namespace biblija {

// Appends the hit of a page's verse line (row, chapter) to sink and returns
// the number of lines appended. parts: the matched parts of the verse text,
// handed to the sink line by line when it shows them.
int appendHitLines(std::string_view verseLine, int row, int chapter, int wrapWidth,
                   const std::vector<TextRange>& parts, SearchSink& sink);

// The two halves of a hit's lines: the wrapped verse text, then the
// reference line and the empty line. Each returns the lines appended.
int appendVerseTextLines(std::string_view verseLine, int wrapWidth, const std::vector<TextRange>& parts,
                         SearchSink& sink);
int appendReferenceLines(std::string_view verseLine, int row, int chapter, SearchSink& sink);

}  // namespace biblija
