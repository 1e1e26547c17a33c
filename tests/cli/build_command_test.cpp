// biblija build run as a process.
#include <gtest/gtest.h>

#include "biblija_process.h"
#include "small_text.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace biblija::testing {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BuildCommand, HelpPrintsUsage) {
  const ProcessResult result = runBiblija({"build", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("Usage: biblija build --from-tsv FILE --output DIR [--force]\n"));
  EXPECT_EQ(result.err, "");
}

TEST(BuildCommand, UsageErrorsExitTwoWithUsage) {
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
  EXPECT_TRUE(contains(result.err, "biblija build: warning: book 1 (Прва књига Мојсијева) lacks chapters 3-50 of its 50\n"));
  EXPECT_TRUE(contains(result.err, "biblija build: warning: book 2 (Друга књига Мојсијева) has no verses; its folder stays empty\n"));
  EXPECT_EQ(entries(library).size(), 67u);
  EXPECT_EQ(entries(library / "01_1MO"), (std::vector<std::string>{"011MO001.htm", "011MO002.htm"}));
  EXPECT_EQ(entries(library / "19_PSA"), std::vector<std::string>{"19PSA119.htm"});
  EXPECT_TRUE(fs::is_empty(library / "02_2MO"));
  EXPECT_TRUE(fs::is_regular_file(library / "sadrzaj.htm"));
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "bible.tsv"}));
}

TEST(BuildCommand, BadInputNamesFileAndLineAndWritesNothing) {
  const TempDir dir;
  const fs::path tsv = dir.write("bible.tsv", "1\t1\t1\tа\n67\t1\t1\tб\n");
  const fs::path library = dir.path() / "Biblija";
  const ProcessResult result = runBiblija({"build", "--from-tsv", tsv.string(), "--output", library.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "biblija build: " + tsv.string() + ":2: book '67' is not a number from 1 to 66\n");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"bible.tsv"});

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
  const std::string nowhere = (dir.path() / "no/such/folder").string();
  const ProcessResult unwritten = runBiblija({"build", "--from-tsv", tsv.string(), "--output", nowhere});
  EXPECT_EQ(unwritten.status, 1);
  EXPECT_TRUE(contains(unwritten.err, "biblija build: Cannot create library \"" + nowhere + "\""));
}

TEST(BuildCommand, ReplacesAnExistingLibraryOnlyWithForce) {
  const TempDir dir;
  const fs::path tsv = dir.write("bible.tsv", kSmallTextTsv);
  const fs::path library = dir.path() / "Biblija";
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
  EXPECT_NE(fileBytes((library / "sadrzaj.htm").string()), "old");
  EXPECT_EQ(entries(library).size(), 67u);
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Biblija", "bible.tsv"}));
}

}  // namespace
}  // namespace biblija::testing
