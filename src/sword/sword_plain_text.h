#pragma once
// Plain verse text from SWORD modules. The raw text of many modules has no
// blank where markup stands between two words: a note ("only
// born<note>...</note>Son") or the end of a quotation ("all
// righteousness.”</q>Then"), so the words would run together once the markup
// is gone. Such places get a mark before rendering, and the mark becomes a
// word boundary afterwards.
#include <string>
#include <string_view>

namespace biblija::sword {

// The mark of a word boundary (U+E000, a private-use character).
inline constexpr std::string_view kBoundaryMark = "\xEE\x80\x80";

// Raw module text made ready for rendering as plain text: each note (OSIS and
// ThML <note>...</note> or <note/>, GBF <RF>...<Rf>) replaced by
// kBoundaryMark, the mark put on both sides of each quotation and title tag
// (OSIS <q>, </q>, <q/>, <title>, </title>), and the Strong's numbers and morphology taken out (OSIS <w>
// attributes, GBF <WG..>, <WH..>, <WT..>, ThML <sync/>). The plain renderers
// print these numbers unless a module's .conf file names the filters that
// remove them, so they are not left to the module.
std::string prepareRawText(std::string_view raw);

// Rendered UTF-8 text as one line: runs of white space and control characters
// become one blank, none at either end. A boundary mark becomes a blank
// between two words; it adds none before closing punctuation (the boundary
// moves behind it: "Omega,<mark>”says" gives "Omega,” says") nor after
// opening punctuation, and none where a blank is already.
std::string plainVerseText(std::string_view rendered);

}  // namespace biblija::sword
