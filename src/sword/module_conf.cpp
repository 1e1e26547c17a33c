#include "sword/module_conf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include <filemgr.h>
#include <latin1utf8.h>
#include <swconfig.h>
#include <utilstr.h>

#include "builder/message_text.h"
#include "sword/folder_listing.h"
#include "sword/new_file.h"
#include "sword/sword_module_files.h"

namespace fs = std::filesystem;

namespace biblija::sword {
namespace {

using builder::shownField;

// Module names as SWORD's repositories give them: letters, digits, "_", "-", ".".
bool isModuleName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && std::isalnum(static_cast<unsigned char>(name.front())) &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
         });
}

std::string entry(const ::sword::ConfigEntMap& section, const char* key, const char* fallback = "") {
  const auto found = section.find(key);
  return found == section.end() ? fallback : found->second.c_str();
}

// A .conf file is written in its module's encoding, Latin-1 unless it says otherwise.
std::string utf8Text(std::string text, const ::sword::ConfigEntMap& section) {
  if (entry(section, "Encoding") == "UTF-8") return text;
  ::sword::SWBuf buffer(text.c_str());
  ::sword::Latin1UTF8().processText(buffer);
  return buffer.c_str();
}

// What a list keeps of a field it shows: a description is a line of text,
// not a MB kept for each of thousands of modules. Cut between characters.
std::string listedText(std::string text) {
  constexpr std::size_t kMaxListedText = 1000;
  if (text.size() <= kMaxListedText) return text;
  return builder::cutBetweenCharacters(std::move(text), kMaxListedText) + "...";
}

// SWORD takes a module's type from its Type line, else from its driver.
bool isBibleType(const ::sword::ConfigEntMap& section, std::string driver) {
  const std::string type = entry(section, "Type");
  if (!type.empty()) return type == "Biblical Texts";
  std::transform(driver.begin(), driver.end(), driver.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return driver == "rawtext" || driver == "rawtext4" || driver == "ztext" || driver == "ztext4";
}

// File= lines name files relative to the library; InstallMgr deletes them
// when the module is removed. Only files inside the module's folder may be named.
bool filesStayInside(const ::sword::ConfigEntMap& section, const fs::path& folder) {
  const auto [first, last] = section.equal_range("File");
  return std::all_of(first, last, [&](const auto& line) {
    const fs::path file = fs::path(line.second.c_str()).lexically_normal();
    const std::string text = line.second.c_str();
    return text.find("..") == std::string::npos && file.parent_path() == folder &&
           isPlainFileName(file.filename().string());
  });
}

ModuleConf moduleOf(const std::string& file, const std::string& name, const ::sword::ConfigEntMap& section) {
  ModuleConf module;
  module.file = file;
  module.info = {name, listedText(utf8Text(entry(section, "Description"), section)),
                 listedText(entry(section, "Lang", "en"))};
  module.driver = entry(section, "ModDrv");
  const std::string_view format = verseFormat(module.driver);
  module.bible = isBibleType(section, module.driver);
  const std::string dataPath = entry(section, "DataPath");
  module.dataFolder = moduleFolder(dataPath);
  const std::string shown = "the SWORD module '" + shownField(name) + "'";
  if (!isModuleName(name))
    module.problem = "'" + shownField(name) + "' is not the name of a SWORD module";
  else if (!module.bible)
    module.problem = shown + " is not a Bible (its driver is '" + shownField(module.driver) + "')";
  else if (format.empty())
    module.problem = shown + " is stored by the driver '" + shownField(module.driver) + "', which cannot be checked";
  else if (module.dataFolder.empty())
    module.problem = shown + " has an unusable DataPath '" + shownField(dataPath) +
                     "': it must name a folder of its own, such as ./modules/texts/ztext/" + name + "/";
  else if (!filesStayInside(section, module.dataFolder))
    module.problem = shown + " names files outside its folder in its File= lines";
  return module;
}

// The name of the section that a line of a .conf file begins, as SWORD's
// parser takes it (SWConfig::load), or nothing for any other line.
std::optional<std::string> sectionName(const ::sword::SWBuf& line) {
  if (line.startsWith("#")) return std::nullopt;
  std::string text = line.c_str();
  const char* stripped = ::sword::strstrip(text.data());
  if (*stripped != '[') return std::nullopt;
  return std::string(stripped + 1, std::strcspn(stripped + 1, "]"));
}

// Whether more than one line could start a section: a line whose first
// byte other than spaces, tabs and CRs is "[". Most files have one, and
// need no closer reading.
bool mayStartSeveralSections(std::string_view bytes) {
  std::size_t starts = 0;
  for (std::size_t line = 0; line != std::string_view::npos && starts < 2;) {
    const std::size_t first = bytes.find_first_not_of(" \t\r", line);
    if (first != std::string_view::npos && bytes[first] == '[') ++starts;
    line = bytes.find('\n', line);
    if (line != std::string_view::npos) ++line;
  }
  return starts > 1;
}

// Where the file's second module begins: the line that starts a section of
// another name than the first. Read with SWORD's own line reader, which
// joins lines that end in "\", so that the sections are those SWORD sees.
std::optional<long> secondModuleAt(const fs::path& file) {
  ::sword::FileMgr& files = *::sword::FileMgr::getSystemFileMgr();
  ::sword::FileDesc* reader = files.open(file.c_str(), ::sword::FileMgr::RDONLY);
  std::optional<std::string> first;
  std::optional<long> second;
  ::sword::SWBuf line;
  for (long at = 0; !second && ::sword::FileMgr::getLine(reader, line); at = reader->seek(0, SEEK_CUR)) {
    const std::optional<std::string> name = sectionName(line);
    if (!first)
      first = name;
    else if (name && *name != *first)
      second = at;
  }
  files.close(reader);
  return second;
}

}  // namespace

fs::path moduleFolder(const std::string& dataPath) {
  std::string_view path = dataPath;
  if (path.starts_with("./")) path.remove_prefix(2);
  if (path.ends_with('/')) path.remove_suffix(1);
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  const bool own = parts.size() == 4 && parts[0] == "modules" &&
                   std::all_of(parts.begin(), parts.end(), [](std::string_view part) { return isPlainFileName(part); });
  return own ? fs::path(path) : fs::path();
}

std::vector<ModuleConf> readModuleConfs(std::vector<ConfFile> confs, const fs::path& work) {
  std::vector<ModuleConf> modules;
  const fs::path file = work / "module.conf";
  for (ConfFile& conf : confs) {
    fs::remove(file);
    writeNewFile(file, conf.bytes);
    // The file is refused whatever follows its second module, so it is read
    // no further: a list of a few kB can hold many thousand sections.
    const std::optional<long> second = mayStartSeveralSections(conf.bytes) ? secondModuleAt(file) : std::nullopt;
    if (second) fs::resize_file(file, std::uintmax_t(*second));
    ::sword::SWConfig config(file.c_str());
    const ::sword::SectionMap& sections = config.getSections();
    // SWORD's parse has the last word: it also takes a first line behind a byte order mark.
    const bool several = second || sections.size() > 1;
    for (const auto& [name, section] : sections) {
      modules.push_back(moduleOf(conf.name, name.c_str(), section));
      if (several)
        modules.back().problem = "the repository's file '" + shownField(conf.name) + "' defines more than one module";
    }
    if (!several && !sections.empty()) modules.back().bytes = std::move(conf.bytes);
  }
  fs::remove(file);
  // Which of two files would define the module is SWORD's guess, not the reader's.
  std::unordered_map<std::string, std::size_t> definitions;
  for (const ModuleConf& module : modules) ++definitions[module.info.name];
  for (ModuleConf& module : modules)
    if (definitions[module.info.name] > 1)
      module.problem = "the repository defines the SWORD module '" + shownField(module.info.name) + "' more than once";
  return modules;
}

}  // namespace biblija::sword
