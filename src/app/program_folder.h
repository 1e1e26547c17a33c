#pragma once
// The program folder: the working directory at start, from which every file
// of the program is found, and the start-up check for the program's files.
#include <filesystem>

#include <QString>

#include "builder/shelf.h"

namespace biblija {

inline constexpr char kIdleMovie[] = "Stop.swf";
inline constexpr char kInfoMovie[] = "Versokalmin.swf";

// The working directory as an absolute path, without a trailing separator
// except at the root.
QString currentProgramFolder();

// The path of the program folder's file of that name in any letter case (the
// exact spelling first), or of the name as given when there is none.
QString programFile(const QString& programFolder, const QString& name);

// Whether the folder belongs to an installed tree, as packaging/install.cmake
// lays it out: the program folder P/share/versokalmin (or P/lib/versokalmin
// itself) of the program that runs from executableFolder, P/lib/versokalmin.
// The launcher starts the program in the user's own folder, and nothing is
// written into the installed one.
bool isInstalledProgramFolder(const QString& programFolder, const QString& executableFolder);

// The library folder that a search, a listing or a page load of the window
// reads from its start to its end (see resolvedLibraryFolder).
std::filesystem::path libraryOfRun(const QString& programFolder);

// The shelf of Bibles beside the program folder's library folder.
builder::Shelf shelfIn(const QString& programFolder);

// Whether the folder holds a plain, not hidden file whose full path ends in
// "versokalmin.swf", ASCII letters compared without regard to case.
bool holdsInfoMovie(const QString& programFolder);

}  // namespace biblija
