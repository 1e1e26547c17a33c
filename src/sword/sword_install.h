#pragma once
// Installing Bible modules from a SWORD repository through the SWORD
// library's own InstallMgr. A repository is an address (http://, https://,
// ftp://) or a local folder laid out as one: mods.d.tar.gz and modules/.
// Modules go into the user's SWORD folder, where every SWORD program finds them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sword/sword_bible.h"

namespace biblija::sword {

// CrossWire's main repository, which holds the Serbian Bibles.
inline constexpr const char* kCrossWireRepository = "https://crosswire.org/ftpmirror/pub/sword/raw";

// SWORD_PATH when it is set, else ~/.sword.
std::filesystem::path userSwordFolder();

// The Bibles the repository offers: Serbian first, then by language and name.
// Throws SwordError when the repository cannot be reached or read.
std::vector<SwordModuleInfo> repositoryBibles(const std::string& repository);

// Called with each step of a download ("Downloading (2 of 6): nt.bzz").
using InstallSteps = std::function<void(const std::string& step)>;

// Installs the Bible `module` of the repository into userSwordFolder() and
// returns that folder. The module appears there only once all its files are
// in; on any failure nothing of it is left behind. Throws SwordError.
std::filesystem::path installSwordModule(const std::string& repository, const std::string& module,
                                         const InstallSteps& onStep);

}  // namespace biblija::sword
