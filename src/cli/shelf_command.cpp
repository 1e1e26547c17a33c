// biblija shelf: the Bibles kept on the shelf beside a library, listed for
// scripts, and the one the library folder leads to chosen.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "builder/file_output.h"
#include "builder/message_text.h"
#include "builder/shelf.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/standard_output.h"

namespace biblija::cli {

using namespace builder;
namespace {

constexpr const char* kShelfUsage =
    "Usage: biblija shelf list --library DIR\n"
    "       biblija shelf use --library DIR NAME-OR-ID\n"
    "\n"
    "Every Bible that the library manager of versokalmin builds is kept whole on\n"
    "the shelf, the folder Police beside the library folder DIR, and DIR is a link\n"
    "to the one in use: the one the window and 'biblija search --library DIR' read.\n"
    "\n"
    "'list' prints the Bibles on the shelf in the order they were made, one a\n"
    "line, in five fields separated by tabs:\n"
    "  1  '*' for the Bible in use, else empty\n"
    "  2  its ID, the number of its folder on the shelf\n"
    "  3  its name\n"
    "  4  the date it was made, YYYY-MM-DD HH:MM\n"
    "  5  its source: a SWORD module, a file, or where a library was before\n"
    "A library in DIR that is not on the shelf yet (one from before the shelf) is\n"
    "listed last, with the ID '-', as 'use' would put it there. Control characters\n"
    "(a tab too) are shown as \\xHH. 'list' changes nothing.\n"
    "\n"
    "'use' makes the Bible with that name or ID the one in use, by renaming a new\n"
    "link over DIR in one step: no library is copied, moved or deleted. A library\n"
    "in DIR that is not on the shelf yet is put onto it first, as it is, so that\n"
    "nothing is lost. A name with blanks is given in quotes.\n"
    "\n"
    "  --library DIR  the library folder that the shelf lies beside (Biblija in the\n"
    "                 program folder, such as ~/.local/share/versokalmin/Biblija)\n"
    "  --help         show this text\n"
    "\n"
    "Exit status: 0 done (also an empty shelf, said on standard error), 1 no Bible\n"
    "of that name or ID, or a file error, 2 usage error.\n";

constexpr const char* kCommandName = "biblija shelf";

struct Options {
  bool help = false;
  std::string action;  // "list" or "use"
  std::string library;
  std::optional<std::string> wanted;  // the name or ID that "use" is given
};

// Whether path ends in a name (trailing separators aside): the shelf lies
// beside the library's own name, which "." and ".." do not give.
bool endsInName(const std::filesystem::path& path) {
  std::filesystem::path given = path;
  while (!given.has_filename() && given.has_relative_path()) given = given.parent_path();
  return !given.filename().empty() && given.filename() != "." && given.filename() != "..";
}

Options parse(const Arguments& args) {
  Options options;
  std::optional<std::string> library;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {  // only where an option stands: "--library -h" names a folder
      options.help = true;
      return options;
    }
    if (arg == "--library") {
      if (i + 1 >= args.size()) throw UsageError{"--library needs a value"};
      if (library) throw UsageError{"--library can be given only once"};
      library = args[++i];
    } else if (arg.starts_with("-")) {
      throw UsageError{"unknown option '" + shownField(arg) + "'"};
    } else if (options.action.empty()) {
      if (arg != "list" && arg != "use") throw UsageError{"unknown shelf command '" + shownField(arg) + "'"};
      options.action = arg;
    } else if (options.action == "list") {
      throw UsageError{"'list' takes no NAME-OR-ID"};
    } else if (options.wanted) {
      throw UsageError{"give one NAME-OR-ID; a name with blanks goes in quotes"};
    } else {
      options.wanted = arg;
    }
  }
  if (options.action.empty()) throw UsageError{"give 'list' or 'use'"};
  if (!library) throw UsageError{"--library DIR is required"};
  if (!endsInName(*library))
    throw UsageError{"--library names the library folder by its name, such as ~/.local/share/versokalmin/Biblija, not '" +
                     shownField(*library) + "'"};
  if (options.action == "use" && !options.wanted) throw UsageError{"give the NAME-OR-ID of the Bible to use"};
  options.library = *library;
  return options;
}

std::string quoted(const std::string& text) { return "\"" + shownField(text) + "\""; }

// "NAME" (ID), as messages name a Bible; a library not on the shelf has no ID yet.
std::string named(const ShelfEntry& entry) {
  return quoted(entry.name) + (entry.id.empty() ? " (in use, not on the shelf yet)" : " (" + entry.id + ")");
}

int list(const Shelf& shelf, const std::string& library) {
  std::vector<ShelfEntry> entries = shelf.entries();
  if (std::optional<ShelfEntry> earlier = shelf.earlierLibrary()) {
    earlier->id = "-";
    entries.push_back(std::move(*earlier));
  }
  if (entries.empty()) {
    printMessage(stderr, kCommandName, "the shelf beside " + quoted(library) + " holds no Bible");
    return kExitOk;
  }
  std::string lines;
  for (const ShelfEntry& entry : entries)
    lines += std::string(entry.active ? "*" : "") + "\t" + entry.id + "\t" + withControlsEscaped(entry.name) + "\t" +
             withControlsEscaped(entry.date) + "\t" + withControlsEscaped(entry.source) + "\n";
  writeStandardOutput(lines);
  return kExitOk;
}

// The Bible that wanted names: its ID or its name. A Bible whose ID is the
// name of another one is not guessed at.
std::optional<ShelfEntry> chosenBible(const std::vector<ShelfEntry>& entries, const std::string& wanted) {
  const auto byId = std::find_if(entries.begin(), entries.end(), [&](const ShelfEntry& e) { return e.id == wanted; });
  const auto byName =
      std::find_if(entries.begin(), entries.end(), [&](const ShelfEntry& e) { return e.name == wanted; });
  if (byId != entries.end() && byName != entries.end() && byId != byName)
    throw std::runtime_error(quoted(wanted) + " is the ID of " + named(*byId) + " and the name of " + named(*byName) +
                             "; give the ID of the one you mean");
  if (byId != entries.end()) return *byId;
  if (byName != entries.end()) return *byName;
  return std::nullopt;
}

std::string unknownBibleMessage(const std::vector<ShelfEntry>& entries, const std::string& wanted,
                                const std::string& library) {
  std::string message = "there is no Bible " + quoted(wanted) + " on the shelf beside " + quoted(library);
  if (entries.empty()) return message + ", which holds none";
  message += "; it holds ";
  for (const ShelfEntry& entry : entries) message += (&entry == &entries.front() ? "" : ", ") + named(entry);
  return message;
}

int use(Shelf& shelf, const std::string& wanted, const std::string& library) {
  std::vector<ShelfEntry> entries = shelf.entries();
  const std::optional<ShelfEntry> earlier = shelf.earlierLibrary();
  const std::optional<ShelfEntry> chosen = chosenBible(entries, wanted);
  // The library from before the shelf, which has no ID yet, is the one in use.
  if (!chosen && earlier && earlier->name == wanted) {
    std::printf("%s is the Bible in use already.\n", quoted(wanted).c_str());
    return kExitOk;
  }
  if (!chosen) {
    if (earlier) entries.push_back(*earlier);
    printMessage(stderr, kCommandName, unknownBibleMessage(entries, wanted, library));
    return kExitFileError;
  }
  if (chosen->active) {
    std::printf("%s is the Bible in use already.\n", named(*chosen).c_str());
    return kExitOk;
  }
  if (shelf.takeEarlierLibrary())
    if (const std::optional<ShelfEntry> taken = shelf.active())
      std::printf("The library that was in %s is kept on the shelf as %s.\n", quoted(library).c_str(),
                  named(*taken).c_str());
  shelf.use(chosen->id);
  std::printf("The Bible in use is now %s.\n", named(*chosen).c_str());
  return kExitOk;
}

// The command on options read.
int run(const Options& options) {
  try {
    // The shelf lies beside the link itself, whatever it leads to, and the
    // folder that holds it is found through the file system.
    Shelf shelf(resolvedOutputPath(options.library, "Cannot find the library", FinalLink::Replace));
    return options.action == "list" ? list(shelf, options.library) : use(shelf, *options.wanted, options.library);
  } catch (const std::runtime_error& error) {
    printMessage(stderr, kCommandName, error.what());
    return kExitFileError;
  }
}

}  // namespace

int shelfCommand(const Arguments& args) { return runCommand(args, kCommandName, kShelfUsage, parse, run); }

}  // namespace biblija::cli
