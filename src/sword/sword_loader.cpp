/*
 * Finds the plug-in, loads it on first use and wraps its entry points as ordinary functions. An
 * entry point reports failure by returning false, most of them with an error text, and the
 * wrappers turn that back into exceptions. Since text cannot tell a stop from an error, wrappers
 * that take a progress note the caller's answer in a local flag while the call runs, and fail()
 * picks the exception by it.
 */
#include "sword/sword_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <new>

#include "sword/sword_plugin.h"

namespace biblija::sword {
namespace {

namespace fs = std::filesystem;

// The plug-in beside the program: P/bin/biblija and P/share/versokalmin/versokalmin
// both find P/lib/versokalmin.
fs::path pluginPath() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec).parent_path();
  // For /usr/bin/biblija the first prefix is already /usr; for /usr/share/versokalmin/versokalmin
  // it is /usr/share, and only the second is /usr.
  for (const fs::path& prefix : {program.parent_path(), program.parent_path().parent_path()}) {
    const fs::path candidate = prefix / "lib" / "versokalmin" / kSwordPluginFile;
    if (fs::exists(candidate, ec)) return candidate;
  }
  // With no candidate found, the first place is returned all the same, so that dlopen fails on it
  // and supplies the error text.
  return program.parent_path() / "lib" / "versokalmin" / kSwordPluginFile;
}

// The entry point `name` of the plug-in; throws SwordError when it cannot be loaded.
template <typename Entry>
Entry entry(const char* name) {
  // Statics of a template: each Entry type has its own handle and mutex, and dlopen returns the
  // same handle for a library already loaded. A failed load leaves the handle null, so the next
  // call tries again.
  static void* plugin = nullptr;
  static std::mutex loading;  // the window calls from its worker threads
  const std::lock_guard lock(loading);
  if (!plugin) {
    const fs::path path = pluginPath();
    plugin = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) throw SwordError(std::string("SWORD support cannot be loaded: ") + ::dlerror());
  }
  void* symbol = ::dlsym(plugin, name);
  if (!symbol) throw SwordError(std::string("SWORD support is incomplete: ") + ::dlerror());
  // Nothing checks that Entry fits the symbol; each caller must pair the two correctly.
  return reinterpret_cast<Entry>(symbol);
}

// Errors come back from the plug-in as text; a stop the caller asked for is
// known here, and thrown as what it is.
[[noreturn]] void fail(const std::string& error, bool cancelled) {
  if (cancelled) throw SwordCancelled();
  throw SwordError(error);
}

// The caller's cancel question, with a note of whether it said stop.
InstallProgress watched(const InstallProgress& progress, bool& cancelled) {
  InstallProgress copy = progress;
  // The lambda holds references, so the copy may be used only while the caller's progress and flag
  // live, here for the length of one plug-in call. An empty question stays empty and the flag
  // false.
  if (progress.cancelled) copy.cancelled = [&progress, &cancelled] { return cancelled = progress.cancelled(); };
  return copy;
}

}  // namespace

SwordText readSwordTextViaPlugin(const std::string& module, const ReadProgress& progress) {
  SwordText text;
  std::string error;
  bool cancelled = false;
  ReadProgress watchedProgress;
  // The senses are opposite: progress returns false to stop, which sets cancelled to true and
  // hands false on to the plug-in.
  if (progress) watchedProgress = [&](int booksRead) { return !(cancelled = !progress(booksRead)); };
  if (!entry<ReadSwordTextEntry>(kReadSwordTextSymbol)(module, watchedProgress, text, error)) fail(error, cancelled);
  return text;
}

std::vector<SwordModuleInfo> installedSwordBiblesViaPlugin() {
  std::vector<SwordModuleInfo> bibles;
  std::string error;
  if (!entry<InstalledSwordBiblesEntry>(kInstalledSwordBiblesSymbol)(bibles, error)) fail(error, false);
  return bibles;
}

std::vector<SwordRepository> knownRepositoriesViaPlugin() {
  std::vector<SwordRepository> repositories;
  std::string error;
  if (!entry<KnownRepositoriesEntry>(kKnownRepositoriesSymbol)(repositories, error)) fail(error, false);
  return repositories;
}

std::vector<SwordModuleInfo> repositoryBiblesViaPlugin(const std::string& repository,
                                                       const InstallProgress& progress) {
  std::vector<SwordModuleInfo> bibles;
  std::string error;
  bool cancelled = false;
  if (!entry<RepositoryBiblesEntry>(kRepositoryBiblesSymbol)(repository, watched(progress, cancelled), bibles, error))
    fail(error, cancelled);
  return bibles;
}

std::string installSwordModuleViaPlugin(const std::string& repository, const std::string& module,
                                        const InstallProgress& progress) {
  std::string folder;
  std::string error;
  bool cancelled = false;
  if (!entry<InstallSwordModuleEntry>(kInstallSwordModuleSymbol)(repository, module, watched(progress, cancelled),
                                                                  folder, error))
    fail(error, cancelled);
  return folder;
}

std::optional<VerseTranslation> verseTranslationViaPlugin(const std::string& from, const std::string& to) {
  // Both entry points are looked up before the function is returned, so a loading error is thrown
  // here and not in the middle of a translation.
  const auto known = entry<KnownVersificationEntry>(kKnownVersificationSymbol);
  const auto translate = entry<TranslateVerseEntry>(kTranslateVerseSymbol);
  if (!known(from) || !known(to)) return std::nullopt;
  // Captured by value because the returned function outlives the arguments.
  return [from, to, translate](const VersePlace& place) {
    std::vector<VersePlace> places;
    if (!translate(from, to, place, places)) throw std::bad_alloc();
    return places;
  };
}

}  // namespace biblija::sword
