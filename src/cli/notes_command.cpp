// biblija notes: the reader's bookmarks, highlights and notes listed for
// scripts, exported to the JSON file and imported from one.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "builder/atomic_file.h"
#include "builder/message_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "library/page.h"
#include "notes/notes_json.h"
#include "notes/notes_location.h"
#include "notes/notes_store.h"

namespace biblija::cli {

using namespace builder;
using namespace notes;
namespace {

constexpr const char* kNotesUsage =
    "Usage: biblija notes list [--database FILE] [--filter TEXT]\n"
    "       biblija notes export [--database FILE] [OUTPUT]\n"
    "       biblija notes import [--database FILE] INPUT\n"
    "\n"
    "The bookmarks, highlights and notes that the reader of versokalmin keeps at\n"
    "verses. They belong to verses (book, chapter, verse), not to a library.\n"
    "\n"
    "'list' prints them one a line, in five fields separated by\n"
    "tabs:\n"
    "  1  'bookmark', 'highlight' or 'note'\n"
    "  2  the book's number, 1 to 66 in the order of the Bible\n"
    "  3  the chapter\n"
    "  4  the verse; FIRST-LAST for a bookmark of several verses\n"
    "  5  the bookmark's folder, the highlight's colour (1 to 5) or the note's text\n"
    "Control characters (a tab and a line break too) are shown as \\xHH.\n"
    "--filter lists only the notes whose text holds TEXT, letter case, script\n"
    "(Cyrillic or Latin) and diacritics aside.\n"
    "\n"
    "'export' writes everything as a JSON file of the format versokalmin-notes,\n"
    "version 1, to OUTPUT (replaced whole once written) or to standard output.\n"
    "'import' adds what INPUT holds and the notes lack, all or nothing: what is\n"
    "there already stays, and a note replaces the one of its verse only when it\n"
    "was changed later. A file that is not such a file changes nothing.\n"
    "\n"
    "  --database FILE  the notes database (default\n"
    "                   ~/.local/share/versokalmin/beleske.sqlite, in\n"
    "                   $XDG_DATA_HOME/versokalmin when that is set)\n"
    "  --help           show this text\n"
    "\n"
    "Exit status: 0 done, 1 a file or database error or a file that cannot be\n"
    "imported, 2 usage error.\n";

constexpr const char* kCommandName = "biblija notes";

struct Options {
  bool help = false;
  std::string action;  // "list", "export" or "import"
  std::string database;
  std::optional<std::string> filter;
  std::optional<std::string> file;  // the export's output or the import's input
};

Options parse(const Arguments& args) {
  Options options;
  std::optional<std::string> database;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    }
    if (arg == "--database" || arg == "--filter") {
      std::optional<std::string>& value = arg == "--database" ? database : options.filter;
      if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
      if (value) throw UsageError{arg + " can be given only once"};
      value = args[++i];
    } else if (arg.starts_with("-") && arg != "-") {
      throw UsageError{"unknown option '" + shownField(arg) + "'"};
    } else if (options.action.empty()) {
      if (arg != "list" && arg != "export" && arg != "import")
        throw UsageError{"unknown notes command '" + shownField(arg) + "'"};
      options.action = arg;
    } else if (options.action == "list" || options.file) {
      throw UsageError{"one file at most, and none for 'list'"};
    } else {
      options.file = arg;
    }
  }
  if (options.action.empty()) throw UsageError{"give 'list', 'export' or 'import'"};
  if (options.filter && options.action != "list") throw UsageError{"--filter is for 'list'"};
  if (options.action == "import" && !options.file) throw UsageError{"give the INPUT file to import"};
  options.database = database ? *database : defaultNotesDatabase().string();
  return options;
}

std::string fields(const char* kind, const VerseKey& verse, const std::string& verseField, const std::string& last) {
  return std::string(kind) + "\t" + std::to_string(verse.book) + "\t" + std::to_string(verse.chapter) + "\t" +
         verseField + "\t" + withControlsEscaped(last) + "\n";
}

int list(const NotesStore& store, const std::optional<std::string>& filter) {
  std::string lines;
  const auto noteLine = [&](const Note& n) { lines += fields("note", n.verse, std::to_string(n.verse.verse), n.text); };
  if (filter) {
    for (const Note& note : store.notesMatching(*filter)) noteLine(note);
  } else {
    const NotesContent content = store.everything();
    for (const Bookmark& b : content.bookmarks) {
      const std::string span = std::to_string(b.first.verse) +
                               (b.lastVerse == b.first.verse ? "" : "-" + std::to_string(b.lastVerse));
      lines += fields("bookmark", b.first, span, b.folder);
    }
    for (const Highlight& h : content.highlights)
      lines += fields("highlight", h.verse, std::to_string(h.verse.verse), std::to_string(h.colour));
    for (const Note& note : content.notes) noteLine(note);
  }
  writeStandardOutput(lines);
  return kExitOk;
}

int exportTo(const NotesStore& store, const std::optional<std::string>& output) {
  const std::string json = notesJson(store.everything());
  if (!output || *output == "-")
    writeStandardOutput(json);
  else
    writeFileAtomically(*output, json);
  return kExitOk;
}

int importFrom(NotesStore& store, const std::string& input) {
  std::string buffer;
  // One byte past the limit, so that the reader says what is too large.
  const std::string_view text = readWholeFile(input, buffer, kMaxImportBytes + 1);
  const MergeCount count = store.merge(readNotesJson(text));
  std::printf("Imported %d entries; %d were there already.\n", count.added, count.alreadyThere);
  return kExitOk;
}

int run(const Options& options) {
  try {
    NotesStore store(options.database);
    if (store.setAside())
      printMessage(stderr, kCommandName,
                   "the notes database was damaged; it is kept as " + store.setAside()->string() +
                       " and a new one was started (the daily copies are in " +
                       dailyCopyFolder(options.database).string() + ")");
    if (options.action == "list") return list(store, options.filter);
    if (options.action == "export") return exportTo(store, options.file);
    return importFrom(store, *options.file);
  } catch (const std::runtime_error& error) {
    printMessage(stderr, kCommandName, error.what());
    return kExitFileError;
  }
}

}  // namespace

int notesCommand(const Arguments& args) { return runCommand(args, kCommandName, kNotesUsage, parse, run); }

}  // namespace biblija::cli
