// biblija sword-install: Bible modules from a SWORD repository into the
// user's SWORD folder, for `biblija build --from-sword`.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "builder/message_text.h"
#include "cli/bible_table.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "sword/sword_loader.h"

namespace biblija::cli {

using namespace builder;
using namespace sword;
namespace {

constexpr const char* kSwordInstallUsage =
    "Usage: biblija sword-install --list [--repository R]\n"
    "       biblija sword-install MODULE [--repository R]\n"
    "\n"
    "Lists the Bibles of a SWORD repository, or installs the Bible MODULE from it\n"
    "into your SWORD folder (SWORD_PATH when set, else ~/.sword), where\n"
    "'biblija build --from-sword MODULE' and other SWORD programs find it.\n"
    "The Serbian Daničić–Karadžić Bible is SrKDIjekav (ijekavian) or SrKDEkavski\n"
    "(ekavian) in CrossWire's repository.\n"
    "\n"
    "  --list           list the Bibles of the repository, Serbian first\n"
    "  --repository R   a repository address (http://, https://, ftp://) or a local\n"
    "                   folder laid out as one (mods.d.tar.gz and modules/);\n"
    "                   default: CrossWire's, https://crosswire.org/ftpmirror/pub/sword/raw\n"
    "  --help           show this text\n"
    "\n"
    "Running the command connects to the repository. A module is installed whole\n"
    "or not at all.\n"
    "\n"
    "Exit status: 0 done, 1 repository, download or file error, 2 usage error.\n";

struct Options {
  bool help = false;
  bool list = false;
  std::string module;
  std::string repository = kCrossWireRepository;
};

Options parse(const Arguments& args) {
  Options options;
  std::optional<std::string> repository;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {  // only where an option stands: "--repository -h" names a folder
      options.help = true;
      return options;
    }
    if (arg == "--list") {
      options.list = true;
    } else if (arg == "--repository") {
      if (i + 1 >= args.size()) throw UsageError{"--repository needs a value"};
      if (repository) throw UsageError{"--repository can be given only once"};
      repository = args[++i];
    } else if (arg.starts_with("-")) {
      throw UsageError{"unknown option '" + shownField(arg) + "'"};
    } else if (!options.module.empty()) {
      throw UsageError{"only one MODULE can be installed at a time"};
    } else {
      options.module = arg;
    }
  }
  if (options.list == !options.module.empty()) throw UsageError{"give either --list or a MODULE"};
  if (repository) options.repository = *repository;
  return options;
}

int list(const std::string& repository) {
  const std::vector<SwordModuleInfo> bibles = repositoryBiblesViaPlugin(repository);
  if (bibles.empty()) {
    std::printf("The repository '%s' holds no Bible.\n", shownField(repository).c_str());
    return kExitOk;
  }
  printBibleTable(bibles);
  return kExitOk;
}

int install(const Options& options) {
  const bool terminal = ::isatty(STDERR_FILENO);
  InstallProgress progress;
  progress.onStep = [terminal](const std::string& step) {
    if (terminal) std::fprintf(stderr, "%s\n", step.c_str());
  };
  const std::string folder = installSwordModuleViaPlugin(options.repository, options.module, progress);
  const std::string module = shownField(options.module);
  std::printf("Installed %s into \"%s\". Build a library from it with:\n"
              "  biblija build --from-sword %s --output DIR\n",
              module.c_str(), withControlsEscaped(folder).c_str(), module.c_str());
  return kExitOk;
}

// The command on options read.
int run(const Options& options) {
  try {
    return options.list ? list(options.repository) : install(options);
  } catch (const SwordError& error) {
    printMessage(stderr, "biblija sword-install", error.what());
    return kExitFileError;
  }
}

}  // namespace

int swordInstallCommand(const Arguments& args) { return runCommand(args, "biblija sword-install", kSwordInstallUsage, parse, run); }

}  // namespace biblija::cli
