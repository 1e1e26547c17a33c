#pragma once
// The versification a library's chapters and verses follow, kept in a small
// file of the library folder. A library built from a SWORD module has it; one
// built from a text file has none, and its verses are taken by their numbers.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace biblija {

// The numbering the catalogue follows, and with it the notes' keys: the
// KJV's, whose 66 books are the catalogue's, in its order and chapters.
inline constexpr std::string_view kCatalogueVersification = "KJV";

// The file in a library folder that names the versification its chapters and verses follow.
inline constexpr std::string_view kVersificationFileName = "versifikacija.txt";

// The name the file holds ("KJV", "Synodal"), the file found in any letter
// case; nullopt when there is no such file, it is no regular file, is over a
// small size cap, or holds anything but one name of [A-Za-z0-9_] (a trailing
// newline, LF or CR LF, allowed). Never blocks on a FIFO.
std::optional<std::string> libraryVersification(const std::filesystem::path& libraryFolder);

// The file's text for a name: the name and a newline.
std::string versificationFileText(std::string_view name);

}  // namespace biblija
