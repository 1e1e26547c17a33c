#include "sword/library_swap.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "builder/message_text.h"
#include "sword/install_journal.h"
#include "sword/made_folders.h"
#include "sword/sword_bible.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

std::string quoted(const fs::path& path) { return "\"" + builder::withControlsEscaped(path.string()) + "\""; }

// Whether anything is there, a link that leads nowhere too.
bool isThere(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Whether the rename was made: the file left its place for the other.
bool isMade(const LibraryMove& move) { return !isThere(move.from) && isThere(move.to); }

// Puts back the first `made` moves of the journal, the last first, then
// removes the folders made for them and the journal. A move that is back
// already (its mark lost with a run that stopped) is passed over. Throws
// SwordError at the first move that cannot go back, the journal kept.
void undo(InstallJournal& journal, std::size_t made, const RenameFile& rename) {
  while (made > 0) {
    const LibraryMove& move = journal.moves()[--made];
    const bool back = isThere(move.from) && !isThere(move.to);
    if (!back && rename(move.to.c_str(), move.from.c_str()) != 0)
      throw SwordError("cannot move " + quoted(move.to) + " back to " + quoted(move.from) + ": " +
                       std::strerror(errno));
    if (made < journal.made()) journal.markUndone();  // a move made but not marked needs no mark
  }
  removeEmptyFolders(journal.folders());
  journal.remove();
}

}  // namespace

void swapIntoLibrary(const fs::path& library, const fs::path& staged, const fs::path& aside,
                     const std::vector<fs::path>& replaced, const std::vector<fs::path>& placed,
                     const fs::path& journalFile, const RenameFile& rename) {
  std::vector<LibraryMove> moves;
  for (const fs::path& path : replaced)
    if (isThere(library / path)) moves.push_back({library / path, aside / path});
  for (const fs::path& path : placed) moves.push_back({staged / path, library / path});
  std::vector<fs::path> folders;
  for (const LibraryMove& move : moves)
    for (fs::path& folder : missingFolders(move.to.parent_path()))
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));

  InstallJournal journal = InstallJournal::begin(journalFile, std::move(moves), std::move(folders));
  std::size_t made = 0;
  try {
    for (const fs::path& folder : journal.folders())
      if (std::error_code ec; !fs::create_directory(folder, ec) && ec)
        throw SwordError("cannot create the folder " + quoted(folder) + ": " + ec.message());
    for (const LibraryMove& move : journal.moves()) {
      if (rename(move.from.c_str(), move.to.c_str()) != 0)
        throw SwordError("cannot move " + quoted(move.from) + " to " + quoted(move.to) + ": " + std::strerror(errno));
      ++made;
      journal.markMade();
    }
  } catch (const SwordError& failure) {
    try {
      undo(journal, made, rename);
    } catch (const SwordError& stuck) {
      throw SwordError(std::string(failure.what()) + "; then " + stuck.what() + "; what was moved is noted in " +
                       quoted(journal.file()) + " for the next run to put back");
    }
    throw SwordError(std::string(failure.what()) + "; the library is as it was");
  }
  journal.remove();
}

void recoverSwap(const fs::path& journalFile) {
  InstallJournal journal = InstallJournal::resume(journalFile);
  std::size_t made = journal.made();
  // The run may have stopped between a rename and its mark.
  if (made < journal.moves().size() && isMade(journal.moves()[made])) ++made;
  if (made == journal.moves().size()) {
    journal.remove();  // the new version is whole
    return;
  }
  undo(journal, made, ::rename);
}

}  // namespace biblija::sword
