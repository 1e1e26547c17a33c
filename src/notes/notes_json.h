#pragma once
// The notes' export file: JSON, UTF-8, written and read by this program.
//
//   {
//     "format": "versokalmin-notes",
//     "version": 1,
//     "folders": ["Molitve", ...],
//     "bookmarks": [{"folder": "Molitve", "book": 43, "chapter": 3, "verse": 16,
//                    "lastVerse": 17, "created": "2026-12-17T13:45:00Z"}, ...],
//     "highlights": [{"book": 43, "chapter": 3, "verse": 16, "colour": 2}, ...],
//     "notes": [{"book": 43, "chapter": 3, "verse": 16, "text": "...",
//                "created": "2026-12-17T13:45:00Z", "changed": "2026-12-18T08:00:00Z"}, ...]
//   }
//
// Books are numbered 1 to 66 in catalogue order; colours 1 to 5; times are
// UTC. "format" and "version" are required; each of the four lists may be
// left out; a member this version does not know is refused.
#include <cstddef>
#include <string>
#include <string_view>

#include "notes/verse_notes.h"

namespace biblija::notes {

inline constexpr int kNotesFormatVersion = 1;
// The largest import file, and the most values in one: a hostile file is
// refused before it costs much memory.
inline constexpr std::size_t kMaxImportBytes = std::size_t(64) << 20;
inline constexpr std::size_t kMaxImportValues = 2'000'000;

std::string notesJson(const NotesContent& content);

// Throws NotesError (BadImport) saying where and what is wrong: not JSON,
// another format or version, a member of the wrong type or missing, a verse
// that cannot exist, a colour out of range, a time that is no time.
NotesContent readNotesJson(std::string_view text);

}  // namespace biblija::notes
