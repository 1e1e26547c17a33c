#pragma once
// Where the notes are kept: one database a user, in the program's data
// folder beside the shelf's settings, never in a library folder.
#include <filesystem>
#include <string_view>

namespace biblija::notes {

inline constexpr std::string_view kNotesFileName = "beleske.sqlite";

// The notes database in the program's data folder:
// $XDG_DATA_HOME/versokalmin, else ~/.local/share/versokalmin.
std::filesystem::path defaultNotesDatabase();

}  // namespace biblija::notes
