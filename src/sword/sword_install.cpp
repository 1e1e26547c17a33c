#include "sword/sword_install.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include <installmgr.h>
#include <swconfig.h>
#include <swmgr.h>
#include <swmodule.h>

#include "builder/message_text.h"
#include "sword/installed_modules.h"
#include "sword/library_swap.h"
#include "sword/module_conf.h"
#include "sword/module_list.h"
#include "sword/new_file.h"
#include "sword/repository_source.h"
#include "sword/standard_error_capture.h"
#include "sword/sword_module_files.h"
#include "sword/work_folder.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

// What the files of a repository may take, well above any real module: a
// whole Bible is a few MB, tens with every markup; CrossWire's module list
// is under a MB.
constexpr std::uint64_t kMaxModuleListSize = std::uint64_t(32) << 20;
constexpr std::uint64_t kMaxDataFileSize = std::uint64_t(128) << 20;
constexpr std::uint64_t kMaxModuleSize = std::uint64_t(512) << 20;
constexpr std::size_t kMaxModuleFiles = 64;

std::string shown(const std::string& text) { return "'" + builder::shownField(text) + "'"; }

// The modules the repository's list defines.
std::vector<ModuleConf> repositoryModules(RepositorySource& source, const std::string& location,
                                          const fs::path& work, const InstallProgress& progress) {
  std::string packed;
  try {
    packed = source.read("mods.d.tar.gz", kMaxModuleListSize, progress);
  } catch (const SwordCancelled&) {
    throw;
  } catch (const SwordError& error) {
    throw SwordError("cannot read the module list of the SWORD repository " + shown(location) + ": " + error.what());
  }
  throwIfCancelled(progress);
  return readModuleConfs(unpackModuleList(packed, source.where("mods.d.tar.gz")), work);
}

const ModuleConf& chosenModule(const std::vector<ModuleConf>& modules, const std::string& name,
                               const std::string& location) {
  const auto found = std::find_if(modules.begin(), modules.end(),
                                  [&](const ModuleConf& module) { return module.info.name == name; });
  if (found == modules.end())
    throw SwordError("the SWORD repository " + shown(location) + " has no module named " + shown(name) +
                     "; 'biblija sword-install --list' lists its Bibles");
  if (!found->problem.empty()) throw SwordError(found->problem);
  return *found;
}

// Downloads the module's files into its folder below `staged`.
void fetchModuleFiles(RepositorySource& source, const ModuleConf& module, const fs::path& staged,
                      const InstallProgress& progress) {
  const std::string folder = module.dataFolder.generic_string();
  const std::vector<std::string> names = source.files(folder, progress);
  if (names.size() > kMaxModuleFiles)
    throw SwordError("the folder of the SWORD module " + shown(module.info.name) + " lists more than " +
                     std::to_string(kMaxModuleFiles) + " files, more than any module has");
  fs::create_directories(staged / module.dataFolder);
  std::uint64_t fetched = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    throwIfCancelled(progress);
    if (progress.onStep)
      progress.onStep("Downloading (" + std::to_string(i + 1) + " of " + std::to_string(names.size()) +
                      "): " + builder::withControlsEscaped(names[i]));
    const fs::path to = staged / module.dataFolder / names[i];
    source.copy(folder + "/" + names[i], to, std::min(kMaxDataFileSize, kMaxModuleSize - fetched), progress);
    fetched += fs::file_size(to);
  }
  throwIfCancelled(progress);
}

// The fetched module, read by SWORD from the staging library alone, must be
// a Bible whole and sound before it goes where other programs read it.
void checkStagedModule(const fs::path& staged, const ModuleConf& conf) {
  writeNewFile(staged / "mods.d" / conf.file, conf.bytes);
  const StandardErrorCapture sayNothing;
  ::sword::SWMgr library((staged.string() + "/").c_str(), true, nullptr, false, /*augmentHome=*/false);
  ::sword::SWModule* module = library.getModule(conf.info.name.c_str());
  if (!module || !isBible(*module))
    throw SwordError("the SWORD module " + shown(conf.info.name) + " cannot be read as a Bible");
  const fs::path data = staged / conf.dataFolder;
  if (!hasVerseFiles(data, conf.driver))
    throw SwordError("the SWORD module " + shown(conf.info.name) + " came without its files");
  checkModuleIndexes(data, conf.driver);
}

// The kinds of InstallMgr's repository entries that can be reached, the
// safest first: FTPSource=Caption|host|/directory|user|password|id.
struct RepositoryKind {
  const char* entry;
  const char* type;
  const char* scheme;
};
constexpr RepositoryKind kRepositoryKinds[] = {
    {"HTTPSSource", "HTTPS", "https://"}, {"HTTPSource", "HTTP", "http://"}, {"FTPSource", "FTP", "ftp://"}};

// A repository of the user's InstallMgr list, or nothing for an entry without a host.
std::optional<SwordRepository> listedRepository(const RepositoryKind& kind, const char* entry) {
  const ::sword::InstallSource source(kind.type, entry);
  const std::string host = source.source.c_str();
  if (host.empty()) return std::nullopt;
  std::string directory = source.directory.c_str();
  while (!directory.empty() && directory.back() == '/') directory.pop_back();
  if (!directory.empty() && directory.front() != '/') directory.insert(0, "/");
  return SwordRepository{source.caption.length() ? source.caption.c_str() : host, kind.scheme + host + directory};
}

}  // namespace

fs::path userSwordFolder() {
  if (const char* path = std::getenv("SWORD_PATH"); path && *path) return path;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".sword";
}

std::vector<SwordRepository> knownRepositories() {
  std::vector<SwordRepository> repositories{{"CrossWire", kCrossWireRepository}};
  const fs::path conf = userSwordFolder() / "InstallMgr" / "InstallMgr.conf";
  std::error_code ec;
  if (!fs::is_regular_file(conf, ec)) return repositories;
  ::sword::SWConfig config(conf.c_str());
  ::sword::ConfigEntMap& sources = config.getSection("Sources");
  for (const RepositoryKind& kind : kRepositoryKinds) {
    const auto [first, last] = sources.equal_range(kind.entry);
    for (auto listed = first; listed != last; ++listed) {
      std::optional<SwordRepository> repository = listedRepository(kind, listed->second.c_str());
      // InstallMgr knows a repository by its caption: one of a caption, the safest.
      if (repository && std::none_of(repositories.begin(), repositories.end(), [&](const SwordRepository& known) {
            return known.caption == repository->caption || known.address == repository->address;
          }))
        repositories.push_back(std::move(*repository));
    }
  }
  // In the order of InstallMgr's own list, after CrossWire's.
  std::stable_sort(repositories.begin() + 1, repositories.end(),
                   [](const SwordRepository& a, const SwordRepository& b) { return a.caption < b.caption; });
  return repositories;
}

std::vector<SwordModuleInfo> repositoryBibles(const std::string& repository, const InstallProgress& progress) {
  const std::unique_ptr<RepositorySource> source = RepositorySource::open(repository);
  const WorkFolder work(userSwordFolder());
  std::vector<SwordModuleInfo> bibles;
  for (const ModuleConf& module : repositoryModules(*source, repository, work.path(), progress))
    if (module.bible && module.problem.empty()) bibles.push_back(module.info);
  std::stable_sort(bibles.begin(), bibles.end(), [](const SwordModuleInfo& a, const SwordModuleInfo& b) {
    return std::tuple(!isSerbian(a), a.language, a.name) < std::tuple(!isSerbian(b), b.language, b.name);
  });
  return bibles;
}

fs::path installSwordModule(const std::string& repository, const std::string& module,
                            const InstallProgress& progress, const RenameFile& rename) {
  const std::unique_ptr<RepositorySource> source = RepositorySource::open(repository);
  const fs::path home = userSwordFolder();
  const WorkFolder work(home);
  const std::vector<ModuleConf> modules = repositoryModules(*source, repository, work.path(), progress);
  const ModuleConf& conf = chosenModule(modules, module, repository);
  const std::vector<fs::path> replaced = replacedBy(conf, installedModules(home), home);
  // The files first, the .conf last: SWORD sees the module only once it is whole.
  const std::vector<fs::path> placed{conf.dataFolder, fs::path("mods.d") / conf.file};

  // Each file staged and set aside on the file system of its place in the
  // library, so that every move of the swap is a rename.
  const fs::path staged = work.path() / "staged";
  const fs::path aside = work.path() / "aside";
  for (const fs::path& part : placed) work.mirror(staged, part);
  for (const fs::path& part : replaced) work.mirror(aside, part);
  fs::create_directories(staged / "mods.d");
  fetchModuleFiles(*source, conf, staged, progress);
  checkStagedModule(staged, conf);
  throwIfCancelled(progress);  // the last moment at which nothing has changed yet

  swapIntoLibrary(home, staged, aside, replaced, placed, work.journal(), rename);
  return home;
}

}  // namespace biblija::sword
