// biblija build: a library folder of chapter pages made from a Bible text.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builder/build_pages.h"
#include "builder/build_warnings.h"
#include "builder/library_writer.h"
#include "builder/message_text.h"
#include "builder/tsv_reader.h"
#include "cli/bible_table.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "library/library_error.h"
#include "sword/sword_loader.h"

namespace biblija::cli {

using namespace builder;
using namespace sword;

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
    "66 books by its versification, as plain text without notes or Strong's numbers;\n"
    "the library names that versification in versifikacija.txt.\n"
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
  bool help = false;
  bool listSword = false;
};

Options parse(const Arguments& args) {
  std::optional<std::string> tsv;
  std::optional<std::string> sword;
  std::optional<std::string> output;
  bool force = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {  // only where an option stands: "--output -h" names a folder
      Options help;
      help.help = true;
      return help;
    }
    if (name == "--list-sword") {
      if (args.size() != 1) throw UsageError{"--list-sword takes no other options"};
      Options list;
      list.listSword = true;
      return list;
    }
    if (name == "--force") {
      force = true;
      continue;
    }
    std::optional<std::string>* target = name == "--from-tsv"     ? &tsv
                                         : name == "--from-sword" ? &sword
                                         : name == "--output"     ? &output
                                                                  : nullptr;
    if (!target) throw UsageError{"unknown option '" + shownField(name) + "'"};
    if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
    if (target->has_value()) throw UsageError{name + " can be given only once"};
    *target = args[++i];
  }
  if (tsv && sword) throw UsageError{"--from-tsv and --from-sword cannot be given together"};
  if (!tsv && !sword) throw UsageError{"--from-tsv FILE or --from-sword MODULE is required"};
  if (!output) throw UsageError{"--output DIR is required"};
  return Options{sword ? *sword : *tsv, bool(sword), *output, force, false, false};
}

// --list-sword: the installed Bible modules as a table.
int listInstalledBibles() {
  std::vector<SwordModuleInfo> bibles;
  try {
    bibles = installedSwordBiblesViaPlugin();
  } catch (const SwordError& error) {
    printMessage(stderr, "biblija build", error.what());
    return kExitFileError;
  }
  if (bibles.empty()) {
    std::puts("No SWORD Bible module is installed.");
    return kExitOk;
  }
  printBibleTable(std::move(bibles));
  return kExitOk;
}

int fileError(const std::string& message) {
  printMessage(stderr, "biblija build", message);
  return kExitFileError;
}

void warn(const std::string& warning) { printMessage(stderr, "biblija build", "warning: " + warning); }

// Replacing the output must not take the input with it.
std::optional<std::string> inputInsideOutput(const Options& options) {
  if (!options.force || options.output.empty()) return std::nullopt;
  std::error_code inputError, outputError;
  const std::filesystem::path input = std::filesystem::canonical(options.source, inputError);
  const std::filesystem::path output = std::filesystem::weakly_canonical(options.output, outputError);
  if (inputError || outputError) return std::nullopt;
  if (std::mismatch(output.begin(), output.end(), input.begin(), input.end()).first != output.end())
    return std::nullopt;
  return "the input \"" + options.source + "\" lies inside \"" + options.output +
         "\", which the build would replace; nothing is written";
}

// The command on options read.
int run(const Options& options) {
  if (options.listSword) return listInstalledBibles();
  if (!options.fromSword)
    if (const auto refusal = inputInsideOutput(options)) return fileError(*refusal);

  BibleText text;
  std::vector<std::string> leftOutBooks;
  std::optional<std::string> versification;  // a text file's verses are taken by their numbers
  try {
    if (options.fromSword) {
      SwordText sword = readSwordTextViaPlugin(options.source);
      text = std::move(sword.text);
      leftOutBooks = std::move(sword.leftOutBooks);
      versification = std::move(sword.versification);
    } else {
      text = readTsvFile(options.source);
    }
  } catch (const LibraryError& error) {
    return fileError(error.what());
  } catch (const TsvError& error) {
    return fileError(options.source + ":" + std::to_string(error.line()) + ": " + error.what());
  } catch (const SwordError& error) {
    return fileError(error.what());
  }
  const TextSize size = sizeOf(text);
  if (size.verses == 0) return fileError("\"" + options.source + "\" holds no verses");

  try {
    if (const auto warning = writeLibrary(options.output, libraryContent(text, versification), options.force))
      warn(*warning);
  } catch (const std::runtime_error& error) {
    return fileError(error.what());
  }
  // Only once the library is there, so that a refused build does not bury its error.
  if (!leftOutBooks.empty()) {
    std::string books;
    for (const std::string& book : leftOutBooks) books += (books.empty() ? "" : ", ") + book;
    warn("the module's books beyond the 66 of the catalogue are left out: " + books);
  }
  for (const std::string& warning : missingPartWarnings(text)) warn(warning);
  std::printf("Built \"%s\": %d books, %d chapters, %d verses.\n", withControlsEscaped(options.output).c_str(),
              size.books, size.chapters, size.verses);
  return kExitOk;
}

}  // namespace

int buildCommand(const Arguments& args) { return runCommand(args, "biblija build", kBuildUsage, parse, run); }

}  // namespace biblija::cli
