// biblija build: a library folder of chapter pages made from a Bible text.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/build_pages.h"
#include "cli/build_warnings.h"
#include "cli/commands.h"
#include "cli/library_writer.h"
#include "cli/sword_bible.h"
#include "cli/sword_import.h"
#include "cli/sword_list.h"
#include "cli/tsv_reader.h"
#include "library/library_error.h"
#include "library/page.h"

namespace biblija::cli {
namespace {

constexpr const char* kBuildUsage =
    "Usage: biblija build --from-tsv FILE --output DIR [--force]\n"
    "       biblija build --from-sword MODULE --output DIR [--force]\n"
    "       biblija build --list-sword\n"
    "\n"
    "Builds the library folder DIR (the one holding the 66 book folders and the\n"
    "contents page sadrzaj.htm) from a Bible text FILE: UTF-8, one verse a line,\n"
    "book<TAB>chapter<TAB>verse<TAB>text, books 1 to 66 in catalogue order.\n"
    "Or from an installed SWORD Bible module (see --list-sword): the verses of its\n"
    "66 books by its versification, as plain text without notes or Strong's numbers.\n"
    "Missing books and chapters are reported and the rest is built; any bad line\n"
    "or verse stops the build before anything is written.\n"
    "\n"
    "  --from-tsv FILE      the Bible text\n"
    "  --from-sword MODULE  the SWORD module, by name\n"
    "  --list-sword         list the installed SWORD Bible modules\n"
    "  --output DIR         the library folder to create\n"
    "  --force              replace DIR if it exists (an empty folder or a library),\n"
    "                       once the new library is complete\n"
    "  --help               show this text\n"
    "\n"
    "Exit status: 0 done, 1 file or input error, 2 usage error.\n";

struct Options {
  std::string source;  // a file, or a module with fromSword
  bool fromSword = false;
  std::string output;
  bool force = false;
};

struct UsageError {
  std::string message;
};

Options parse(const Arguments& args) {
  std::optional<std::string> tsv;
  std::optional<std::string> sword;
  std::optional<std::string> output;
  bool force = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--force") {
      force = true;
      continue;
    }
    std::optional<std::string>* target = name == "--from-tsv"     ? &tsv
                                         : name == "--from-sword" ? &sword
                                         : name == "--output"     ? &output
                                                                  : nullptr;
    if (!target) throw UsageError{"unknown option '" + name + "'"};
    if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
    if (target->has_value()) throw UsageError{name + " can be given only once"};
    *target = args[++i];
  }
  if (tsv && sword) throw UsageError{"--from-tsv and --from-sword cannot be given together"};
  if (!tsv && !sword) throw UsageError{"--from-tsv FILE or --from-sword MODULE is required"};
  if (!output) throw UsageError{"--output DIR is required"};
  return Options{sword ? *sword : *tsv, bool(sword), *output, force};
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
  if (args == Arguments{"--list-sword"}) return listSwordBibles();
  Options options;
  try {
    options = parse(args);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "biblija build: %s\n\n%s", error.message.c_str(), kBuildUsage);
    return kExitUsage;
  }

  BibleText text;
  std::vector<std::string> sourceWarnings;
  try {
    if (options.fromSword) {
      SwordText sword = readSwordText(options.source);
      text = std::move(sword.text);
      sourceWarnings = std::move(sword.warnings);
    } else {
      std::string bytes;
      text = readTsv(readFile(options.source, bytes));
    }
  } catch (const LibraryError& error) {
    return fileError(error.what());
  } catch (const TsvError& error) {
    return fileError(options.source + ":" + std::to_string(error.line()) + ": " + error.what());
  } catch (const SwordError& error) {
    return fileError(error.what());
  }
  int chapters = 0;
  int verses = 0;
  for (const auto& book : text)
    for (const Chapter& chapter : book) {
      ++chapters;
      verses += int(chapter.verses.size());
    }
  if (verses == 0) return fileError("\"" + options.source + "\" holds no verses");

  try {
    if (const auto warning = writeLibrary(options.output, libraryContent(text), options.force))
      std::fprintf(stderr, "biblija build: warning: %s\n", warning->c_str());
  } catch (const std::runtime_error& error) {
    return fileError(error.what());
  }
  // Only once the library is there, so that a refused build does not bury its error.
  for (const std::string& warning : sourceWarnings)
    std::fprintf(stderr, "biblija build: warning: %s\n", warning.c_str());
  for (const std::string& warning : missingPartWarnings(text))
    std::fprintf(stderr, "biblija build: warning: %s\n", warning.c_str());
  const int books = int(std::count_if(text.begin(), text.end(), [](const auto& book) { return !book.empty(); }));
  std::printf("Built \"%s\": %d books, %d chapters, %d verses.\n", options.output.c_str(), books, chapters,
              verses);
  return kExitOk;
}

}  // namespace biblija::cli
