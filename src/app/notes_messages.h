#pragma once
// What the window says, in Serbian, about the notes database: why it could
// not be opened or written, and that a damaged one was set aside.
#include <filesystem>

#include <QString>

#include "notes/notes_error.h"

namespace biblija {

QString notesProblem(const notes::NotesError& error);
QString damagedNotesSetAside(const std::filesystem::path& aside, const std::filesystem::path& copies);

}  // namespace biblija
