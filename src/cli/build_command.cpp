// biblija build: a library folder of chapter pages made from a Bible text.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/build_pages.h"
#include "cli/build_warnings.h"
#include "cli/commands.h"
#include "cli/library_writer.h"
#include "cli/tsv_reader.h"
#include "library/library_error.h"
#include "library/page.h"

namespace biblija::cli {
namespace {

constexpr const char* kBuildUsage =
    "Usage: biblija build --from-tsv FILE --output DIR [--force]\n"
    "\n"
    "Builds the library folder DIR (the one holding the 66 book folders and the\n"
    "contents page sadrzaj.htm) from a Bible text FILE: UTF-8, one verse a line,\n"
    "book<TAB>chapter<TAB>verse<TAB>text, books 1 to 66 in catalogue order.\n"
    "Missing books and chapters are reported and the rest is built; any bad line\n"
    "stops the build before anything is written.\n"
    "\n"
    "  --from-tsv FILE  the Bible text\n"
    "  --output DIR     the library folder to create\n"
    "  --force          replace DIR if it exists (an empty folder or a library),\n"
    "                   once the new library is complete\n"
    "  --help           show this text\n"
    "\n"
    "Exit status: 0 done, 1 file or input error, 2 usage error.\n";

struct Options {
  std::string tsv;
  std::string output;
  bool force = false;
};

struct UsageError {
  std::string message;
};

Options parse(const Arguments& args) {
  std::optional<std::string> tsv;
  std::optional<std::string> output;
  bool force = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--force") {
      force = true;
      continue;
    }
    std::optional<std::string>* target = name == "--from-tsv" ? &tsv : name == "--output" ? &output : nullptr;
    if (!target) throw UsageError{"unknown option '" + name + "'"};
    if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
    if (target->has_value()) throw UsageError{name + " can be given only once"};
    *target = args[++i];
  }
  if (!tsv) throw UsageError{"--from-tsv FILE is required"};
  if (!output) throw UsageError{"--output DIR is required"};
  return Options{*tsv, *output, force};
}

int fileError(const std::string& message) {
  std::fprintf(stderr, "biblija build: %s\n", message.c_str());
  return kExitFileError;
}

}  // namespace

int buildCommand(const Arguments& args) {
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      std::find(args.begin(), args.end(), "-h") != args.end()) {
    std::fputs(kBuildUsage, stdout);
    return kExitOk;
  }
  Options options;
  try {
    options = parse(args);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "biblija build: %s\n\n%s", error.message.c_str(), kBuildUsage);
    return kExitUsage;
  }

  BibleText text;
  try {
    std::string bytes;
    readFile(options.tsv, bytes);
    text = readTsv(bytes);
  } catch (const LibraryError& error) {
    return fileError(error.what());
  } catch (const TsvError& error) {
    return fileError(options.tsv + ":" + std::to_string(error.line()) + ": " + error.what());
  }
  int chapters = 0;
  int verses = 0;
  for (const auto& book : text)
    for (const Chapter& chapter : book) {
      ++chapters;
      verses += int(chapter.verses.size());
    }
  if (verses == 0) return fileError("\"" + options.tsv + "\" holds no verses");

  try {
    if (const auto warning = writeLibrary(options.output, libraryContent(text), options.force))
      std::fprintf(stderr, "biblija build: warning: %s\n", warning->c_str());
  } catch (const std::runtime_error& error) {
    return fileError(error.what());
  }
  // Only once the library is there, so that a refused build does not bury its error.
  for (const std::string& warning : missingPartWarnings(text))
    std::fprintf(stderr, "biblija build: warning: %s\n", warning.c_str());
  const int books = int(std::count_if(text.begin(), text.end(), [](const auto& book) { return !book.empty(); }));
  std::printf("Built \"%s\": %d books, %d chapters, %d verses.\n", options.output.c_str(), books, chapters,
              verses);
  return kExitOk;
}

}  // namespace biblija::cli
