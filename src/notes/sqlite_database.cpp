/*
 * Wraps SQLite connections and prepared statements so that failures come out as NotesError with a
 * kind the callers can act on. A Statement is prepared on a Database, bound by position, stepped
 * row by row and read by column, and reports its errors through that Database, which must
 * therefore outlive it. Whole databases are copied in either direction through SQLite's backup
 * interface, over a second connection opened for the other file.
 */
#include "notes/sqlite_database.h"


namespace biblija::notes {
namespace {

// How long SQLite keeps trying for a lock held by another connection before it gives up with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;

NotesError::Kind kindOf(int code) {
  // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
  // & 0xff is 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return NotesError::Kind::ReadOnly;
    case SQLITE_FULL:
      return NotesError::Kind::DiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return NotesError::Kind::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return NotesError::Kind::Busy;
    default:
      return NotesError::Kind::Failed;
  }
}

// A connection of its own to another database file, for the backup interface.
struct OtherDatabase {
  explicit OtherDatabase(const std::filesystem::path& file, int flags) {
    if (const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr); code != SQLITE_OK) {
      // SQLite usually hands out a connection even when opening fails, and it has to be closed.
      // That is done here because a destructor does not run when its constructor throws. With no
      // connection, the text comes from the code alone.
      const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
      sqlite3_close(db);
      throw NotesError(kindOf(code), "cannot open " + file.string() + ": " + reason);
    }
  }
  ~OtherDatabase() { sqlite3_close(db); }
  sqlite3* db = nullptr;
};

void backUp(sqlite3* from, sqlite3* into, const std::string& what) {
  sqlite3_backup* backup = sqlite3_backup_init(into, "main", from, "main");
  if (!backup) throw NotesError(kindOf(sqlite3_errcode(into)), what + ": " + sqlite3_errmsg(into));
  // -1 copies all pages in one step, so the target changes in a single transaction.
  const int stepped = sqlite3_backup_step(backup, -1);
  // Has to run whatever the step gave, as it frees the backup and rolls back an unfinished one.
  // The step's own error is the one reported; after a complete step, the result of finishing
  // decides.
  const int finished = sqlite3_backup_finish(backup);
  const int code = stepped == SQLITE_DONE ? finished : stepped;
  if (code != SQLITE_OK && code != SQLITE_DONE) throw NotesError(kindOf(code), what + ": " + sqlite3_errstr(code));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  const int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw NotesError(kindOf(code), "cannot open " + file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() { sqlite3_close(db_); }

void Database::fail(int code, std::string_view doing) const {
  throw NotesError(kindOf(code), std::string(doing) + ": " + sqlite3_errmsg(db_));
}

void Database::execute(const char* sql) const {
  if (const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) fail(code, sql);
}

// A query without rows gives 0, which the caller cannot tell from a stored 0.
std::int64_t Database::integerOf(std::string_view sql) const {
  Statement statement(*this, sql);
  return statement.step() ? statement.integer(0) : 0;
}

std::string Database::textOf(std::string_view sql) const {
  Statement statement(*this, sql);
  return statement.step() ? statement.text(0) : std::string();
}

void Database::copyTo(const std::filesystem::path& target) const {
  const OtherDatabase other(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  backUp(db_, other.db, "cannot copy the notes to " + target.string());
}

void Database::copyFrom(const std::filesystem::path& source) const {
  // Without the create flag, a missing source is an error and not a new empty database that would
  // replace the notes.
  const OtherDatabase other(source, SQLITE_OPEN_READONLY);
  backUp(other.db, db_, "cannot copy the notes from " + source.string());
}

Statement::Statement(const Database& database, std::string_view sql) : database_(database) {
  // The length is passed because a string_view need not end in a zero. SQLite prepares just the
  // first statement of the text, so SQL with several goes through execute.
  const int code = sqlite3_prepare_v2(database.handle(), sql.data(), int(sql.size()), &statement_, nullptr);
  if (code != SQLITE_OK) database.fail(code, sql);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int position, std::int64_t value) {
  if (const int code = sqlite3_bind_int64(statement_, position, value); code != SQLITE_OK) database_.fail(code, "bind");
  return *this;
}

Statement& Statement::bind(int position, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so callers may bind temporaries such as
  // a freshly folded text.
  const int code = sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) database_.fail(code, "bind");
  return *this;
}

Statement& Statement::bindBytes(int position, std::string_view bytes) {
  const int code = sqlite3_bind_blob64(statement_, position, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) database_.fail(code, "bind");
  return *this;
}

bool Statement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) database_.fail(code, sqlite3_sql(statement_));
  return false;
}

void Statement::run() {
  while (step()) {
  }
  // Makes the statement ready for the next entry; clearing the bindings turns a parameter left
  // unbound into NULL instead of the value before.
  reset();
}

void Statement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::text(int column) const {
  // The text is fetched before its size, since fetching may convert the value and change its
  // length. Using the size keeps zero bytes inside the text, and NULL becomes an empty string.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace biblija::notes
