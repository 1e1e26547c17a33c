// biblija sword-install: Bible modules from a SWORD repository into the
// user's SWORD folder, for `biblija build --from-sword`.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/sword_loader.h"

namespace biblija::cli {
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
  bool list = false;
  std::string module;
  std::string repository = kCrossWireRepository;
};

struct UsageError {
  std::string message;
};

Options parse(const Arguments& args) {
  Options options;
  std::optional<std::string> repository;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--list") {
      options.list = true;
    } else if (arg == "--repository") {
      if (i + 1 >= args.size()) throw UsageError{"--repository needs a value"};
      if (repository) throw UsageError{"--repository can be given only once"};
      repository = args[++i];
    } else if (arg.starts_with("-")) {
      throw UsageError{"unknown option '" + arg + "'"};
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
    std::printf("The repository '%s' holds no Bible.\n", repository.c_str());
    return kExitOk;
  }
  std::size_t nameWidth = 0;
  std::size_t languageWidth = 0;
  for (const SwordModuleInfo& bible : bibles) {
    nameWidth = std::max(nameWidth, bible.name.size());
    languageWidth = std::max(languageWidth, bible.language.size());
  }
  for (const SwordModuleInfo& bible : bibles)
    std::printf("%-*s  %-*s  %s\n", int(nameWidth), bible.name.c_str(), int(languageWidth), bible.language.c_str(),
                bible.description.c_str());
  return kExitOk;
}

int install(const Options& options) {
  const bool terminal = ::isatty(STDERR_FILENO);
  const std::string folder = installSwordModuleViaPlugin(options.repository, options.module,
                                                         [terminal](const std::string& step) {
                                                           if (terminal) std::fprintf(stderr, "%s\n", step.c_str());
                                                         });
  std::printf("Installed %s into \"%s\". Build a library from it with:\n"
              "  biblija build --from-sword %s --output DIR\n",
              options.module.c_str(), folder.c_str(), options.module.c_str());
  return kExitOk;
}

}  // namespace

int swordInstallCommand(const Arguments& args) {
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::fputs(kSwordInstallUsage, stdout);
    return kExitOk;
  }
  Options options;
  try {
    options = parse(args);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "biblija sword-install: %s\n\n%s", error.message.c_str(), kSwordInstallUsage);
    return kExitUsage;
  }
  try {
    return options.list ? list(options.repository) : install(options);
  } catch (const SwordError& error) {
    std::fprintf(stderr, "biblija sword-install: %s\n", error.what());
    return kExitFileError;
  }
}

}  // namespace biblija::cli
