#pragma once
// The pages of a library built from a Bible text: a chapter page for every
// chapter and the contents page, Windows-1251 HTML with CR LF line ends.
#include <optional>
#include <string>

#include "builder/bible_text.h"
#include "builder/library_writer.h"

namespace biblija::builder {

// A chapter page that a page's foot links to.
struct ChapterLink {
  int row;
  int chapter;
};

// The page of one chapter: 8 head lines (the title names the book and the
// chapter), one line per verse, <p><a name=V></a>V. TEXT</p> with &, < and >
// escaped, and 16 foot lines with the links to the previous chapter, the
// contents page and the next chapter. No other line begins with "<p><a ", so
// the lines the search reads are exactly the verse lines.
std::string chapterPage(int row, const Chapter& chapter, std::optional<ChapterLink> previous,
                        std::optional<ChapterLink> next);

// The contents page: the 66 display names under an Old and a New Testament
// heading, each followed by links to the chapters the text holds. The headings
// are ijekavian ("Стари завјет") when the text is, ekavian otherwise.
std::string contentsPage(const BibleText& text);

// The whole library: the 66 book folders (also those the text leaves empty),
// the chapter pages linked in canonical order, the contents page, and the
// versification file when the text follows a known versification (a SWORD
// module's). Throws std::runtime_error naming the chapter when a page would
// hold more than kMaxPageSize bytes.
LibraryContent libraryContent(const BibleText& text, const std::optional<std::string>& versification = std::nullopt);

}  // namespace biblija::builder
