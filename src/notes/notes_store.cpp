/*
 * Keeps bookmarks, highlights and notes in an SQLite file and looks after the copies made of it.
 * Opening checks the file, brings its tables up to the current schema and then makes the day's
 * copy; a damaged file is first renamed and replaced by a new one. Each change validates its input
 * before it enters a transaction, so a refused entry touches nothing. Restoring goes through a
 * checked temporary copy and ends by opening the database again, which gives an older copy the
 * same upgrade as any older file. The reading functions take a connection, so that the store and a
 * separate reader share them.
 */
#include "notes/notes_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>
#include <system_error>
#include <tuple>

#include "notes/note_folding.h"
#include "notes/sqlite_database.h"

namespace biblija::notes {

namespace fs = std::filesystem;

namespace {

// Schema steps: step i brings a database of version i to version i + 1.
constexpr std::array<const char*, 1> kSchemaSteps = {
    "CREATE TABLE folders(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
    "CREATE TABLE bookmarks(folder INTEGER NOT NULL REFERENCES folders(id) ON DELETE CASCADE,"
    " book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL, last_verse INTEGER NOT NULL,"
    " created INTEGER NOT NULL, UNIQUE(folder, book, chapter, verse, last_verse));"
    "CREATE INDEX bookmarks_by_chapter ON bookmarks(book, chapter);"
    "CREATE TABLE highlights(book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,"
    " colour INTEGER NOT NULL CHECK(colour BETWEEN 1 AND 5), PRIMARY KEY(book, chapter, verse)) WITHOUT ROWID;"
    "CREATE TABLE notes(book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,"
    " text TEXT NOT NULL, folded BLOB NOT NULL, created INTEGER NOT NULL, changed INTEGER NOT NULL,"
    " PRIMARY KEY(book, chapter, verse));"};
// Follows the number of steps, so adding a step to the table raises the version by itself. A step
// that files already carry must stay as it is, since it is not run on them again.
constexpr int kSchemaVersion = int(kSchemaSteps.size());

// The files SQLite keeps beside a database in WAL mode.
constexpr std::array<const char*, 3> kDatabaseFiles = {"", "-wal", "-shm"};

// The suffix goes after the whole name and does not replace the extension: "notes.sqlite" with
// "-wal" gives "notes.sqlite-wal", the name SQLite looks for.
fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

void removeDatabaseFiles(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : kDatabaseFiles) fs::remove(withSuffix(file, suffix), ignored);
}

// The time stamps in the names of the daily copies and of the dated copies
// beside the database, which say what they are before the stamp.
constexpr const char* kDailyCopyName = "%Y-%m-%d";
// Fixed widths with the largest unit first make the order of the names the order of time, for
// example 20240305-070809 before 20240305-070810.
constexpr const char* kDatedName = "%Y%m%d-%H%M%S";
constexpr std::string_view kBeforeRestore = "before-restore";

// A FIFO, a device or a folder is never handed to SQLite, whose open would
// wait on a FIFO or read a device; a link is judged by where it leads, and a
// link that leads nowhere is refused as well, since SQLite would create its
// target wherever it points.
void refuseOtherThanFile(const fs::path& file) {
  // The two files beside the database are checked as well, since SQLite opens them by name on its
  // own.
  for (const char* suffix : kDatabaseFiles) {
    const fs::path path = withSuffix(file, suffix);
    std::error_code error;
    const fs::file_status target = fs::status(path, error);
    // status follows the link and symlink_status looks at the link itself, so a link whose target
    // is missing shows as a symlink here and as nothing there. A path with nothing at all passes,
    // which lets a new database be created.
    const bool dangling = fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(target);
    if (dangling || (fs::exists(target) && !fs::is_regular_file(target)))
      throw NotesError(NotesError::Kind::NotAFile, path.string() + " is not a regular file");
  }
}

std::string utcStamp(Seconds seconds, const char* format) {
  const std::time_t time = std::time_t(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

// The UTC time of a stamp that utcStamp wrote with one of the two formats.
std::optional<Seconds> stampTime(const std::string& stamp, bool withTime) {
  // The last %c catches anything left after the stamp. "2024-03-05" fills 3 fields and is taken,
  // while "2024-03-05x" fills 4 and is refused.
  std::tm parts{};
  char end = 0;
  const int read = withTime ? std::sscanf(stamp.c_str(), "%4d%2d%2d-%2d%2d%2d%c", &parts.tm_year, &parts.tm_mon,
                                          &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &end)
                            : std::sscanf(stamp.c_str(), "%4d-%2d-%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &end);
  if (read != (withTime ? 6 : 3)) return std::nullopt;
  // A tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. timegm then reads
  // the parts as UTC, matching the gmtime_r that wrote them.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  return Seconds(timegm(&parts));
}

// How many bookmarks, highlights and notes a copy holds; none when it cannot be read.
std::optional<int> entriesIn(const fs::path& copy) {
  // A file that is no database, or lacks one of the three tables, throws while it is opened or
  // queried. Turning that into no count keeps one unreadable copy from breaking the whole list.
  try {
    return int(Database(copy).integerOf(
        "SELECT (SELECT count(*) FROM bookmarks) + (SELECT count(*) FROM highlights) + (SELECT count(*) FROM notes)"));
  } catch (const NotesError&) {
    return std::nullopt;
  }
}

VerseKey verseOf(const Statement& row, int from) {
  return {int(row.integer(from)), int(row.integer(from + 1)), int(row.integer(from + 2))};
}

// The statements a change and a merge share.
struct Writes {
  // The statements are prepared once and run many times, which spares a merge the parsing of its
  // SQL for every entry. The struct keeps a reference to db and must not outlive it.
  explicit Writes(const Database& db)
      : folder(db, "INSERT OR IGNORE INTO folders(name) VALUES(?1)"),
        bookmark(db,
                 "INSERT OR IGNORE INTO bookmarks(folder, book, chapter, verse, last_verse, created)"
                 " SELECT id, ?2, ?3, ?4, ?5, ?6 FROM folders WHERE name = ?1"),
        highlight(db, "INSERT OR IGNORE INTO highlights VALUES(?1, ?2, ?3, ?4)"),
        note(db, "INSERT INTO notes VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT DO UPDATE SET"
                 " text = excluded.text, folded = excluded.folded, changed = excluded.changed"
                 " WHERE excluded.changed > changed AND text != excluded.text"),
        db_(db) {}

  bool addFolder(const std::string& name) { return changed(folder.bind(1, name)); }
  bool addBookmark(const Bookmark& b) {
    // The insert finds the folder's id by name, so the folder's row has to be there first; without
    // it the SELECT would give no row and the bookmark would be dropped silently. Whether the
    // folder was new does not show in the result.
    addFolder(b.folder);
    bookmark.bind(1, b.folder).bind(2, b.first.book).bind(3, b.first.chapter).bind(4, b.first.verse);
    return changed(bookmark.bind(5, b.lastVerse).bind(6, b.created));
  }
  bool addHighlight(const Highlight& h) {
    highlight.bind(1, h.verse.book).bind(2, h.verse.chapter).bind(3, h.verse.verse);
    return changed(highlight.bind(4, h.colour));
  }
  // On a verse that has a note, the row changes if the incoming one is later and differs. With a
  // stored note changed at 100, one changed at 200 with other text replaces it, while one changed
  // at 90, or with the same text, leaves it and gives false. The stored created time stays, as the
  // update does not set it.
  bool saveNote(const Note& n) {
    note.bind(1, n.verse.book).bind(2, n.verse.chapter).bind(3, n.verse.verse).bind(4, n.text);
    return changed(note.bindBytes(5, foldedNoteText(n.text)).bind(6, n.created).bind(7, n.changed));
  }

  Statement folder, bookmark, highlight, note;

 private:
  bool changed(Statement& statement) {
    statement.run();
    // An insert that was ignored, or an update its WHERE held back, counts 0 rows. This must be
    // asked right after the run, before another statement on the connection changes the count.
    return sqlite3_changes(db_.handle()) > 0;
  }
  const Database& db_;
};

// Reads by position, so its column numbers must be kept in step with kNoteColumns, just as
// bookmarkOf depends on kBookmarkColumns.
Note noteOf(const Statement& row) {
  return {verseOf(row, 0), row.text(3), row.integer(4), row.integer(5)};
}

constexpr const char* kNoteColumns = "SELECT book, chapter, verse, text, created, changed FROM notes";
constexpr const char* kBookmarkColumns =
    "SELECT name, book, chapter, verse, last_verse, created FROM bookmarks JOIN folders ON folders.id = folder";

Bookmark bookmarkOf(const Statement& row) {
  return {row.text(0), verseOf(row, 1), int(row.integer(4)), row.integer(5)};
}

// What a store's everything() and notesMatching() give, from any connection.
NotesContent everythingIn(const Database& db) {
  // Every list has an explicit order, so the same content gives the same result whatever order it
  // was entered in.
  NotesContent content;
  Statement folders(db, "SELECT name FROM folders ORDER BY name");
  while (folders.step()) content.folders.push_back(folders.text(0));
  Statement bookmarks(db, std::string(kBookmarkColumns) + " ORDER BY name, book, chapter, verse, last_verse");
  while (bookmarks.step()) content.bookmarks.push_back(bookmarkOf(bookmarks));
  Statement highlights(db, "SELECT book, chapter, verse, colour FROM highlights ORDER BY book, chapter, verse");
  while (highlights.step()) content.highlights.push_back({verseOf(highlights, 0), int(highlights.integer(3))});
  Statement notes(db, std::string(kNoteColumns) + " ORDER BY book, chapter, verse");
  while (notes.step()) content.notes.push_back(noteOf(notes));
  return content;
}

// The filter is folded by the same function that filled the folded column, which is what makes the
// match loose. It is bound as bytes because instr compares byte by byte when both sides are BLOBs.
// A change to the folding would leave rows already stored folded by the old rule.
std::vector<Note> notesMatchingIn(const Database& db, std::string_view filter) {
  std::vector<Note> found;
  Statement notes(db, std::string(kNoteColumns) + " WHERE instr(folded, ?1) > 0 ORDER BY book, chapter, verse");
  notes.bindBytes(1, foldedNoteText(filter));
  while (notes.step()) found.push_back(noteOf(notes));
  return found;
}

}  // namespace

Seconds systemTime() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

fs::path dailyCopyFolder(const fs::path& file) { return withSuffix(file, ".copies"); }

// Opens in a fixed order: the folder, the test of the file's type, the checked opening, then the
// daily copy. A failure to create the folder is passed over here, because opening the file then
// fails and reports it.
NotesStore::NotesStore(const fs::path& file, Clock clock) : file_(file), clock_(std::move(clock)) {
  std::error_code ignored;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
  refuseOtherThanFile(file_);
  try {
    openChecked();
  } catch (const NotesError& error) {
    if (error.kind() == NotesError::Kind::ReadOnly)
      throw NotesError(error.kind(), "cannot write the notes in " + file_.string() + " or its folder (" + error.what() + ")");
    if (error.kind() != NotesError::Kind::Damaged) throw;
    // The connection has to be closed before its files are renamed, or it would go on holding the
    // damaged file under its new name. The second openChecked finds no file and creates one; an
    // error from it goes to the caller.
    db_.reset();
    setAside_ = setAsideDamaged();
    openChecked();
  }
  keepDailyCopy();
}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
NotesStore::~NotesStore() = default;

// A taken name gets a number from 2 on, so no earlier copy is overwritten:
// "notes.sqlite.version1-20240305-070809", then the same with "-2" at its end.
fs::path NotesStore::datedPath(std::string_view what) const {
  const fs::path dated = withSuffix(file_, "." + std::string(what) + "-" + utcStamp(clock_(), kDatedName));
  fs::path free = dated;
  for (int n = 2; fs::exists(free); ++n) free = withSuffix(dated, "-" + std::to_string(n));
  return free;
}

// The damaged file and its journal keep their bytes under a dated name, for
// whoever can still rescue something from them.
fs::path NotesStore::setAsideDamaged() const {
  const fs::path aside = datedPath("damaged");
  try {
    // The suffix goes after the dated name, so the journal still lies where SQLite looks for it
    // when the file set aside is opened.
    for (const char* suffix : kDatabaseFiles)
      if (fs::exists(withSuffix(file_, suffix))) fs::rename(withSuffix(file_, suffix), withSuffix(aside, suffix));
  } catch (const fs::filesystem_error& error) {
    throw NotesError(NotesError::Kind::Failed, "cannot set the damaged notes aside: " + std::string(error.what()));
  }
  return aside;
}

void NotesStore::openChecked() {
  // Assigning here also closes the connection held before, which restore relies on.
  db_ = std::make_unique<Database>(file_);
  const std::string check = db_->textOf("PRAGMA quick_check");
  if (check != "ok") throw NotesError(NotesError::Kind::Damaged, file_.string() + " is damaged: " + check);
  // SQLite gives 0 for a file whose version was never set, as in a new database. A newer file is
  // refused before the statements below can write to it.
  const std::int64_t version = db_->integerOf("PRAGMA user_version");
  if (version > kSchemaVersion)
    throw NotesError(NotesError::Kind::NewerFormat, file_.string() + " was written by a later version of the program");
  // These stand outside the transaction because SQLite does not change the journal mode or
  // foreign_keys inside one. foreign_keys and synchronous belong to the connection, not the file,
  // so they are set at each opening.
  db_->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  if (version == kSchemaVersion) return;
  // A file at version 0 has nothing to keep; one of an older format is copied before the steps
  // alter it.
  if (version > 0) db_->copyTo(datedPath("version" + std::to_string(version)));
  inTransaction(*db_, [&] {
    // The steps and the new version number are committed together. If the tables could be there
    // without the number, the next opening would run the same CREATE TABLE again and fail. From
    // version 0, step 0 runs and 1 is written.
    for (std::int64_t step = version; step < kSchemaVersion; ++step) db_->execute(kSchemaSteps[std::size_t(step)]);
    db_->execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  });
}

// The day is the UTC date, so the first opening after midnight UTC makes the next copy. No failure
// here reaches the caller.
void NotesStore::keepDailyCopy() {
  const fs::path folder = dailyCopyFolder(file_);
  const fs::path today = folder / (utcStamp(clock_(), kDailyCopyName) + ".sqlite");
  std::error_code error;
  if (fs::exists(today, error)) return;
  fs::create_directories(folder, error);
  if (error) return;  // the notes work without their copy; the next opening tries again
  try {
    db_->copyTo(today);
  } catch (const NotesError&) {
    // A copy cut short must not keep the day's name, or later openings would take it for finished
    // and make no other.
    fs::remove(today, error);
    return;
  }
  const std::vector<fs::path> copies = dailyCopies();
  // With 9 copies, i takes 0 and 1 and the two oldest go. The sum stands on the left because
  // size() minus 7 would wrap round to a huge number when there are fewer than 7.
  for (std::size_t i = 0; i + kKeptDailyCopies < copies.size(); ++i) fs::remove(copies[i], error);
}

// The names are dates, so sorting the paths puts the oldest first, which the pruning in
// keepDailyCopy depends on. A missing folder gives an empty list.
std::vector<fs::path> NotesStore::dailyCopies() const {
  std::vector<fs::path> copies;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dailyCopyFolder(file_), error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".sqlite") copies.push_back(entry.path());
  std::sort(copies.begin(), copies.end());
  return copies;
}

std::vector<DatedCopy> NotesStore::datedCopies() const {
  std::vector<DatedCopy> copies;
  for (const fs::path& daily : dailyCopies())
    if (const std::optional<Seconds> day = stampTime(daily.stem().string(), false))
      copies.push_back({daily, DatedCopy::Kind::Daily, *day, entriesIn(daily)});
  // Beside the database: "<name>.before-restore-<stamp>", "<name>.version1-<stamp>",
  // "-2" and on after the stamp for a second copy of the same second.
  static const std::regex kBeside("(before-restore|version[0-9]+)-([0-9]{8}-[0-9]{6})(-[0-9]+)?");
  const std::string prefix = file_.filename().string() + ".";
  std::error_code error;
  // A bare file name has an empty parent path, which cannot be listed; making the path absolute
  // first gives the working folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file_, error).parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    std::smatch parts;
    if (!name.starts_with(prefix) || !entry.is_regular_file(error)) continue;
    const std::string what = name.substr(prefix.size());
    // For "before-restore-20240305-070809-2" the parts are the kind, the stamp and the number.
    // Files set aside as damaged do not match and so are not offered for restoring.
    if (!std::regex_match(what, parts, kBeside)) continue;
    if (const std::optional<Seconds> written = stampTime(parts[2].str(), true))
      copies.push_back({entry.path(),
                        parts[1].str() == kBeforeRestore ? DatedCopy::Kind::BeforeRestore : DatedCopy::Kind::BeforeUpgrade,
                        *written, entriesIn(entry.path())});
  }
  // The path settles equal times: of two copies of one second, the name with "-2" is the greater
  // and comes first. A daily copy counts as 00:00, so it stands after the copies made later that
  // day.
  std::stable_sort(copies.begin(), copies.end(), [](const DatedCopy& a, const DatedCopy& b) {
    return std::tie(a.written, a.file) > std::tie(b.written, b.file);
  });
  return copies;
}

void NotesStore::restore(const fs::path& copy) {
  refuseOtherThanFile(copy);
  // The test before lets a missing path through, and opening it as a Database would create an
  // empty file there.
  if (!fs::is_regular_file(copy)) throw NotesError(NotesError::Kind::Failed, copy.string() + " does not exist");
  // What is checked is what comes in: a copy of the copy, in the database's
  // folder, which nobody else writes.
  const fs::path taken = withSuffix(file_, ".restoring");
  removeDatabaseFiles(taken);  // left by a restore cut short
  try {
    // Copying through SQLite and not file by file also brings in changes that still lie in the
    // copy's journal.
    Database(copy).copyTo(taken);
    {
      // The block closes this connection before copyFrom opens the same file.
      const Database checked(taken);
      if (const std::string check = checked.textOf("PRAGMA integrity_check"); check != "ok")
        throw NotesError(NotesError::Kind::Damaged, copy.string() + " is damaged: " + check);
      if (checked.integerOf("PRAGMA user_version") > kSchemaVersion)
        throw NotesError(NotesError::Kind::NewerFormat, copy.string() + " was written by a later version of the program");
    }
    // The present notes are saved before anything overwrites them; if that fails, the exception
    // leaves the database as it was.
    db_->copyTo(datedPath(kBeforeRestore));
    db_->copyFrom(taken);
  } catch (...) {
    removeDatabaseFiles(taken);
    throw;
  }
  removeDatabaseFiles(taken);
  // The copy's version number came in with its content, so opening again runs whatever schema
  // steps it lacks.
  openChecked();
}

// Creates the folder when it is new. A bookmark with the same folder and span is left alone and
// keeps its first created time.
void NotesStore::addBookmark(const std::string& folder, const VerseKey& first, int lastVerse) {
  checkBookmark(folder, first, lastVerse);
  inTransaction(*db_, [&] { Writes(*db_).addBookmark({folder, first, lastVerse, clock_()}); });
}

// The span must match exactly, last verse included. An unknown folder makes the subquery NULL,
// which equals nothing, so no row goes. The folder stays even when its last bookmark is removed.
void NotesStore::removeBookmark(const std::string& folder, const VerseKey& first, int lastVerse) {
  inTransaction(*db_, [&] {
    Statement(*db_,
              "DELETE FROM bookmarks WHERE folder = (SELECT id FROM folders WHERE name = ?1)"
              " AND book = ?2 AND chapter = ?3 AND verse = ?4 AND last_verse = ?5")
        .bind(1, folder).bind(2, first.book).bind(3, first.chapter).bind(4, first.verse).bind(5, lastVerse)
        .run();
  });
}

void NotesStore::setHighlight(const VerseKey& verse, int colour) {
  checkHighlight(verse, colour);
  inTransaction(*db_, [&] {
    // The primary key allows one highlight a verse, so REPLACE swaps the colour, whereas a merge
    // ignores the new one.
    Statement(*db_, "INSERT OR REPLACE INTO highlights VALUES(?1, ?2, ?3, ?4)")
        .bind(1, verse.book).bind(2, verse.chapter).bind(3, verse.verse).bind(4, colour)
        .run();
  });
}

void NotesStore::removeHighlight(const VerseKey& verse) {
  inTransaction(*db_, [&] {
    Statement(*db_, "DELETE FROM highlights WHERE book = ?1 AND chapter = ?2 AND verse = ?3")
        .bind(1, verse.book).bind(2, verse.chapter).bind(3, verse.verse)
        .run();
  });
}

void NotesStore::saveNote(const VerseKey& verse, std::string_view text) {
  checkNote(verse, text);
  inTransaction(*db_, [&] {
    if (text.empty()) {
      Statement(*db_, "DELETE FROM notes WHERE book = ?1 AND chapter = ?2 AND verse = ?3")
          .bind(1, verse.book).bind(2, verse.chapter).bind(3, verse.verse)
          .run();
      return;
    }
    // One reading of the clock fills both times of a new note. On a verse that has one, created is
    // left out of the update: saved at 100 and again at 250, a note has created 100 and changed
    // 250.
    const Seconds now = clock_();
    Statement(*db_, "INSERT INTO notes VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6) ON CONFLICT DO UPDATE SET"
                    " text = excluded.text, folded = excluded.folded, changed = excluded.changed")
        .bind(1, verse.book).bind(2, verse.chapter).bind(3, verse.verse).bind(4, text)
        .bindBytes(5, foldedNoteText(text)).bind(6, now)
        .run();
  });
}

ChapterMarks NotesStore::chapter(int book, int chapter) const {
  ChapterMarks marks;
  Statement highlights(*db_, "SELECT book, chapter, verse, colour FROM highlights WHERE book = ?1 AND chapter = ?2");
  highlights.bind(1, book).bind(2, chapter);
  while (highlights.step()) marks.highlights.push_back({verseOf(highlights, 0), int(highlights.integer(3))});
  Statement notes(*db_, std::string(kNoteColumns) + " WHERE book = ?1 AND chapter = ?2 ORDER BY verse");
  notes.bind(1, book).bind(2, chapter);
  while (notes.step()) marks.notes.push_back(noteOf(notes));
  // A bookmark is found by the chapter of its first verse, and bookmarks on the same verse come in
  // the order of their folder names.
  Statement bookmarks(*db_, std::string(kBookmarkColumns) + " WHERE book = ?1 AND chapter = ?2 ORDER BY verse, name");
  bookmarks.bind(1, book).bind(2, chapter);
  while (bookmarks.step()) marks.bookmarks.push_back(bookmarkOf(bookmarks));
  return marks;
}

NotesContent NotesStore::everything() const { return everythingIn(*db_); }

std::vector<Note> NotesStore::notesMatching(std::string_view filter) const { return notesMatchingIn(*db_, filter); }

// Opens the file without the integrity check, the settings or the schema steps, so a NotesStore
// must have opened it first for the tables to be there.
NotesReader::NotesReader(const fs::path& file) {
  refuseOtherThanFile(file);
  db_ = std::make_unique<Database>(file);
}

NotesReader::~NotesReader() = default;

NotesContent NotesReader::everything() const { return everythingIn(*db_); }

std::vector<Note> NotesReader::notesMatching(std::string_view filter) const { return notesMatchingIn(*db_, filter); }

// All entries are checked before the transaction starts, so one bad entry refuses the whole
// content before any write.
MergeCount NotesStore::merge(const NotesContent& content) {
  for (const std::string& folder : content.folders) checkFolderName(folder);
  for (const Bookmark& b : content.bookmarks) checkBookmark(b.folder, b.first, b.lastVerse);
  for (const Highlight& h : content.highlights) checkHighlight(h.verse, h.colour);
  for (const Note& n : content.notes) checkNote(n.verse, n.text);
  MergeCount count;
  inTransaction(*db_, [&] {
    Writes writes(*db_);
    const auto tally = [&](bool added) { ++(added ? count.added : count.alreadyThere); };
    // Folders go first so that each is counted for itself; after the bookmarks, a new one would
    // already have been created by addBookmark and count as already there. With a known folder and
    // one new bookmark in it, the result is 1 added and 1 already there.
    for (const std::string& folder : content.folders) tally(writes.addFolder(folder));
    for (const Bookmark& b : content.bookmarks) tally(writes.addBookmark(b));
    for (const Highlight& h : content.highlights) tally(writes.addHighlight(h));
    for (const Note& n : content.notes) tally(writes.saveNote(n));
  });
  return count;
}

}  // namespace biblija::notes
