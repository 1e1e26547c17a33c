#pragma once
// Puts a module's new files into a SWORD library in steps that can all be
// undone: the old files are moved aside, the new ones moved in, and on any
// failure everything moves back, so that the library holds either the new
// version whole or the old one as it was. Each step is one rename: the
// installer stages and sets aside each file on the file system where its
// place in the library lies.
//
// A journal on disk says what is moved where before the first step, so that
// the next run settles a swap that a killed run left half-done: a swap whose
// every move was made stays, for the new version is whole; any other is
// undone, for only the old one is.
#include <filesystem>
#include <functional>
#include <vector>

namespace biblija::sword {

// rename(2), or a stand-in that the tests make fail.
using RenameFile = std::function<int(const char* from, const char* to)>;

// Moves each of `replaced` (paths relative to `library`, those that exist)
// to the same relative path in the folder `aside`, then each of `placed` from
// the folder `staged` to the same relative path in the library, in the order
// given, making the folders they need, with the journal at `journal` (a new
// file) meanwhile. Throws SwordError when a step fails, after putting
// everything back and removing the folders it made and the journal; when
// something cannot be put back, the journal stays for the next run.
void swapIntoLibrary(const std::filesystem::path& library, const std::filesystem::path& staged,
                     const std::filesystem::path& aside, const std::vector<std::filesystem::path>& replaced,
                     const std::vector<std::filesystem::path>& placed, const std::filesystem::path& journal,
                     const RenameFile& rename);

// Settles the swap that the journal at `journal` tells of, left half-done by
// a run that stopped, and removes the journal. Throws SwordError, the journal
// kept, when a move cannot be undone.
void recoverSwap(const std::filesystem::path& journal);

}  // namespace biblija::sword
