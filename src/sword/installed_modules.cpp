/*
 * Reads which modules a library holds and works out what a new one may push aside.
 * installedModules gathers name, .conf file and data folder of each module; replacedBy compares
 * the new module with that list, throws at a clash and otherwise returns the paths to move.
 * Nothing on disk is changed here. The folder comparisons rely on paths that normalisedDataPath
 * has brought to one form.
 */
#include "sword/installed_modules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <swconfig.h>

#include "builder/message_text.h"
#include "library/file_names.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

using builder::shownField;

// Whether the file is a regular one, asked without waiting on a FIFO.
bool isRegularFile(const fs::path& path) {
  // Opening follows links, so a link to a regular file counts as one here, while replacedBy
  // refuses a link at the new module's own .conf path.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  ::close(fd);
  return regular;
}

fs::path normalisedDataPath(std::string dataPath) {
  // "./modules/texts/ztext/kjv/" and "modules/texts/ztext/kjv" must come out equal. A slash left
  // at the end would add an empty last element, and overlap would then miss a folder inside this
  // one.
  fs::path path = fs::path(dataPath).lexically_normal();
  if (path.has_filename()) return path;
  return path.parent_path();  // "modules/texts/ztext/kjv/" names the folder "modules/texts/ztext/kjv"
}

// Whether one path is the other or lies inside it, letter case aside: on a
// file system that ignores case, "Kjv" is the folder "kjv".
bool overlap(const fs::path& a, const fs::path& b) {
  const auto same = [](const fs::path& x, const fs::path& y) { return equalIgnoringCase(x.native(), y.native()); };
  // Whole path elements are compared, and running out of one path means that it holds the other:
  // "modules/a" overlaps "modules/A/b" but not "modules/ab". An empty path overlaps everything, so
  // callers leave out modules without a DataPath first.
  const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), same);
  return inA == a.end() || inB == b.end();
}

std::string moduleNamed(const std::string& name) { return "the installed SWORD module '" + shownField(name) + "'"; }

}  // namespace

std::vector<InstalledModule> installedModules(const fs::path& library) {
  std::vector<InstalledModule> modules;
  std::error_code ec;
  // A library without mods.d sets the error code, which ends the loop at once and gives an empty
  // list.
  for (fs::directory_iterator it(library / "mods.d", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".conf" || !isRegularFile(it->path())) continue;
    ::sword::SWConfig config(it->path().c_str());
    const ::sword::SectionMap& sections = config.getSections();
    for (const auto& [name, section] : sections) {
      const auto dataPath = section.find("DataPath");
      modules.push_back({name.c_str(), it->path().filename().string(),
                         dataPath == section.end() ? fs::path() : normalisedDataPath(dataPath->second.c_str()),
                         sections.size() > 1});
    }
  }
  return modules;
}

std::vector<fs::path> replacedBy(const ModuleConf& module, const std::vector<InstalledModule>& installed,
                                 const fs::path& library) {
  const fs::path conf = fs::path("mods.d") / module.file;
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(library / conf, ec);
  if (fs::exists(status) && !fs::is_regular_file(status))
    throw SwordError("cannot install the SWORD module '" + shownField(module.info.name) + "': \"" +
                     builder::withControlsEscaped((library / conf).string()) + "\" is not a regular file");
  // The new module's own paths are listed whether or not anything is there; the swap skips those
  // that do not exist.
  std::vector<fs::path> confs{conf};
  std::vector<fs::path> folders{module.dataFolder};
  for (const InstalledModule& other : installed) {
    if (other.name == module.info.name) {
      // Moving this file aside would take the other modules' definitions with it.
      if (other.sharesItsFile)
        throw SwordError(moduleNamed(other.name) + " is defined in \"" + shownField(other.file) +
                         "\" together with other modules; remove it with the program that installed it first");
      confs.push_back(fs::path("mods.d") / other.file);
      // The folder of an older version, where the module kept its files before.
      if (!moduleFolder(other.dataPath.string()).empty()) folders.push_back(other.dataPath);
      // An older version may share file and folder with the new one, so the clash checks below are
      // for other modules only.
      continue;
    }
    if (equalIgnoringCase(other.file, module.file))
      throw SwordError("the SWORD module '" + shownField(module.info.name) + "' would replace the file \"" +
                       shownField(other.file) + "\" of " + moduleNamed(other.name));
    if (!other.dataPath.empty() && overlap(other.dataPath, module.dataFolder))
      throw SwordError("the SWORD module '" + shownField(module.info.name) + "' would put its files into \"" +
                       builder::withControlsEscaped(module.dataFolder.string()) + "\", where " +
                       moduleNamed(other.name) + " keeps its own");
  }
  // An older version's folder that another module shares stays where it is.
  std::erase_if(folders, [&](const fs::path& folder) {
    // The new module's own folder needs no check, as the loop above has thrown if another module
    // overlaps it. An old folder "modules/a" stays when another module lives in "modules/a/b",
    // whose files would otherwise move along.
    return folder != module.dataFolder && std::any_of(installed.begin(), installed.end(), [&](const InstalledModule& other) {
             return other.name != module.info.name && !other.dataPath.empty() && overlap(other.dataPath, folder);
           });
  });
  // An update that keeps its file and folder names has each path listed twice by now. Each may be
  // moved only once, for a second rename would find nothing at the old place.
  std::vector<fs::path> replaced;
  for (const std::vector<fs::path>* paths : {&confs, &folders})
    for (const fs::path& path : *paths)
      if (std::find(replaced.begin(), replaced.end(), path) == replaced.end()) replaced.push_back(path);
  return replaced;
}

}  // namespace biblija::sword
