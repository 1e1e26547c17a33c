#include "sword/sword_loader.h"

#include <dlfcn.h>

#include <filesystem>

#include "sword/sword_plugin.h"

namespace biblija::sword {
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

SwordText readSwordTextViaPlugin(const std::string& module) {
  SwordText text;
  std::string error;
  if (!entry<ReadSwordTextEntry>(kReadSwordTextSymbol)(module, text, error)) throw SwordError(error);
  return text;
}

std::vector<SwordModuleInfo> installedSwordBiblesViaPlugin() {
  std::vector<SwordModuleInfo> bibles;
  std::string error;
  if (!entry<InstalledSwordBiblesEntry>(kInstalledSwordBiblesSymbol)(bibles, error)) throw SwordError(error);
  return bibles;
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

}  // namespace biblija::sword
