#include "sword/library_swap.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "builder/message_text.h"
#include "sword/sword_bible.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

struct Move {
  fs::path from;
  fs::path to;
};

std::string quoted(const fs::path& path) { return "\"" + builder::withControlsEscaped(path.string()) + "\""; }

}  // namespace

void swapIntoLibrary(const fs::path& library, const fs::path& staged, const fs::path& aside,
                     const std::vector<fs::path>& replaced, const std::vector<fs::path>& placed,
                     const RenameFile& rename) {
  std::vector<Move> moves;
  for (std::size_t i = 0; i < replaced.size(); ++i) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(library / replaced[i], ec)))
      moves.push_back({library / replaced[i], aside / std::to_string(i)});
  }
  for (const fs::path& path : placed) moves.push_back({staged / path, library / path});

  std::vector<const Move*> done;
  for (const Move& move : moves) {
    std::error_code ignored;
    fs::create_directories(move.to.parent_path(), ignored);
    if (rename(move.from.c_str(), move.to.c_str()) == 0) {
      done.push_back(&move);
      continue;
    }
    const std::string why = "cannot move " + quoted(move.from) + " to " + quoted(move.to) + ": " +
                            std::strerror(errno);
    std::string unrestored;
    for (auto undo = done.rbegin(); undo != done.rend(); ++undo)
      if (rename((*undo)->to.c_str(), (*undo)->from.c_str()) != 0) unrestored += " " + quoted((*undo)->from);
    if (!unrestored.empty())
      throw SwordError(why + "; these could not be put back from " + quoted(aside) + " or " + quoted(staged) + ":" +
                       unrestored);
    throw SwordError(why + "; the library is as it was");
  }
}

}  // namespace biblija::sword
