#pragma once
// Note texts compared by the loose rule of the search (case, script and
// diacritics aside). Notes are UTF-8 and may hold characters that no page
// holds; those stay themselves, each behind a separator byte, so that a
// filter finds them too and they never fold into a letter.
#include <string>
#include <string_view>

namespace biblija::notes {

std::string foldedNoteText(std::string_view utf8);

// Whether bytes are valid UTF-8 throughout.
bool isValidUtf8(std::string_view bytes);

}  // namespace biblija::notes
