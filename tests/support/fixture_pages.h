#pragma once
// Chapter pages in the library's layout, for tests: 8 head lines, the body
// lines given, 16 foot lines, CR LF line ends, Windows-1251.
#include <string>
#include <string_view>
#include <vector>

namespace biblija::testing {

// A verse line as the library writes it: <p><a name=V></a>V. TEXT</p>,
// with text given in UTF-8.
std::string verseLine(int verse, std::string_view textUtf8);

// A whole page around the given body lines (already Windows-1251).
std::string chapterPage(const std::vector<std::string>& bodyLines);

}  // namespace biblija::testing
