// biblija forms: the forms that a forms search looks for, with their verses.
#include <string>
#include <vector>

#include "builder/message_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "cli/word_index_loader.h"
#include "language/word_forms.h"
#include "library/cp1251.h"
#include "library/library_paths.h"
#include "search/query.h"

namespace biblija::cli {

using namespace builder;
namespace {

constexpr const char* kFormsUsage =
    "Usage: biblija forms --library DIR [--loose] [--auxiliaries] [--no-shared] [WORD...]\n"
    "\n"
    "Prints the forms of each WORD that 'biblija search --forms' looks for in the\n"
    "library folder DIR, each with the number of verses it stands in: a line\n"
    "'+ FORM<TAB>VERSES' for a form searched, '- FORM<TAB>VERSES' for one left\n"
    "out; a form that another word owns too ends with '<TAB>— и: WORD, WORD'.\n"
    "With no WORD, prints how many words the text holds ('Words<TAB>N', each\n"
    "time it stands) and how many of them are a form of some word\n"
    "('Forms of a word<TAB>N'). The word index is made on first use and kept\n"
    "beside the settings.\n"
    "\n"
    "  --loose        letter case, script and diacritics do not count (as for search)\n"
    "  --auxiliaries  the forms of бити and хтјети (је, су, ће, бјеше) count too\n"
    "  --no-shared    leave out every form that another word owns too\n"
    "  --help         show this text\n"
    "\n"
    "Exit status: 0 done, 1 file error, 2 usage error.\n";

struct Options {
  std::string library;
  std::vector<std::string> words;
  bool loose = false;
  FormsOptions forms;
  bool help = false;
};

Options parse(const Arguments& args) {
  Options options;
  bool haveLibrary = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    }
    if (arg == "--loose") {
      options.loose = true;
    } else if (arg == "--auxiliaries") {
      options.forms.auxiliaries = true;
    } else if (arg == "--no-shared") {
      options.forms.leaveOutShared = true;
    } else if (arg == "--library") {
      if (i + 1 >= args.size()) throw UsageError{"--library needs a folder"};
      options.library = args[++i];
      haveLibrary = true;
    } else if (arg.starts_with("--")) {
      throw UsageError{"unknown option '" + shownField(arg) + "'"};
    } else {
      options.words.push_back(arg);
    }
  }
  if (!haveLibrary) throw UsageError{"--library DIR is required"};
  return options;
}

int run(const Options& options) {
  const std::filesystem::path library = resolvedLibraryFolder(options.library);
  const WordIndexLoad load = wordIndexOf(library, "biblija forms");
  if (!load.index) {
    if (load.status == WordIndexLoad::Status::LibraryUnreadable)
      printMessage(stderr, "biblija forms", "a page of the library '" + library.string() + "' could not be read");
    return kExitFileError;
  }
  const WordIndex& index = *load.index;
  std::string out;
  if (options.words.empty())
    out.append("Words\t" + std::to_string(index.running().all) + "\nForms of a word\t" +
               std::to_string(index.running().withOwners) + "\n");
  for (const std::string& word : options.words) {
    out.append(word).append("\n");
    for (const FoundForm& form : formsOfWord(index, fieldFromUtf8(word, options.loose), options.loose, options.forms)) {
      out.append(form.included ? "+ " : "- ").append(cp1251ToUtf8(form.text));
      out.append("\t").append(std::to_string(form.verses));
      for (std::size_t k = 0; k < form.alsoOf.size(); ++k)
        out.append(k ? ", " : "\t— и: ").append(cp1251ToUtf8(form.alsoOf[k]));
      out.append("\n");
    }
  }
  writeStandardOutput(out);
  return kExitOk;
}

}  // namespace

int formsCommand(const Arguments& args) { return runCommand(args, "biblija forms", kFormsUsage, parse, run); }

}  // namespace biblija::cli
