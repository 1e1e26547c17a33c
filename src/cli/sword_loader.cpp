// readSwordText and listSwordBibles for the biblija tool: they load the SWORD
// plug-in from lib/versokalmin beside the tool's bin folder, build tree and
// installed tree alike.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "cli/commands.h"
#include "cli/message_text.h"
#include "cli/sword_bible.h"
#include "cli/sword_list.h"
#include "cli/sword_loader.h"
#include "cli/sword_plugin.h"

namespace biblija::cli {
namespace {

std::filesystem::path pluginPath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return exe.parent_path().parent_path() / "lib" / "versokalmin" / kSwordPluginFile;
}

// The entry point `name` of the plug-in; throws SwordError when it cannot be loaded.
template <typename Entry>
Entry entry(const char* name) {
  static void* plugin = nullptr;
  if (!plugin) {
    const std::filesystem::path path = pluginPath();
    plugin = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) throw SwordError(std::string("SWORD support cannot be loaded: ") + ::dlerror());
  }
  void* symbol = ::dlsym(plugin, name);
  if (!symbol) throw SwordError(std::string("SWORD support is incomplete: ") + ::dlerror());
  return reinterpret_cast<Entry>(symbol);
}

}  // namespace

SwordText readSwordText(const std::string& module) {
  SwordText text;
  std::string error;
  if (!entry<ReadSwordTextEntry>(kReadSwordTextSymbol)(module, text, error)) throw SwordError(error);
  return text;
}

int listSwordBibles() {
  try {
    return entry<ListSwordBiblesEntry>(kListSwordBiblesSymbol)();
  } catch (const SwordError& error) {
    printMessage(stderr, "biblija build", error.what());
    return kExitFileError;
  }
}

std::vector<SwordModuleInfo> repositoryBiblesViaPlugin(const std::string& repository) {
  std::vector<SwordModuleInfo> bibles;
  std::string error;
  if (!entry<RepositoryBiblesEntry>(kRepositoryBiblesSymbol)(repository, bibles, error)) throw SwordError(error);
  return bibles;
}

std::string installSwordModuleViaPlugin(const std::string& repository, const std::string& module,
                                        const InstallSteps& onStep) {
  std::string folder;
  std::string error;
  if (!entry<InstallSwordModuleEntry>(kInstallSwordModuleSymbol)(repository, module, onStep, folder, error))
    throw SwordError(error);
  return folder;
}

}  // namespace biblija::cli
