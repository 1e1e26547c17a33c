// Where biblija search puts its lines, and what it leaves alone: an existing
// --output file after a failure or a usage error, what stands at the --output
// path when that is no regular file, and a standard output that cannot be
// written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "biblija_process.h"
#include "small_text.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

// Each test builds its own library in its own folder, because the tests delete books, change
// permissions and hand the tree to another user; nothing may carry over to the next one.
class SearchOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
    const ProcessResult built = runBiblija({"build", "--from-tsv", tsv.string(), "--output", library().string()});
    ASSERT_EQ(built.status, 0) << built.err;
  }
  fs::path library() const { return dir.path() / "Biblija"; }
  // The second argument chooses what the child gets as standard output. Most tests capture it; the
  // other kinds make writing fail.
  ProcessResult search(std::vector<std::string> args, StandardOutput output = StandardOutput::Captured) const {
    args.insert(args.begin(), {"search", "--library", library().string()});
    return runBiblija(args, output);
  }

  TempDir dir;
};

TEST_F(SearchOutput, AFailedSearchLeavesTheOutputFileUntouched) {
  const fs::path out = dir.write("out/result.txt", "old result");
  fs::remove_all(library() / "43_JVN");  // the search fails at John, after hits in Genesis
  const ProcessResult result = search({"--must", "небо", "--output", out.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "43_JVN")) << result.err;
  EXPECT_EQ(fileBytes(out.string()), "old result");
  // The folder must hold nothing but the old file, so a temporary file left by the failed run
  // would show here.
  EXPECT_EQ(entries(out.parent_path()), std::vector<std::string>{"result.txt"});
}

TEST_F(SearchOutput, NoFieldIsAUsageErrorThatTouchesNothing) {
  const fs::path out = dir.write("out/result.txt", "old result");
  const std::string fresh = (dir.path() / "out/new.txt").string();
  // An empty TEXT counts as no field at all, so the second and third rows are refused like the
  // first. The last row names a file that does not exist yet.
  const std::vector<std::vector<std::string>> cases{
      {"--output", out.string()},
      {"--must", "", "--output", out.string()},
      {"--must", "", "--may", "", "--not", "", "--output", out.string()},
      {"--output", fresh},
  };
  for (const auto& args : cases) {
    const ProcessResult result = search(args);
    EXPECT_EQ(result.status, 2) << args.size();
    // Only the beginning is compared, as more text may follow the message.
    EXPECT_TRUE(result.err.starts_with("biblija search: give at least one --must, --may or --not TEXT")) << result.err;
  }
  EXPECT_EQ(fileBytes(out.string()), "old result");
  // new.txt is missing from this list, so the refused search did not create it either.
  EXPECT_EQ(entries(out.parent_path()), std::vector<std::string>{"result.txt"});
}

TEST_F(SearchOutput, WhatIsNoRegularFileIsWrittenInPlaceOrRefusedButNeverReplaced) {
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path toFifo = dir.path() / "to-fifo";
  // The link's target is relative and is resolved from the folder that holds the link.
  fs::create_symlink("fifo", toFifo);
  fs::create_directory(dir.path() / "folder");

  // Nobody reads the FIFO: refused at once, not waited for.
  const ProcessResult unread = search({"--must", "небо", "--output", fifo.string()});
  EXPECT_EQ(unread.status, 1);
  // This is the text of ENXIO, which opening a FIFO for writing gives when the open does not block
  // and there is no reader. A blocking open would hang the test here.
  EXPECT_TRUE(contains(unread.err, "No such device or address")) << unread.err;
  const ProcessResult folder = search({"--must", "небо", "--output", (dir.path() / "folder").string()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_TRUE(contains(folder.err, "Is a directory")) << folder.err;

  // With a reader, the lines go into the FIFO through the link.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The reader was opened with O_NONBLOCK, so that open returned without a writer. It stays open
  // during the run, and the lines wait in the pipe until they are read below, so the output has to
  // fit in the pipe's buffer.
  const ProcessResult written = search({"--must", "небо", "--output", toFifo.string()});
  EXPECT_EQ(written.status, 0) << written.err;
  std::string received(4096, '\0');
  const ssize_t n = ::read(reader, received.data(), received.size());
  ::close(reader);
  // n is tested first, because a failed read gives -1, which would turn into a huge length in the
  // cast. The two line ends are the end of the reference line and the empty line after the last
  // hit.
  EXPECT_TRUE(n > 0 && received.substr(0, std::size_t(n)).ends_with("\r\n\r\n")) << n;

  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(toFifo));
  EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
  // The full list of names shows that no temporary file was left beside the FIFO, the link or the
  // folder.
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "bible.tsv", "fifo", "folder", "to-fifo"}));
}

TEST_F(SearchOutput, AReplacedFileKeepsItsPermissionsAndALinkStaysALink) {
  const fs::path secret = dir.write("secret.txt", "old");
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path real = dir.write("real.txt", "old");
  fs::create_symlink("real.txt", dir.path() / "link.txt");
  // Both targets lead to a file holding "old", one directly and one through the link.
  for (const fs::path& target : {secret, dir.path() / "link.txt"})
    EXPECT_EQ(search({"--must", "небо", "--output", target.string()}).status, 0) << target;
  EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(fileBytes(secret.string()), "old");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  // Both runs made the same search, so equal bytes mean that the second result reached real.txt
  // through the link.
  EXPECT_EQ(fileBytes(real.string()), fileBytes(secret.string()));
}

TEST_F(SearchOutput, AFileTheUserMayNotWriteIsRefusedThoughItsFolderIsWritable) {
  const fs::path locked = dir.write("out/locked.txt", "old result");
  const fs::path open = dir.write("out/open.txt", "old result");
  // Mode 0444 takes the write permission from the owner too. Replacing a file by renaming another
  // over it needs only a writable folder, so the refusal has to come from the file's own mode.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  handToUnprivilegedUser(dir.path());
  // The search runs without privileges because root may write a file whatever its mode says, and
  // then nothing would be refused.
  const auto searchInto = [&](const fs::path& out) {
    return runBiblijaUnprivileged({"search", "--library", library().string(), "--must", "небо", "--output", out});
  };

  const ProcessResult refused = searchInto(locked);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "biblija search: Cannot open file \"" + locked.string() + "\": Permission denied\n");
  EXPECT_EQ(fileBytes(locked.string()), "old result");
  EXPECT_EQ(fs::status(locked).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The same user replaces a file it may write, beside it.
  const ProcessResult written = searchInto(open);
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_NE(fileBytes(open.string()), "old result");
  // Neither the refused run nor the successful one may leave a temporary file in the folder.
  EXPECT_EQ(entries(locked.parent_path()), (std::vector<std::string>{"locked.txt", "open.txt"}));
}

TEST_F(SearchOutput, DotDotAfterALinkLeadsWhereTheFileSystemSays) {
  // link -> a/b, so link/.. is a, not the folder that holds link.
  fs::create_directories(dir.path() / "a/b");
  fs::create_directory_symlink("a/b", dir.path() / "link");
  // Shortening the path as text would turn link/../out.txt into out.txt in the test's folder; the
  // last check makes sure that no file appeared there.
  const ProcessResult result = search({"--must", "небо", "--output", (dir.path() / "link/../out.txt").string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "a/out.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "out.txt"));
}

TEST_F(SearchOutput, StaleTemporaryFilesOfDeadRunsAreRemovedOthersKept) {
  // A process that has ended and been reaped: its id names no process now.
  const pid_t gone = ::fork();
  // _exit ends the child without running the exit handlers or destructors it inherited from the
  // test program, which could otherwise act on the parent's files.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // The name is built from the output's name and a process id: for id 4242 it is
  // .out.txt.biblija-4242-abcdef.
  const std::string stale = ".out.txt.biblija-" + std::to_string(gone) + "-abcdef";
  // This id belongs to the test itself, which is alive while the search runs, so the file counts
  // as one still in use.
  const std::string running = ".out.txt.biblija-" + std::to_string(::getpid()) + "-abcdef";
  fs::create_directory(dir.path() / "out");
  for (const std::string& name : {stale, running, std::string(".out.txt.mine"), std::string("keep.txt")})
    dir.write("out/" + name, "x");
  EXPECT_EQ(search({"--must", "небо", "--output", (dir.path() / "out/out.txt").string()}).status, 0);
  // Only the dead process's file has gone. .out.txt.mine shares the beginning but has no process
  // id in its name, and it stays.
  EXPECT_EQ(entries(dir.path() / "out"),
            (std::vector<std::string>{running, ".out.txt.mine", "keep.txt", "out.txt"}));
}

TEST_F(SearchOutput, AValueMayBeMinusH) {
  // The word after --must is taken as its value even when it looks like an option; the second
  // search has -h where an option is expected and gets the help.
  const ProcessResult result = search({"--must", "-h"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");  // searched for "-h" and found nothing; no help text
  const ProcessResult help = search({"--must", "небо", "-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: biblija search")) << help.out;
}

TEST_F(SearchOutput, AFieldThatCanNeverOccurIsToldOnceAndShownEscaped) {
  // The first field is valid text outside the code page, while the second is broken already, since
  // 0xC1 never occurs in valid UTF-8. In the third only the control byte is escaped, and the ä is
  // shown as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"æ", "biblija: 'æ' holds a character Windows-1251 cannot hold; it occurs in no verse\n"},
      {"\xC1\x81", "biblija: '\\xC1\\x81' is not valid UTF-8; it occurs in no verse\n"},
      {"\x1B[2Jä", "biblija: '\\x1B[2Jä' holds a character Windows-1251 cannot hold; it occurs in no verse\n"},
  };
  for (const auto& [field, message] : cases) {
    // The same field is given twice, and the exact comparison below allows the message only once.
    const ProcessResult result = search({"--must", field, "--may", field});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(result.out, "");
  }
}

// Every command that writes to standard output notices when that fails.
TEST_F(SearchOutput, AFailedStandardOutputIsAnErrorForEveryCommand) {
  const std::vector<std::vector<std::string>> commands{
      {"search", "--library", library().string(), "--must", "и"},
      {"search", "--help"},
      {"build", "--help"},
      {"--help"},
  };
  // Full makes writes fail for want of space, and Closed gives the child no usable descriptor.
  // With four commands that makes eight runs, help texts included.
  const std::pair<StandardOutput, std::string_view> outputs[] = {
      {StandardOutput::Full, "No space left on device"},
      {StandardOutput::Closed, "Bad file descriptor"},
  };
  for (const auto& command : commands)
    for (const auto& [output, reason] : outputs) {
      const ProcessResult result = runBiblija(command, output);
      EXPECT_EQ(result.status, 1) << command[0] << " " << command[1];
      EXPECT_EQ(result.err, "biblija: cannot write to standard output: " + std::string(reason) + "\n");
    }
}

}  // namespace
}  // namespace biblija::testing
