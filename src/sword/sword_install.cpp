#include "sword/sword_install.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include <installmgr.h>
#include <remotetrans.h>
#include <swconfig.h>
#include <swmgr.h>
#include <swmodule.h>
#include <zipcomprs.h>

#include "sword/sword_transport.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

constexpr std::string_view kWorkPrefix = ".biblija-install-";

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// The caller has asked the user before connecting (or the user ran the
// command), so SWORD's own once-per-program question is answered yes.
class Installer : public ::sword::InstallMgr {
 public:
  Installer(const fs::path& privatePath, ::sword::StatusReporter* reporter)
      : InstallMgr(privatePath.c_str(), reporter) {}
  bool isUserDisclaimerConfirmed() const override { return true; }

  // Downloads that a cancel stops at once, not only between two files.
  ::sword::RemoteTransport* createHTTPTransport(const char* host, ::sword::StatusReporter* reporter) override {
    return newHttpTransport(host, reporter);
  }
  ::sword::RemoteTransport* createFTPTransport(const char* host, ::sword::StatusReporter* reporter) override {
    return newFtpTransport(host, reporter);
  }
};

// Hands InstallMgr's download steps and bytes on, and stops the transfer
// when the caller cancels: the transports report while they download, also
// while they wait for the server.
class ProgressReporter : public ::sword::StatusReporter {
 public:
  explicit ProgressReporter(const InstallProgress& progress) : progress_(progress) {}
  void stopping(::sword::InstallMgr* installer) { installer_ = installer; }

  // A step that the cancel stops is not announced.
  void preStatus(long, long, const char* message) override {
    if (!stopIfCancelled() && progress_.onStep && message) progress_.onStep(message);
  }
  void update(unsigned long total, unsigned long done) override {
    if (progress_.onBytes) progress_.onBytes(total, done);
    stopIfCancelled();
  }
  void throwIfCancelled() const {
    if (progress_.cancelled && progress_.cancelled()) throw SwordCancelled();
  }

 private:
  bool stopIfCancelled() {
    if (!installer_ || !progress_.cancelled || !progress_.cancelled()) return false;
    installer_->terminate();
    return true;
  }

  const InstallProgress& progress_;
  ::sword::InstallMgr* installer_ = nullptr;
};

// A folder of this run's own inside the SWORD folder, removed with all it
// holds. Its name carries the process id, so that a run that was killed is
// recognised and its folder removed by the next run.
class WorkFolder {
 public:
  explicit WorkFolder(const fs::path& parent) {
    removeAbandoned(parent);
    std::string name = (parent / (std::string(kWorkPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(name.data()))
      throw SwordError("cannot create a folder in " + quoted(parent) + ": " + std::strerror(errno));
    path_ = name;
  }
  ~WorkFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  static void removeAbandoned(const fs::path& parent) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, ignored)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(kWorkPrefix)) continue;
      const long pid = std::strtol(name.c_str() + kWorkPrefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
    }
  }

  fs::path path_;
};

struct RemoteAddress {
  const char* type;  // InstallMgr's source type
  std::string host;  // with its port, if any
  std::string directory;
};

// The parts of a repository address, or nothing for a local folder.
std::optional<RemoteAddress> remoteAddress(const std::string& repository) {
  constexpr std::pair<std::string_view, const char*> kSchemes[] = {
      {"http://", "HTTP"}, {"https://", "HTTPS"}, {"ftp://", "FTP"}};
  for (const auto& [scheme, type] : kSchemes) {
    if (!repository.starts_with(scheme)) continue;
    const std::string rest = repository.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    std::string directory = slash == std::string::npos ? "" : rest.substr(slash);
    while (!directory.empty() && directory.back() == '/') directory.pop_back();
    if (slash == 0 || rest.empty()) throw SwordError("the repository address '" + repository + "' names no host");
    return RemoteAddress{type, rest.substr(0, slash), directory};
  }
  if (repository.find("://") != std::string::npos)
    throw SwordError("'" + repository + "': only http://, https:// and ftp:// repositories can be used");
  return std::nullopt;
}

// A local repository as the folder InstallMgr installs from: its module list
// unpacked beside a link to its modules.
void unpackLocalRepository(const fs::path& repository, const fs::path& into) {
  const fs::path list = repository / "mods.d.tar.gz";
  const int fd = ::open(list.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (fd >= 0) ::close(fd);
    throw SwordError(quoted(repository) +
                     " is neither a repository address (http://, https://, ftp://) nor a folder holding a SWORD "
                     "repository (mods.d.tar.gz and modules/)");
  }
  fs::create_directories(into);
  const char failed = ::sword::ZipCompress::unTarGZ(fd, (into.string() + "/").c_str());
  ::close(fd);
  if (failed) throw SwordError("the module list " + quoted(list) + " cannot be unpacked");
  fs::create_directory_symlink(fs::absolute(repository / "modules"), into / "modules");
}

// The folder of a module's files relative to its library, from the module's
// DataPath ("./modules/texts/ztext/name/", or a file prefix inside a folder).
// Only a folder below modules/ is taken: the path comes from the repository.
fs::path dataFolder(::sword::SWModule& module) {
  const char* entry = module.getConfigEntry("DataPath");
  const std::string dataPath = entry ? entry : "";
  // "a/b/" and "a/b/prefix" both name the folder "a/b".
  const fs::path folder = fs::path(dataPath).lexically_normal().parent_path();
  const bool below = std::distance(folder.begin(), folder.end()) >= 2 && *folder.begin() == "modules" &&
                     std::none_of(folder.begin(), folder.end(), [](const fs::path& part) { return part == ".."; });
  if (!below)
    throw SwordError(std::string("the SWORD module '") + module.getName() + "' has an unusable DataPath '" +
                     dataPath + "'");
  return folder;
}

// An opened repository: its module list, and what InstallMgr needs to install from it.
class Repository {
 public:
  Repository(const std::string& location, const fs::path& work, ProgressReporter& reporter)
      : location_(location), reporter_(reporter), installer_(work / "installer", &reporter) {
    reporter.stopping(&installer_);
    if (const std::optional<RemoteAddress> address = remoteAddress(location)) {
      auto* source = new ::sword::InstallSource(address->type);
      installer_.sources["biblija"] = source;  // the installer deletes it
      source->caption = source->uid = "biblija";
      source->source = address->host.c_str();
      source->directory = address->directory.c_str();
      source->localShadow = (work / "installer" / "biblija").c_str();
      const int failed = installer_.refreshRemoteSource(source);
      reporter.throwIfCancelled();
      if (failed)
        throw SwordError("the SWORD repository '" + location +
                         "' cannot be reached, or it has no module list (mods.d.tar.gz)");
      source_ = source;
      modules_ = source->getMgr();
    } else {
      localFolder_ = work / "local";
      unpackLocalRepository(location, localFolder_);
      local_ = std::make_unique<::sword::SWMgr>(localFolder_.c_str());
      modules_ = local_.get();
    }
  }

  std::vector<SwordModuleInfo> bibles() const { return biblesIn(*modules_); }

  ::sword::SWModule& bible(const std::string& name) const {
    ::sword::SWModule* module = modules_->getModule(name.c_str());
    if (!module)
      throw SwordError("the SWORD repository '" + location_ + "' has no module named '" + name +
                       "'; 'biblija sword-install --list' lists its Bibles");
    if (!isBible(*module))
      throw SwordError("the SWORD module '" + name + "' is not a Bible (it is of the type '" + module->getType() +
                       "')");
    return *module;
  }

  // Installs the module into the SWORD library `target`.
  void install(const std::string& name, const fs::path& target) {
    ::sword::SWMgr library(target.c_str());
    const char* from = source_ ? nullptr : localFolder_.c_str();
    const int failed = installer_.installModule(&library, from, name.c_str(), source_);
    reporter_.throwIfCancelled();
    if (failed)
      throw SwordError("the download of '" + name + "' from '" + location_ + "' did not complete");
  }

 private:
  std::string location_;
  const ProgressReporter& reporter_;
  Installer installer_;
  ::sword::InstallSource* source_ = nullptr;
  fs::path localFolder_;
  std::unique_ptr<::sword::SWMgr> local_;
  ::sword::SWMgr* modules_ = nullptr;
};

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

void moveTo(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    throw SwordError("cannot move " + quoted(from) + " to " + quoted(to) + ": " + std::strerror(errno));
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
  const fs::path home = userSwordFolder();
  fs::create_directories(home);
  const WorkFolder work(home);
  ProgressReporter reporter(progress);
  std::vector<SwordModuleInfo> bibles = Repository(repository, work.path(), reporter).bibles();
  std::stable_sort(bibles.begin(), bibles.end(), [](const SwordModuleInfo& a, const SwordModuleInfo& b) {
    return std::tuple(!isSerbian(a), a.language, a.name) < std::tuple(!isSerbian(b), b.language, b.name);
  });
  return bibles;
}

fs::path installSwordModule(const std::string& repository, const std::string& module,
                            const InstallProgress& progress) {
  const fs::path home = userSwordFolder();
  fs::create_directories(home / "mods.d");
  const WorkFolder work(home);
  ProgressReporter reporter(progress);
  Repository source(repository, work.path(), reporter);
  const fs::path data = dataFolder(source.bible(module));

  const fs::path target = work.path() / "target";
  fs::create_directories(target / "mods.d");
  source.install(module, target);
  if (!fs::is_directory(target / data)) throw SwordError("the module '" + module + "' came without its files");
  reporter.throwIfCancelled();  // the last moment at which nothing has changed yet

  // The files first, the .conf last: SWORD sees the module only once it is whole.
  if (fs::exists(fs::symlink_status(home / data))) moveTo(home / data, work.path() / "replaced");
  fs::create_directories((home / data).parent_path());
  moveTo(target / data, home / data);
  for (const fs::directory_entry& conf : fs::directory_iterator(target / "mods.d"))
    moveTo(conf.path(), home / "mods.d" / conf.path().filename());
  return home;
}

}  // namespace biblija::sword
