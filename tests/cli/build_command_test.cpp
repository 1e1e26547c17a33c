// biblija build run as a process.
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "biblija_process.h"
#include "small_text.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

TEST(BuildCommand, HelpPrintsUsage) {
  const ProcessResult result = runBiblija({"build", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("Usage: biblija build --from-tsv FILE --output DIR [--force]\n"));
  EXPECT_EQ(result.err, "");
}

TEST(BuildCommand, UsageErrorsExitTwoWithUsage) {
  // The first case lacks both required options, and the input is the one named. The fifth repeats
  // an option with another value, which must be an error rather than the later value winning.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, "--from-tsv FILE or --from-sword MODULE is required"},
      {{"--from-tsv", "a.tsv"}, "--output DIR is required"},
      {{"--output", "Biblija"}, "--from-tsv FILE or --from-sword MODULE is required"},
      {{"--from-tsv", "a.tsv", "--output"}, "--output needs a value"},
      {{"--from-tsv", "a.tsv", "--output", "x", "--from-tsv", "b.tsv"}, "--from-tsv can be given only once"},
      {{"--from-tsv", "a.tsv", "--output", "x", "--quiet"}, "unknown option '--quiet'"},
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> command{"build"};
    command.insert(command.end(), args.begin(), args.end());
    const ProcessResult result = runBiblija(command);
    EXPECT_EQ(result.status, 2) << message;
    // The message, an empty line and the usage text all go to standard error, so a script that
    // reads standard output gets nothing from a failed call.
    EXPECT_TRUE(result.err.starts_with("biblija build: " + message + "\n\nUsage: biblija build")) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST(BuildCommand, BuildsTheLibraryAndWarnsOfWhatTheTextLacks) {
  const TempDir dir;
  const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
  const fs::path library = dir.path() / "Biblija";
  const ProcessResult result = runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Built \"" + library.string() + "\": 4 books, 5 chapters, 6 verses.\n");
  // The warnings do not change the exit status: a text with gaps still builds, and standard error
  // carries the notes while standard output holds only the summary.
  EXPECT_TRUE(contains(result.err, "biblija build: warning: book 1 (Прва књига Мојсијева) lacks chapters 3-50 of its 50\n"));
  EXPECT_TRUE(contains(result.err, "biblija build: warning: book 2 (Друга књига Мојсијева) has no verses; its folder stays empty\n"));
  // 66 book folders and sadrzaj.htm make 67. Folders are made for books without verses too, so the
  // count does not depend on the text.
  EXPECT_EQ(entries(library).size(), 67u);
  EXPECT_EQ(entries(library / "01_1MO"), (std::vector<std::string>{"011MO001.htm", "011MO002.htm"}));
  EXPECT_EQ(entries(library / "19_PSA"), std::vector<std::string>{"19PSA119.htm"});
  EXPECT_TRUE(fs::is_empty(library / "02_2MO"));
  EXPECT_TRUE(fs::is_regular_file(library / "sadrzaj.htm"));
  // Nothing but the input and the finished library may remain, so a temporary folder left beside
  // the output would fail here.
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "bible.tsv"}));
}

TEST(BuildCommand, BadInputNamesFileAndLineAndWritesNothing) {
  const TempDir dir;
  // The first line is good and the second names book 67, so the error must carry ":2:", and the
  // verse already read must not lead to a partly written library.
  const fs::path tsv = dir.write("bible.tsv", "1\t1\t1\tа\n67\t1\t1\tб\n");
  const fs::path library = dir.path() / "Biblija";
  const ProcessResult result = runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "biblija build: " + tsv.string() + ":2: book '67' is not a number from 1 to 66\n");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"bible.tsv"});

  // An empty file has no bad line to point at, so its error names the file as a whole, without a
  // line number.
  dir.write("empty.tsv", "");
  const ProcessResult empty =
      runBiblija({"build", "--from-tsv", (dir.path() / "empty.tsv").string(), "--output", library.string()});
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(contains(empty.err, "empty.tsv\" holds no verses"));
  EXPECT_FALSE(fs::exists(library));
}

TEST(BuildCommand, FileErrorsExitOneNamingThePath) {
  const TempDir dir;
  const std::string missing = (dir.path() / "missing.tsv").string();
  const ProcessResult unread = runBiblija({"build", "--from-tsv", missing, "--output", (dir.path() / "B").string()});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err, "biblija build: Cannot open file \"" + missing + "\": No such file or directory\n");

  const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
  // The parents of the output folder are missing as well. The build must report this with the path
  // as given, not create the folders on the way.
  const std::string nowhere = (dir.path() / "no/such/folder").string();
  const ProcessResult unwritten = runBiblija({"build", "--from-tsv", tsv.string(), "--output", nowhere});
  EXPECT_EQ(unwritten.status, 1);
  EXPECT_TRUE(contains(unwritten.err, "biblija build: Cannot create library \"" + nowhere + "\""));
}

TEST(BuildCommand, ReplacesAnExistingLibraryOnlyWithForce) {
  const TempDir dir;
  const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
  const fs::path library = dir.path() / "Biblija";
  // The old contents page holds known bytes, which show below whether the folder was left alone or
  // replaced.
  dir.write("Biblija/sadrzaj.htm", "old");
  const std::vector<std::string> build{"build", "--from-tsv", tsv.string(), "--output", library.string()};

  const ProcessResult refused = runBiblija(build);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "biblija build: \"" + library.string() + "\" already exists (replace it with --force)\n");
  EXPECT_EQ(fileBytes((library / "sadrzaj.htm").string()), "old");

  std::vector<std::string> forced = build;
  forced.push_back("--force");
  const ProcessResult replaced = runBiblija(forced);
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  // The new page must differ from the old one and the count must be that of a full library, which
  // shows that the folder was rebuilt and not just accepted.
  EXPECT_NE(fileBytes((library / "sadrzaj.htm").string()), "old");
  EXPECT_EQ(entries(library).size(), 67u);
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "bible.tsv"}));
}

}  // namespace
}  // namespace biblija::testing

namespace biblija::testing {
namespace {

// --force replaces only what holds nothing but library entries, and names
// what else it found.
TEST(BuildCommand, ForceRefusesAFolderWithEntriesALibraryDoesNotHold) {
  struct Case {
    std::vector<std::string> files;  // written below the output folder
    std::string_view named;          // the entry the message names
  };
  const Case cases[] = {
      {{"sadrzaj.htm", "notes.txt"}, "notes.txt"},
      {{"SADRZAJ.HTM", "photos/holiday.jpg"}, "photos/"},  // any letter case, even an empty page
      {{"sadrzaj.htm", "01_1MO/011MO001.htm", "01_1MO/letter.doc"}, "01_1MO/letter.doc"},
      {{"Thesis.odt"}, "Thesis.odt"},
      {{"versifikacija.txt", "versifikacija.txt.orig"}, "versifikacija.txt.orig"},
      {{"sadrzaj.htm", "01_1MO/versifikacija.txt"}, "01_1MO/versifikacija.txt"},  // only beside the contents page
      {{"versifikacija.txt/KJV"}, "versifikacija.txt/"},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
    // Each file is written empty, so names and places alone decide what counts as part of a
    // library. A path with a slash also makes its folder: "versifikacija.txt/KJV" turns
    // versifikacija.txt into a folder, which is then refused.
    for (const std::string& file : c.files) dir.write("Biblija/" + file, "");
    const fs::path library = dir.path() / "Biblija";
    const ProcessResult result =
        runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string(), "--force"});
    EXPECT_EQ(result.status, 1) << c.named;
    EXPECT_TRUE(contains(result.err, "is neither an empty folder nor a library")) << result.err;
    EXPECT_TRUE(contains(result.err, std::string(c.named))) << result.err;
    // Even the entries that do belong to a library must survive, so the whole folder has to be
    // checked before the first thing in it is removed.
    for (const std::string& file : c.files) EXPECT_TRUE(fs::exists(library / file)) << file;
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "bible.tsv"}));
  }
}

TEST(BuildCommand, ForceRefusesToReplaceTheFolderThatHoldsTheInput) {
  const TempDir dir;
  // With this name the input passes for a library page, so the check for foreign entries would let
  // the folder be replaced and the input lost with it. Only a separate check of where the input
  // lies can refuse.
  const fs::path tsv = dir.write("Biblija/01_1MO/011MO001.htm", kSmallTextTsv);  // a page's name, even
  dir.write("Biblija/sadrzaj.htm", "old");
  const fs::path library = dir.path() / "Biblija";
  // The output ends in a slash, which must not keep it from being recognised as the folder above
  // the input.
  const ProcessResult result =
      runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string() + "/", "--force"});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "lies inside")) << result.err;
  EXPECT_EQ(fileBytes(tsv.string()), kSmallTextTsv);
}

TEST(BuildCommand, DotDotAfterALinkReplacesTheFolderTheFileSystemNames) {
  // link -> a/b: link/../Biblija is a/Biblija, not the Biblija beside link.
  const TempDir dir;
  const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
  dir.write("Biblija/sadrzaj.htm", "keep");
  dir.write("a/Biblija/sadrzaj.htm", "old");
  fs::create_directories(dir.path() / "a/b");
  fs::create_directory_symlink("a/b", dir.path() / "link");
  // The path is handed over with its "link/.." in place. Shortening it as text, as
  // lexically_normal does, would cancel those two parts and replace the folder that must be kept.
  const ProcessResult result = runBiblija(
      {"build", "--from-tsv", tsv.string(), "--output", (dir.path() / "link/../Biblija").string(), "--force"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(fileBytes((dir.path() / "Biblija/sadrzaj.htm").string()), "keep");
  EXPECT_EQ(entries(dir.path() / "a/Biblija").size(), 67u);
}

TEST(BuildCommand, ReadsOnlyRegularInputOfBoundedSize) {
  const TempDir dir;
  const fs::path fifo = dir.path() / "fifo.tsv";
  // Opening a fifo for plain reading blocks until someone opens it for writing, and nobody does
  // here. Reading /dev/zero would never end. Both must be refused by their file type, or the test
  // hangs.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir.write("huge.tsv", "1\t1\t1\tа\n");
  // The file grows to 1 GiB, far above the 64 MiB limit. Its first line is valid, so the size has
  // to be what stops the build.
  fs::resize_file(huge, std::uintmax_t(1) << 30);  // sparse: costs no disk
  struct Case {
    fs::path input;
    std::string_view reason;
  };
  for (const Case& c : {Case{"/dev/zero", "not a regular file"}, Case{fifo, "not a regular file"},
                        Case{huge, "it holds more than 64 MiB"}}) {
    const ProcessResult result =
        runBiblija({"build", "--from-tsv", c.input.string(), "--output", (dir.path() / "Biblija").string()});
    EXPECT_EQ(result.status, 1) << c.input;
    EXPECT_EQ(result.err,
              "biblija build: Cannot read file \"" + c.input.string() + "\": " + std::string(c.reason) + "\n");
  }
  EXPECT_FALSE(fs::exists(dir.path() / "Biblija"));
}

TEST(BuildCommand, AChapterTooLargeForAPageIsRefusedNamingItAndNothingIsWritten) {
  // Nine verses of a MiB each: a page of more than the 8 MiB the search reads.
  const std::string verse(std::size_t(1) << 20, 'x');
  // Chapter 1 is small and comes before the oversized chapter 3. It must not reach the disk
  // either, so the sizes have to be known before anything is written.
  std::string tsv = "1\t1\t1\tа\n";
  for (int number = 1; number <= 9; ++number) tsv += "1\t3\t" + std::to_string(number) + "\t" + verse + "\n";
  const TempDir dir;
  const fs::path input = dir.write("bible.tsv", tsv);
  const ProcessResult result =
      runBiblija({"build", "--from-tsv", input.string(), "--output", (dir.path() / "Biblija").string()});
  EXPECT_EQ(result.status, 1);
  // Nine verses of 1048576 bytes make 9437184, and the markup around them adds far less than the
  // 62816 bytes that would lead to 95. The first two digits are therefore fixed while the exact
  // markup may change.
  EXPECT_TRUE(result.err.starts_with("biblija build: book 1 (Прва књига Мојсијева) chapter 3 makes a page of 94"))
      << result.err;
  EXPECT_TRUE(result.err.ends_with(" bytes, more than the 8 MiB a chapter page may hold; nothing is written\n"))
      << result.err;
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"bible.tsv"});
}

TEST(BuildCommand, RunningOutOfMemoryIsAClearErrorNotAnAbort) {
  // Some 4 million short verses: well inside the size limit of an input, far
  // beyond 256 MB once held as verses.
  std::string tsv;
  // A book here is 998001 lines of at most 12 bytes, about 11.8 MB. The size is tested only
  // between books: three books make some 35 MB, less than 40 MiB, so a fourth is added. The loop
  // then ends at about 47 MB, still below the 64 MiB an input may hold.
  for (int book = 1; book <= 5 && tsv.size() < (std::size_t(40) << 20); ++book)
    for (int chapter = 1; chapter <= 999; ++chapter)
      for (int verse = 1; verse <= 999; ++verse)
        tsv += std::to_string(book) + "\t" + std::to_string(chapter) + "\t" + std::to_string(verse) + "\tx\n";
  const TempDir dir;
  const fs::path input = dir.write("bible.tsv", tsv);
  tsv = {};
  const ProcessResult result = runBiblijaWithMemoryLimit(
      {"build", "--from-tsv", input.string(), "--output", (dir.path() / "Biblija").string()}, 256ul << 20);
  EXPECT_EQ(result.status, 1);
  // The prefix is "biblija:" without the command's name, unlike the other errors of a build. Exit
  // status 1 also tells this apart from an abort, which would end the process by a signal.
  EXPECT_EQ(result.err, "biblija: not enough memory\n");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"bible.tsv"});
}

TEST(BuildCommand, HelpOnlyWhereAnOptionStandsAndListSwordStandsAlone) {
  const TempDir dir;
  // After --from-tsv the "-h" is that option's value, so the build goes on and tries to open a
  // file of that name. The folder the tests run in must not hold one.
  const ProcessResult value = runBiblija({"build", "--from-tsv", "-h", "--output", (dir.path() / "B").string()});
  EXPECT_EQ(value.status, 1);
  EXPECT_EQ(value.err, "biblija build: Cannot open file \"-h\": No such file or directory\n");
  // --force takes no value, so here "-h" stands where an option is expected. Help is then given
  // although the required options are missing.
  EXPECT_EQ(runBiblija({"build", "--force", "-h"}).status, 0);

  // The first list spells out its type because the compiler cannot deduce one from bare braces.
  // The other option comes before --list-sword in one case and after it in the others, so the
  // order must not matter.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"build", "--list-sword", "--force"},
                                               {"build", "--force", "--list-sword"},
                                               {"build", "--list-sword", "--output", "x"}}) {
    const ProcessResult result = runBiblija(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.starts_with("biblija build: --list-sword takes no other options\n")) << result.err;
  }
}

// Bytes from the input reach the terminal escaped and, when long, cut short.
TEST(BuildCommand, MessagesShowControlCharactersEscapedAndLongFieldsShortened) {
  const TempDir dir;
  struct Case {
    std::string tsv;
    std::string message;
  };
  // The second input is given with its length, since its zero byte would otherwise end the string.
  // The third literal is split after \x9B because the digit 2 would be read as part of the hex
  // escape. The last book field has ten million digits, of which the message shows 60 and the full
  // byte count.
  const Case cases[] = {
      {"\x1B[31m\t1\t1\tа\n", "book '\\x1B[31m' is not a number from 1 to 66"},
      {std::string("1\0x\t1\t1\tа\n", 9), "book '1\\x00x' is not a number from 1 to 66"},
      {"1\t1\t1\tа\xC2\x9B" "2J\n", "'\\xC2\\x9B' (U+009B) is a character Windows-1251 cannot hold"},
      {std::string(10'000'000, '7') + "\t1\t1\tа\n",
       "book '" + std::string(60, '7') + "... (10000000 bytes)' is not a number from 1 to 66"},
  };
  for (const Case& c : cases) {
    const fs::path tsv = dir.write("bible.tsv", c.tsv);
    const ProcessResult result =
        runBiblija({"build", "--from-tsv", tsv.string(), "--output", (dir.path() / "B").string()});
    EXPECT_EQ(result.status, 1);
    // On a failure only the first 300 bytes are printed, so a message that was not shortened does
    // not flood the test log.
    EXPECT_EQ(result.err, "biblija build: " + tsv.string() + ":1: " + c.message + "\n")
        << result.err.substr(0, 300);
  }
  // Text from the command line must be escaped just like text from the file.
  const ProcessResult option = runBiblija({"build", "--\x1B]0;title\x07"});
  EXPECT_EQ(option.status, 2);
  EXPECT_TRUE(option.err.starts_with("biblija build: unknown option '--\\x1B]0;title\\x07'\n")) << option.err;
}

}  // namespace
}  // namespace biblija::testing

namespace biblija::testing {
namespace {

// Waits for an entry whose name begins with prefix to be created in folder
// (watched since before the process started); false after 30 s.
bool awaitCreation(int inotify, std::string_view prefix) {
  // The buffer is read as inotify_event structures and needs their alignment. Its size leaves
  // ample room for an event with the longest file name; a read into too small a buffer would fail.
  alignas(inotify_event) char events[4096];
  // The 30 s are counted anew for each poll, so events for other names prolong the wait.
  for (pollfd ready{inotify, POLLIN, 0}; ::poll(&ready, 1, 30'000) == 1;) {
    const ssize_t n = ::read(inotify, events, sizeof events);
    // One read can bring several events. When it fails, n is -1 and the loop is skipped.
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && std::string_view(event->name).starts_with(prefix)) return true;
      // len counts the name with its padding, so this step lands on the next event's header. It is
      // 0 for an event without a name.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

TEST(BuildCommand, AnInterruptedBuildRemovesItsTemporaryFolderAndDiesOfTheSignal) {
  // Twenty books of 999 one-verse chapters: some 20000 pages to write.
  std::string tsv;
  // The build has to be still writing when the signal arrives. A small text could be finished
  // first, and the process would then exit normally.
  for (int book = 1; book <= 20; ++book)
    for (int chapter = 1; chapter <= 999; ++chapter)
      tsv += std::to_string(book) + "\t" + std::to_string(chapter) + "\t1\tа\n";
  for (const int signal : {SIGINT, SIGTERM}) {
    const TempDir dir;
    const fs::path input = dir.write("bible.tsv", tsv);
    const int inotify = ::inotify_init1(IN_CLOEXEC);
    // The watch must be in place before the process starts, or the temporary folder could appear
    // unseen and the wait would run out.
    ASSERT_GE(::inotify_add_watch(inotify, dir.path().c_str(), IN_CREATE), 0);
    const int pid =
        startBiblija({"build", "--from-tsv", input.string(), "--output", (dir.path() / "Biblija").string()});
    // Only once the temporary folder exists is there something to clean up. A signal sent earlier
    // would let the test pass without trying the removal.
    const bool started = awaitCreation(inotify, ".Biblija.biblija-");
    ::close(inotify);
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Checked only now, after the process has been killed and reaped, so that a failed wait leaves
    // no build running.
    ASSERT_TRUE(started);
    // A process that cleans up and then calls exit would not count as signalled. It has to die of
    // the same signal, by which a calling shell sees that it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"bible.tsv"});
  }
}

TEST(BuildCommand, RemovesTheTemporaryFoldersThatEndedRunsLeftBesideTheOutput) {
  const pid_t gone = ::fork();  // ended and reaped: its id names no process now
  // _exit ends the child without running exit handlers or flushing the buffers it copied from the
  // test process.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const TempDir dir;
  const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
  const std::string stale = ".Biblija.biblija-" + std::to_string(gone) + "-Ab12Cd";
  // This name carries the id of the test itself, which is alive during the run, so the folder must
  // be taken for that of a build still at work.
  const std::string running = ".Biblija.biblija-" + std::to_string(::getpid()) + "-Ab12Cd";
  dir.write(stale + "/01_1MO/011MO001.htm", "half a library");
  dir.write(running + "/sadrzaj.htm", "another build at work");
  dir.write(".Biblija.old/notes.txt", "not ours");
  const ProcessResult result =
      runBiblija({"build", "--from-tsv", tsv.string(), "--output", (dir.path() / "Biblija").string()});
  EXPECT_EQ(result.status, 0) << result.err;
  // The names are in byte order: "." sorts before "B" and "B" before "b", and ".Biblija.biblija-"
  // comes before ".Biblija.old". The stale folder is gone, and so is the one this run used.
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{running, ".Biblija.old", "Biblija", "bible.tsv"}));
}

}  // namespace
}  // namespace biblija::testing
