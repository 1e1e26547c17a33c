#pragma once
// Messages to the terminal carry bytes from outside: file contents, module
// descriptions, arguments, paths. None of them may steer the terminal or
// bury the message under megabytes of text.
#include <cstdio>
#include <string>
#include <string_view>

namespace biblija::builder {

// text with every control character (C0, DEL, C1) and every byte that is not
// part of valid UTF-8 written as \xHH, so that it shows instead of acting.
std::string withControlsEscaped(std::string_view text);

// An untrusted field for a message: escaped as above and, past 60
// characters, cut with "..." and the field's full length in bytes.
std::string shownField(std::string_view text);

// UTF-8 text cut to at most limit bytes, between characters.
std::string cutBetweenCharacters(std::string text, std::size_t limit);

// Writes prefix, ": ", the message escaped and a line end to stream.
void printMessage(std::FILE* stream, std::string_view prefix, std::string_view message);

}  // namespace biblija::builder
