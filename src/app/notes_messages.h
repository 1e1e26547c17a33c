#pragma once
// What the window says, in Serbian, about the notes database: why it could
// not be opened or written or a copy restored, and that a damaged one was
// set aside.
#include <filesystem>

#include <QString>

#include "notes/notes_error.h"

namespace biblija {

QString notesProblem(const notes::NotesError& error);
// Why a dated copy of the notes was not restored; the notes are as they were.
QString restoreProblem(const notes::NotesError& error);
QString damagedNotesSetAside(const std::filesystem::path& aside, const std::filesystem::path& copies);

}  // namespace biblija
