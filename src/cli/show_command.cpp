// biblija show: the verses that references name, printed as search prints hits.
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "builder/atomic_file.h"
#include "builder/message_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/reference_message.h"
#include "cli/terminal_sink.h"
#include "library/library_paths.h"
#include "search/verse_listing.h"

namespace biblija::cli {

using namespace builder;
namespace {

constexpr const char* kShowUsage =
    "Usage: biblija show --library DIR [--width N] [--output FILE] REFERENCE...\n"
    "\n"
    "Prints the verses that the references name, in their order, as 'biblija\n"
    "search' prints its hits: the wrapped text, the reference line and an\n"
    "empty line.\n"
    "\n"
    "A reference is a book, a chapter and verses, written as Serbian books do:\n"
    "  Јн 3,16          verse 16 of chapter 3 (\"Jn 3,16\", \"Јован 3,16\" alike)\n"
    "  Јн 3,16.18       verses 16 and 18\n"
    "  Рим 8,28-39      verses 28 to 39\n"
    "  Дап 2,1-3,5      from chapter 2, verse 1 to chapter 3, verse 5\n"
    "  Пс 23            the whole chapter;  Мт 5-7  chapters 5 to 7\n"
    "  Јуд 3            verse 3 of a book of one chapter (Авд, Флм, 2 Јн, 3 Јн, Јуд)\n"
    "  Откр             the whole book\n"
    "  John 3:16,18     with a colon: chapter:verse, verses separated by commas\n"
    "Books take their Serbian names and abbreviations in Cyrillic or Latin\n"
    "(\"1. Коринћанима\", \"1 Кор\", \"1Kor\", \"1. Korincanima\") or OSIS names\n"
    "(\"1Cor\"), in any letter case, with or without dots and blanks (\"1Кор13,4\").\n"
    "References are separated by \";\"; one without a book keeps the book before it\n"
    "(\"Рим 5,8; 8,28\"). The arguments are one text: an argument that ends in a\n"
    "book's name or number goes on in the next one, so 'biblija show 1 Кор 13,4'\n"
    "needs no quotes; other arguments are separate references.\n"
    "\n"
    "  --library DIR  the library folder (the one holding the 66 book folders)\n"
    "  --width N      wrap width in characters (default 72)\n"
    "  --output FILE  write the lines to FILE in Windows-1251 with CR LF line ends\n"
    "  --help         show this text\n"
    "\n"
    "The verses stop, as the hits of 'biblija search' do, after the one that takes\n"
    "them past 32700 lines; references that name more than 16350 chapters and\n"
    "spans of verses are refused.\n"
    "\n"
    "Exit status: 0 every verse printed, 1 the library lacks a chapter or verse\n"
    "named (or cannot be read): nothing is printed, 2 a reference cannot be read,\n"
    "the references name too many, or the command line is wrong, 3 the verses\n"
    "stopped after 32700 lines.\n";

struct Options {
  std::string library;
  std::string references;  // the arguments as one text
  int width = 72;
  std::optional<std::string> output;
  bool help = false;
};

// Appends an argument to the references' text, with a blank where the text
// so far ends in a book's name ("Јн" "3,16") or a book's number ("1" "Кор"
// "13"), else as a reference of its own after a ";".
void appendReferenceArgument(std::string& text, const std::string& argument) {
  if (!text.empty()) {
    const std::size_t semicolon = text.rfind(';');
    const std::string_view last = std::string_view(text).substr(semicolon == std::string::npos ? 0 : semicolon + 1);
    const std::size_t lastDigit = last.find_last_of("0123456789");
    const std::size_t lastOther = last.find_last_not_of("0123456789. ");
    const bool endsInName = lastOther != std::string_view::npos && (lastDigit == std::string_view::npos || lastDigit < lastOther);
    const std::size_t firstDigit = last.find_first_not_of(' ');
    const bool bookNumber = lastOther == std::string_view::npos && firstDigit == lastDigit &&
                            !argument.empty() && !isdigit(static_cast<unsigned char>(argument.front()));
    text += endsInName || bookNumber ? " " : "; ";
  }
  text += argument;
}

Options parse(const Arguments& args) {
  Options options;
  bool haveLibrary = false;
  bool haveReference = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      return options;
    }
    if (name.starts_with("--")) {
      if (i + 1 >= args.size()) throw UsageError{"unknown option or missing value: '" + shownField(name) + "'"};
      const std::string& value = args[++i];
      if (name == "--library") {
        options.library = value;
        haveLibrary = true;
      } else if (name == "--width") {
        options.width = parseWidth(value);
      } else if (name == "--output") {
        options.output = value;
      } else {
        throw UsageError{"unknown option '" + shownField(name) + "'"};
      }
      continue;
    }
    appendReferenceArgument(options.references, name);
    haveReference = true;
  }
  if (!haveLibrary) throw UsageError{"--library DIR is required"};
  if (!haveReference) throw UsageError{"give at least one REFERENCE, e.g. \"Јн 3,16\""};
  return options;
}

// The command on options read.
int run(const Options& options) {
  const ReferenceReading reading = readReferences(options.references);
  if (reading.error) {
    printMessage(stderr, "biblija show", referenceErrorMessage(*reading.error));
    return kExitUsage;
  }
  // Every verse is found before any is printed: a reference the library
  // lacks prints nothing and leaves --output as it was.
  const VerseListing listing = findVerses(resolvedLibraryFolder(options.library), reading.references);
  if (listing.status == VerseListing::Status::FileError) {
    printMessage(stderr, "biblija show", listing.message);
    return kExitFileError;
  }
  if (listing.status != VerseListing::Status::Found) {
    printMessage(stderr, "biblija show", missingVerseMessage(listing));
    return kExitFileError;
  }
  TerminalSink sink(options.output.has_value(), false);
  const SearchOutcome shown = showVerses(listing.verses, options.width, sink);
  sink.flush();
  sink.endProgress();
  // Verses that stopped after too many lines are kept, as a search keeps its hits.
  if (options.output) {
    try {
      writeFileAtomically(*options.output, sink.saved());
    } catch (const std::exception& error) {
      printMessage(stderr, "biblija show", error.what());
      return kExitFileError;
    }
  }
  if (shown.status == SearchOutcome::Status::TooManyResults) {
    std::fprintf(stderr, "%s\n", shown.message.c_str());
    return kExitTooManyResults;
  }
  return kExitOk;
}

}  // namespace

int showCommand(const Arguments& args) { return runCommand(args, "biblija show", kShowUsage, parse, run); }

}  // namespace biblija::cli
