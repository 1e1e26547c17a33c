// biblija: search a library of chapter pages from a terminal, show its verses, build one, or
// choose one from the shelf, or keep the reader's notes.
#include <cstdio>
#include <new>
#include <string>

#include "builder/message_text.h"
#include "cli/commands.h"
#include "cli/standard_output.h"

namespace {

constexpr const char* kUsage =
    "Usage: biblija <command> [options]\n"
    "\n"
    "Commands:\n"
    "  search   search a library and print the result lines\n"
    "  forms    print the forms of words that search --forms looks for\n"
    "  show     print the verses that references such as \"Јн 3,16\" name\n"
    "  build    build a library from a Bible text\n"
    "  sword-install\n"
    "           install a Bible from a SWORD repository, to build a library from\n"
    "  shelf    list the Bibles kept beside a library, or choose the one in use\n"
    "  notes    list, export or import the bookmarks, highlights and notes\n"
    "\n"
    "Run 'biblija <command> --help' for the options of a command,\n"
    "'biblija --version' for the version.\n"
    "\n"
    "Exit status: 0 done, 1 file error, 2 usage error, 3 too many results\n"
    "(each command's help says which of them it gives).\n";

int run(const std::string& command, const biblija::cli::Arguments& args) {
  using namespace biblija::cli;
  using namespace biblija::builder;
  if (command == "search") return searchCommand(args);
  if (command == "forms") return formsCommand(args);
  if (command == "show") return showCommand(args);
  if (command == "build") return buildCommand(args);
  if (command == "sword-install") return swordInstallCommand(args);
  if (command == "shelf") return shelfCommand(args);
  if (command == "notes") return notesCommand(args);
  if (command == "--version") {
    std::fputs("biblija " VERSOKALMIN_VERSION "\n", stdout);
    return kExitOk;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return kExitOk;
  }
  if (command.empty())
    std::fputs("biblija: no command given\n\n", stderr);
  else
    std::fprintf(stderr, "biblija: unknown command '%s'\n\n", shownField(command).c_str());
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace biblija::cli;
  using namespace biblija::builder;
  reserveStandardDescriptors();
  const std::string command = argc > 1 ? argv[1] : "";
  const Arguments args(argv + (argc > 1 ? 2 : 1), argv + argc);
  int status = kExitFileError;
  try {
    status = run(command, args);
  } catch (const std::bad_alloc&) {
    std::fputs("biblija: not enough memory\n", stderr);
  }
  return finishStandardOutput(status);
}
