#pragma once
// The reader's bookmarks, highlights and notes, kept in one SQLite database
// per user. Every change is one transaction, so that a crash or a kill loses
// at most the change under way and never leaves half of one. The database
// is opened with an integrity check: a damaged one is set aside under a
// dated name, never deleted, and a new one started. One copy a day is kept
// in a folder beside it, the last seven.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "notes/verse_notes.h"

namespace biblija::notes {

class Database;

// The time now, in seconds; tests give a clock of their own.
using Clock = std::function<Seconds()>;
Seconds systemTime();

// How many entries an import added or changed, and how many it already held.
struct MergeCount {
  int added = 0;
  int alreadyThere = 0;
};

inline constexpr int kKeptDailyCopies = 7;

// A dated copy of the notes, which restore() takes back.
struct DatedCopy {
  enum class Kind {
    Daily,          // the copy of a day, made at its first opening
    BeforeRestore,  // the notes as they were when a copy was restored
    BeforeUpgrade,  // the notes as they were before a later version changed their format
  };
  std::filesystem::path file;
  Kind kind = Kind::Daily;
  Seconds written = 0;         // UTC; a daily copy's day at 00:00
  std::optional<int> entries;  // its bookmarks, highlights and notes; none when it cannot be read
};

class NotesStore {
 public:
  // Opens the database file, creating it and its folder when missing.
  // Throws NotesError: NotAFile for a FIFO, a device, a folder or a link to
  // one (never opened, so nothing waits on it), NewerFormat, ReadOnly, ...
  explicit NotesStore(const std::filesystem::path& file, Clock clock = systemTime);
  ~NotesStore();
  NotesStore(const NotesStore&) = delete;
  NotesStore& operator=(const NotesStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged database found at opening was set aside, if one was.
  const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

  // Each change throws NotesError (BadEntry for a verse that cannot exist,
  // a colour out of range, an empty folder name, text that is not UTF-8)
  // and then has changed nothing.
  void addBookmark(const std::string& folder, const VerseKey& first, int lastVerse);
  void removeBookmark(const std::string& folder, const VerseKey& first, int lastVerse);
  void setHighlight(const VerseKey& verse, int colour);
  void removeHighlight(const VerseKey& verse);
  // Writes the note of the verse; empty text removes it.
  void saveNote(const VerseKey& verse, std::string_view text);

  ChapterMarks chapter(int book, int chapter) const;
  NotesContent everything() const;
  // The notes whose text holds filter by the loose rule (case, script and
  // diacritics aside), in verse order.
  std::vector<Note> notesMatching(std::string_view filter) const;

  // Adds what content holds and the store does not, all or none: a folder,
  // bookmark or highlight already there is kept (a highlight keeps its
  // colour), a note replaces the one of its verse only when it was changed
  // later and says something else.
  MergeCount merge(const NotesContent& content);

  // The daily copies, oldest first.
  std::vector<std::filesystem::path> dailyCopies() const;
  // Every dated copy: the daily ones and those set beside the database
  // before a restore or a change of format, newest first.
  std::vector<DatedCopy> datedCopies() const;
  // Takes the notes of a copy back, all or none: the copy is copied beside
  // the database and checked whole, the notes as they are kept as a dated
  // copy, and the checked copy taken in one transaction, so that another
  // window on the notes, a crash or a kill never sees half of it. A copy of
  // an earlier format is brought up to date. Throws NotesError: Damaged for
  // a copy that fails its check, NewerFormat, NotAFile, ...
  void restore(const std::filesystem::path& copy);

 private:
  void openChecked();
  void keepDailyCopy();
  std::filesystem::path datedPath(std::string_view what) const;
  std::filesystem::path setAsideDamaged() const;

  std::filesystem::path file_;
  Clock clock_;
  std::optional<std::filesystem::path> setAside_;
  std::unique_ptr<Database> db_;
};

// A connection of its own to a notes database that a NotesStore keeps, for
// reading it on another thread while the store's thread goes on: what the
// store's everything() and notesMatching() give. Throws NotesError.
class NotesReader {
 public:
  explicit NotesReader(const std::filesystem::path& file);
  ~NotesReader();
  NotesReader(const NotesReader&) = delete;
  NotesReader& operator=(const NotesReader&) = delete;

  NotesContent everything() const;
  std::vector<Note> notesMatching(std::string_view filter) const;

 private:
  std::unique_ptr<Database> db_;
};

// The folder of the daily copies of a database file.
std::filesystem::path dailyCopyFolder(const std::filesystem::path& file);

}  // namespace biblija::notes
