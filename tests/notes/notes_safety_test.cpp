// The notes store kept safe: a path that is no database file is refused
// without waiting on it, a damaged database is set aside and a daily copy
// restores the notes, a restore is whole or not at all, a process killed in the middle of its writes loses at
// most the write under way, a full disk leaves the notes as they were, and
// two writers at once lose no edit.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

#include "notes/notes_error.h"
#include "notes/notes_store.h"
#include "notes/sqlite_database.h"
#include "temp_dir.h"

namespace biblija::notes {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr Seconds kDay = 24 * 60 * 60;

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Starts body in a forked child, which exits with what body returns.
template <typename Body>
pid_t startChild(Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    int status = 1;
    try {
      status = body();
    } catch (...) {
    }
    ::_exit(status);
  }
  return child;
}

// The exit status of a child (-1 when it was killed).
int exitStatus(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NotesSafety, RefusesPathsThatAreNoRegularFile) {
  const TempDir dir;
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path device = dir.path() / "device";
  ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);  // a null device of the test's own
  fs::create_directory(dir.path() / "folder");
  fs::create_symlink(fifo, dir.path() / "link-to-fifo");
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling-link");
  fs::create_symlink(fifo, dir.path() / "journal-is-fifo.sqlite-wal");
  for (const char* name : {"fifo", "device", "folder", "link-to-fifo", "dangling-link", "journal-is-fifo.sqlite"}) {
    SCOPED_TRACE(name);
    try {
      NotesStore store(dir.path() / name);
      ADD_FAILURE() << "opened";
    } catch (const NotesError& error) {
      EXPECT_EQ(error.kind(), NotesError::Kind::NotAFile) << error.what();
    }
  }
  EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
}

TEST(NotesSafety, SetsADamagedDatabaseAsideAndRestoresTheLastDailyCopy) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  Seconds now = 1'800'000'000;
  const Clock clock = [&] { return now; };
  for (int day = 0; day < 9; ++day, now += kDay) {
    NotesStore store(file, clock);
    store.saveNote({1, 1, 1}, "day " + std::to_string(day));
  }
  // Nine days of openings keep the copies of the last seven, each made at
  // the day's first opening, before that day's note.
  const std::vector<fs::path> copies = NotesStore(file, clock).dailyCopies();
  ASSERT_EQ(copies.size(), std::size_t(kKeptDailyCopies));
  EXPECT_EQ(copies.front().filename(), "2027-01-18.sqlite");

  const std::string damage(8192, '\x5a');
  {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(0);  // the header and the first pages
    bytes.write(damage.data(), std::streamsize(damage.size()));
  }
  fs::remove(fs::path(file.string() + "-wal"));
  fs::remove(fs::path(file.string() + "-shm"));
  const std::string damagedBytes = fileBytes(file);
  now += kDay;
  NotesStore store(file, clock);
  ASSERT_TRUE(store.setAside());
  EXPECT_EQ(fileBytes(*store.setAside()), damagedBytes);  // kept as it was, never deleted
  EXPECT_TRUE(store.everything().notes.empty());

  store.restore(store.dailyCopies()[store.dailyCopies().size() - 2]);  // the last copy before today's
  const NotesContent restored = store.everything();
  ASSERT_EQ(restored.notes.size(), 1u);
  EXPECT_EQ(restored.notes[0].text, "day 8");
}

// A restore takes a copy in whole, in one transaction, which another window
// on the notes sees at once, and keeps the notes as they were as a copy that
// takes them back in turn.
TEST(NotesSafety, ADatedCopyIsRestoredWholeAndTheNotesAsTheyWereAreKept) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  const Seconds firstDay = 1'799'971'200;  // 2027-01-15 00:00 UTC
  Seconds now = firstDay + 3600;
  const Clock clock = [&] { return now; };
  NotesStore(file, clock).saveNote({1, 1, 1}, "first");
  now += kDay;
  NotesStore store(file, clock);
  store.saveNote({1, 1, 1}, "second");
  store.setHighlight({1, 1, 2}, 3);
  const auto listed = [&] {
    std::vector<std::tuple<std::string, DatedCopy::Kind, Seconds, std::optional<int>>> shown;
    for (const DatedCopy& copy : store.datedCopies())
      shown.emplace_back(copy.file.filename().string(), copy.kind, copy.written, copy.entries);
    return shown;
  };
  using Kind = DatedCopy::Kind;
  ASSERT_EQ(listed(), (decltype(listed()){{"2027-01-16.sqlite", Kind::Daily, firstDay + kDay, 1},
                                          {"2027-01-15.sqlite", Kind::Daily, firstDay, 0}}));

  NotesStore otherWindow(file, clock);
  now += 60;
  store.restore(store.datedCopies()[0].file);
  for (const NotesStore* seen : {&store, &otherWindow}) {
    const NotesContent content = seen->everything();
    ASSERT_EQ(content.notes.size(), 1u);
    EXPECT_EQ(content.notes[0].text, "first");
    EXPECT_TRUE(content.highlights.empty());
  }
  ASSERT_EQ(listed(), (decltype(listed()){{"notes.sqlite.before-restore-20270116-010100", Kind::BeforeRestore, now, 2},
                                          {"2027-01-16.sqlite", Kind::Daily, firstDay + kDay, 1},
                                          {"2027-01-15.sqlite", Kind::Daily, firstDay, 0}}));

  store.restore(store.datedCopies()[0].file);  // and back
  EXPECT_EQ(otherWindow.everything().notes.at(0).text, "second");
  EXPECT_EQ(otherWindow.everything().highlights.size(), 1u);
  EXPECT_EQ(store.datedCopies().size(), 4u);  // the restored notes kept as well, nothing deleted
  EXPECT_FALSE(fs::exists(fs::path(file.string() + ".restoring")));
}

TEST(NotesSafety, ACopyThatFailsItsCheckIsNotRestoredAndAnEarlierFormatIsBroughtUpToDate) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  NotesStore(file).saveNote({1, 1, 1}, "kept");
  const fs::path daily = NotesStore(file).dailyCopies().at(0);
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    NotesError::Kind refused;
  } cases[] = {
      {"no database", [](const fs::path& copy) { std::ofstream(copy) << "no notes here"; }, NotesError::Kind::Damaged},
      {"damaged pages",
       [&](const fs::path& copy) {
         fs::copy_file(daily, copy);
         std::fstream bytes(copy, std::ios::in | std::ios::out | std::ios::binary);
         bytes.seekp(4096);  // the pages after the schema's
         const std::string damage(8192, '\x5a');
         bytes.write(damage.data(), std::streamsize(damage.size()));
       },
       NotesError::Kind::Damaged},
      {"a later format",
       [&](const fs::path& copy) {
         fs::copy_file(daily, copy);
         Database(copy).execute("PRAGMA user_version = 99");
       },
       NotesError::Kind::NewerFormat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path copy = dir.path() / (std::string(c.what) + ".sqlite");
    c.make(copy);
    NotesStore store(file);
    const std::size_t copies = store.datedCopies().size();
    try {
      store.restore(copy);
      ADD_FAILURE() << "restored";
    } catch (const NotesError& error) {
      EXPECT_EQ(error.kind(), c.refused) << error.what();
    }
    EXPECT_EQ(store.everything().notes.at(0).text, "kept");
    EXPECT_EQ(store.datedCopies().size(), copies);
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".restoring")));
  }

  // An empty file is a database of no format yet: restored, it is one of today's.
  NotesStore store(file);
  store.restore(dir.write("empty.sqlite", ""));
  EXPECT_TRUE(store.everything().notes.empty());
  store.saveNote({1, 1, 1}, "new");
  EXPECT_EQ(NotesStore(file).everything().notes.size(), 1u);
}

TEST(NotesSafety, DamageOfAnyKindIsSetAside) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"text", "these are no notes"},
      {"a header and nothing after it", std::string("SQLite format 3\0", 16) + std::string(84, '\xff')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    const fs::path file = dir.write("notes.sqlite", c.bytes);
    NotesStore store(file);
    ASSERT_TRUE(store.setAside());
    EXPECT_EQ(fileBytes(*store.setAside()), c.bytes);
    store.saveNote({1, 1, 1}, "new");
    EXPECT_EQ(NotesStore(file).everything().notes.size(), 1u);
  }
}

TEST(NotesSafety, AChildKilledWhileWritingLosesAtMostTheWriteUnderWay) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  int done[2];
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(done[0]);
    NotesStore store(file);
    for (int n = 1;; ++n) {
      store.saveNote({19, 1 + n % 150, 1}, "note " + std::to_string(n) + std::string(std::size_t(n % 3000), 'x'));
      if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(1);
    }
  }
  ::close(done[1]);
  int reported = 0;
  for (int n = 0; reported < 200 && ::read(done[0], &n, sizeof n) == sizeof n;) reported = n;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  for (int n = 0; ::read(done[0], &n, sizeof n) == sizeof n;) reported = n;
  ::close(done[0]);

  NotesStore store(file);
  EXPECT_FALSE(store.setAside());
  int highest = 0;
  for (const Note& note : store.everything().notes) highest = std::max(highest, std::stoi(note.text.substr(5)));
  EXPECT_GE(highest, reported);  // every write that was reported done is there
  EXPECT_LE(highest, reported + 1);
  // The notes are the last 150 writes, one a chapter, each whole.
  EXPECT_EQ(store.everything().notes.size(), 150u);
  for (const Note& note : store.everything().notes) {
    const int n = std::stoi(note.text.substr(5));
    EXPECT_EQ(note.text, "note " + std::to_string(n) + std::string(std::size_t(n % 3000), 'x'));
    EXPECT_GT(n, highest - 150);
  }
}

TEST(NotesSafety, AFullDiskLeavesTheNotesAsTheyWere) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  NotesStore(file).saveNote({1, 1, 1}, "kept");
  const int status = exitStatus(startChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG, as on a full disk
    const rlimit limit{256 * 1024, 256 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    NotesStore store(file);
    try {
      store.saveNote({1, 1, 1}, std::string(1024 * 1024, 'y'));
    } catch (const NotesError& error) {
      return error.kind() == NotesError::Kind::BadEntry ? 3 : 0;
    }
    return 2;
  }));
  EXPECT_EQ(status, 0);
  NotesStore store(file);
  EXPECT_FALSE(store.setAside());
  ASSERT_EQ(store.everything().notes.size(), 1u);
  EXPECT_EQ(store.everything().notes[0].text, "kept");
}

TEST(NotesSafety, TwoWritersAtOnceLoseNoEdit) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  NotesStore first(file);
  NotesStore second(file);
  first.saveNote({1, 1, 1}, "first");
  EXPECT_EQ(second.chapter(1, 1).notes.size(), 1u);  // each sees the other's edits
  const pid_t child = startChild([&] {
    NotesStore store(file);
    for (int chapter = 1; chapter <= 36; ++chapter) store.saveNote({2, chapter, 1}, "child");
    return 0;
  });
  for (int chapter = 1; chapter <= 36; ++chapter) second.saveNote({4, chapter, 1}, "parent");
  EXPECT_EQ(exitStatus(child), 0);
  EXPECT_EQ(first.everything().notes.size(), 73u);
}

TEST(NotesSafety, ADatabaseOfALaterVersionIsLeftAsItIs) {
  const TempDir dir;
  const fs::path file = dir.path() / "notes.sqlite";
  {
    NotesStore store(file);
    store.saveNote({1, 1, 1}, "later");
  }
  Database(file).execute("PRAGMA user_version = 99");
  const std::string before = fileBytes(file);
  try {
    NotesStore store(file);
    ADD_FAILURE() << "opened";
  } catch (const NotesError& error) {
    EXPECT_EQ(error.kind(), NotesError::Kind::NewerFormat) << error.what();
  }
  EXPECT_EQ(fileBytes(file), before);
}

}  // namespace
}  // namespace biblija::notes
