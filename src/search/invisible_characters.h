#pragma once
// Characters that a text may hold unseen: Unicode's format characters
// (zero-width spaces and joiners, direction marks, the soft hyphen, the byte
// order mark), the other characters that fonts leave blank (variation
// selectors, fillers) and the spaces other than the ASCII blank. Typed or
// pasted references bring them along.
#include <string>
#include <string_view>

namespace biblija {

// Whether c is of Unicode's general category Cf (format).
bool isFormatCharacter(char32_t c);

// Whether c is a space, line or paragraph separator (categories Zs, Zl,
// Zp) other than U+0020.
bool isOtherSpace(char32_t c);

// Whether c shows nothing, or a blank that cannot be told from U+0020: a
// format character, another default-ignorable code point, a blank braille
// pattern, or another space.
bool isInvisibleCharacter(char32_t c);

// UTF-8 text with each invisible character written as <U+XXXX>, for a
// message that quotes what was typed. Bytes that are no valid UTF-8 stay as
// they are.
std::string withInvisiblesShown(std::string_view utf8);

}  // namespace biblija
