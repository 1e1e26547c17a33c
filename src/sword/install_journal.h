#pragma once
// The journal of a swap into a SWORD library: the moves it is to make and the
// folders it makes for them, on disk before the first move is made, then a
// mark as each move is made or undone. A run killed half-way leaves it
// behind, and the next run reads from it where the user's files are.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace biblija::sword {

// One rename of the swap.
struct LibraryMove {
  std::filesystem::path from;
  std::filesystem::path to;
};

class InstallJournal {
 public:
  // Writes a new journal at `file` (its paths made absolute) and syncs it:
  // it is on disk when this returns. Throws SwordError.
  static InstallJournal begin(const std::filesystem::path& file, std::vector<LibraryMove> moves,
                              std::vector<std::filesystem::path> folders);
  // The journal a run left at `file`. Throws SwordError when it cannot be
  // read or is not one whole.
  static InstallJournal resume(const std::filesystem::path& file);

  ~InstallJournal();
  InstallJournal(const InstallJournal&) = delete;
  InstallJournal& operator=(const InstallJournal&) = delete;

  const std::filesystem::path& file() const { return file_; }
  const std::vector<LibraryMove>& moves() const { return moves_; }
  // The folders to make before the first move, the outermost first.
  const std::vector<std::filesystem::path>& folders() const { return folders_; }
  // How many moves, from the first, the marks say are made.
  std::size_t made() const { return made_; }

  // Mark the next move made, or the last one made undone, synced. Each
  // throws SwordError.
  void markMade();
  void markUndone();
  // Removes the journal once the library holds one version whole.
  void remove();

 private:
  InstallJournal(std::filesystem::path file, int fd, std::vector<LibraryMove> moves,
                 std::vector<std::filesystem::path> folders, std::size_t made);
  void mark(char sign);

  std::filesystem::path file_;
  int fd_;
  std::vector<LibraryMove> moves_;
  std::vector<std::filesystem::path> folders_;
  std::size_t made_;
};

}  // namespace biblija::sword
