// biblija search: the search run of the window, driven from a terminal.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "builder/atomic_file.h"
#include "builder/message_text.h"
#include "cli/book_list.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "cli/terminal_sink.h"
#include "cli/word_index_loader.h"
#include "language/pronunciation_store.h"
#include "library/cp1251.h"
#include "library/library_paths.h"
#include "search/search_session.h"

namespace biblija::cli {

using namespace builder;
namespace {

constexpr const char* kSearchUsage =
    "Usage: biblija search --library DIR [--must TEXT]... [--may TEXT]... [--not TEXT]...\n"
    "                      [--books LIST] [--width N] [--loose] [--forms [--auxiliaries]\n"
    "                      [--no-shared]] [--count] [--output FILE]\n"
    "\n"
    "Searches the library folder DIR (the one holding the 66 book folders) and\n"
    "prints every matching verse: its wrapped text, its reference line and an\n"
    "empty line. The words are compared exactly, letter case included, unless\n"
    "--loose is given.\n"
    "\n"
    "  --must TEXT    the verse must contain TEXT (at most twice)\n"
    "  --may TEXT     the verse may contain TEXT: with two, one of them (at most twice)\n"
    "  --not TEXT     the verse must not contain TEXT (at most twice)\n"
    "  --books LIST   book numbers 1-66 and ranges, e.g. 1-39 or 40-66,19 (default: all)\n"
    "  --width N      wrap width in characters (default 72)\n"
    "  --loose        letter case, Cyrillic or Latin script and diacritics do not\n"
    "                 count: ljubav, LJUBAV and Љубав find the same verses,\n"
    "                 covjek finds човјек (lj = љ, nj = њ, dz = џ, dj or d = ђ);\n"
    "                 and ekavian and ijekavian spellings find each other:\n"
    "                 човек finds човјек, вјера finds вера (with the Serbian\n"
    "                 dictionary, Debian's hunspell-sr)\n"
    "  --forms        every word stands for all its forms, as whole words: срце\n"
    "                 finds срца, срцу and срцем, ићи finds идем and иђаше; a\n"
    "                 field of several words is a phrase, each word in any form\n"
    "                 (with the Serbian dictionary; 'biblija forms' lists them)\n"
    "  --auxiliaries  with --forms: the forms of бити and хтјети (је, су, ће,\n"
    "                 бјеше) count too\n"
    "  --no-shared    with --forms: leave out forms that another word owns too\n"
    "  --count        print the number of hits of each book that has any (book\n"
    "                 name, a tab and the number, one a line), then the total\n"
    "  --output FILE  write the lines to FILE in Windows-1251 with CR LF line ends\n"
    "  --help         show this text\n"
    "\n"
    "Exit status: 0 done, 1 file error, 2 usage error, 3 too many results.\n";

struct Options {
  std::string library;
  std::string fields[3][2];  // must, may, not; first and second
  int fieldCount[3] = {0, 0, 0};
  BookChecks books{};
  int width = 72;
  bool loose = false;
  bool forms = false;
  FormsOptions formsOptions;
  bool count = false;
  std::optional<std::string> output;
  bool help = false;
};

Options parse(const Arguments& args) {
  Options options;
  options.books.fill(true);
  bool haveLibrary = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {  // only where an option stands: "--must -h" looks for "-h"
      options.help = true;
      return options;
    }
    bool* const flag = name == "--loose"         ? &options.loose
                       : name == "--count"       ? &options.count
                       : name == "--forms"       ? &options.forms
                       : name == "--auxiliaries" ? &options.formsOptions.auxiliaries
                       : name == "--no-shared"   ? &options.formsOptions.leaveOutShared
                                                 : nullptr;
    if (flag) {
      *flag = true;
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError{"unknown option or missing value: '" + shownField(name) + "'"};
    const std::string& value = args[++i];
    const int group = name == "--must" ? 0 : name == "--may" ? 1 : name == "--not" ? 2 : -1;
    if (group >= 0) {
      if (options.fieldCount[group] == 2) throw UsageError{name + " can be given at most twice"};
      options.fields[group][options.fieldCount[group]++] = value;
    } else if (name == "--library") {
      options.library = value;
      haveLibrary = true;
    } else if (name == "--books") {
      const auto books = parseBookList(value);
      if (!books) throw UsageError{"--books takes numbers 1 to 66 and ranges, not '" + shownField(value) + "'"};
      options.books = *books;
    } else if (name == "--width") {
      options.width = parseWidth(value);
    } else if (name == "--output") {
      options.output = value;
    } else {
      throw UsageError{"unknown option '" + shownField(name) + "'"};
    }
  }
  if (!haveLibrary) throw UsageError{"--library DIR is required"};
  bool anyField = false;
  for (const auto& group : options.fields)
    for (const std::string& field : group) anyField = anyField || !field.empty();
  if (!anyField) throw UsageError{"give at least one --must, --may or --not TEXT that is not empty"};
  if (!options.forms && (options.formsOptions.auxiliaries || options.formsOptions.leaveOutShared))
    throw UsageError{"--auxiliaries and --no-shared go with --forms"};
  return options;
}

// The field's bytes; says once when a field can never occur.
std::string fieldBytes(const std::string& utf8, bool loose, bool& warned) {
  std::string bytes = fieldFromUtf8(utf8, loose);
  if (!warned && bytes == std::string_view("", 1)) {
    const auto refusal = firstUnencodable(utf8);
    printMessage(stderr, "biblija", "'" + shownField(utf8) + "' " +
                                        (refusal && refusal->length == 0 ? "is not valid UTF-8"
                                                                         : "holds a character Windows-1251 cannot hold") +
                                        "; it occurs in no verse");
    warned = true;
  }
  return bytes;
}

// The loose search's bridge between ekavian and ijekavian spellings; without
// it the loose search goes on and says why once.
std::shared_ptr<const PronunciationBridge> pronunciationBridge(const std::filesystem::path& library) {
  BridgeLoad load = loadPronunciationBridge(library, defaultSettingsFolder());
  if (load.status == BridgeLoad::Status::NoDictionary)
    printMessage(stderr, "biblija search",
                 std::string("the Serbian dictionary (Debian's ") + kDictionaryPackage +
                     ") is not installed: ekavian and ijekavian spellings do not find each other");
  else if (load.status == BridgeLoad::Status::Failed)
    printMessage(stderr, "biblija search",
                 "ekavian and ijekavian spellings do not find each other: " + load.detail);
  return std::move(load.bridge);
}

// The command on options read.
int run(const Options& options) {
  bool warned = false;
  Query query;
  query.edit3 = fieldBytes(options.fields[0][0], options.loose, warned);
  query.edit31 = fieldBytes(options.fields[0][1], options.loose, warned);
  query.edit1 = fieldBytes(options.fields[1][0], options.loose, warned);
  query.edit2 = fieldBytes(options.fields[1][1], options.loose, warned);
  query.edit4 = fieldBytes(options.fields[2][0], options.loose, warned);
  query.edit41 = fieldBytes(options.fields[2][1], options.loose, warned);
  query.loose = options.loose;
  const std::filesystem::path library = resolvedLibraryFolder(options.library);
  if (options.loose) query.bridge = pronunciationBridge(library);
  query.forms = options.forms;
  query.formsOptions = options.formsOptions;
  // The search itself checks the pages against the index before it tells
  // any hit, and says when the index no longer holds for one: the index is
  // made again, and the search run again, once.
  if (options.forms) query.wordIndex = wordIndexOf(library, "biblija search", PageCheck::BySearch).index;

  TerminalSink sink(options.output.has_value(), options.count);
  SearchSession session;
  SearchOutcome outcome = session.request(library, options.books, query, options.width, sink);
  if (outcome.status == SearchOutcome::Status::StaleWordIndex && !sink.wroteAny()) {
    query.wordIndex = wordIndexOf(library, "biblija search", PageCheck::Now).index;
    outcome = session.request(library, options.books, query, options.width, sink);
  }
  if (outcome.status == SearchOutcome::Status::StaleWordIndex)  // a page changed while it was searched
    outcome = {SearchOutcome::Status::FileError, "the library's pages changed during the search; search again", 0};
  if (outcome.status != SearchOutcome::Status::FileError) sink.writeCounts();
  sink.flush();
  sink.endProgress();

  // A run that failed leaves an existing file as it was; one that stopped
  // after too many results keeps what it found.
  if (options.output && outcome.status != SearchOutcome::Status::FileError) {
    try {
      writeFileAtomically(*options.output, sink.saved());
    } catch (const std::exception& error) {
      printMessage(stderr, "biblija search", error.what());
      return kExitFileError;
    }
  }
  switch (outcome.status) {
    case SearchOutcome::Status::TooManyResults:
      std::fprintf(stderr, "%s\n", outcome.message.c_str());
      return kExitTooManyResults;
    case SearchOutcome::Status::FileError:
      printMessage(stderr, "biblija search", outcome.message);
      return kExitFileError;
    default:
      return kExitOk;
  }
}

}  // namespace

int searchCommand(const Arguments& args) { return runCommand(args, "biblija search", kSearchUsage, parse, run); }

}  // namespace biblija::cli
