#pragma once
// A thin owner of a SQLite connection and its statements: every failure
// becomes a NotesError of the kind that SQLite's result code says.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "notes/notes_error.h"

namespace biblija::notes {

class Database;

// A prepared statement; bind values by position from 1, then step.
class Statement {
 public:
  Statement(const Database& database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int position, std::int64_t value);
  Statement& bind(int position, std::string_view text);
  // Bytes compared as they are, not as text.
  Statement& bindBytes(int position, std::string_view bytes);
  // The next row; false when there is none.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  void reset();

  std::int64_t integer(int column) const;
  std::string text(int column) const;

 private:
  const Database& database_;
  sqlite3_stmt* statement_ = nullptr;
};

class Database {
 public:
  // Opens (creating when missing) the file, with a busy timeout so that two
  // windows on one database wait for each other instead of failing.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements that return no rows.
  void execute(const char* sql) const;
  // The first column of the first row of a query.
  std::int64_t integerOf(std::string_view sql) const;
  std::string textOf(std::string_view sql) const;

  // Copies the whole database into target (replaced), or from source into
  // this one, with SQLite's backup interface.
  void copyTo(const std::filesystem::path& target) const;
  void copyFrom(const std::filesystem::path& source) const;

  sqlite3* handle() const { return db_; }
  // Throws the NotesError that result code `code` of this connection means.
  [[noreturn]] void fail(int code, std::string_view doing) const;

 private:
  sqlite3* db_ = nullptr;
};

// Runs body inside one transaction: committed when body returns, rolled
// back when it throws, so that a change is whole or not there at all.
template <typename Body>
void inTransaction(const Database& database, Body body) {
  database.execute("BEGIN IMMEDIATE");
  try {
    body();
    database.execute("COMMIT");
  } catch (...) {
    sqlite3_exec(database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace biblija::notes
