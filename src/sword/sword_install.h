#pragma once
// Installing Bible modules from a SWORD repository through the SWORD
// library's own InstallMgr. A repository is an address (http://, https://,
// ftp://) or a local folder laid out as one: mods.d.tar.gz and modules/.
// Modules go into the user's SWORD folder, where every SWORD program finds them.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sword/library_swap.h"
#include "sword/sword_bible.h"

namespace biblija::sword {

// CrossWire's main repository, which holds the Serbian Bibles.
inline constexpr const char* kCrossWireRepository = "https://crosswire.org/ftpmirror/pub/sword/raw";

// SWORD_PATH when it is set, else ~/.sword.
std::filesystem::path userSwordFolder();

// A repository as SWORD's InstallMgr keeps it for the user.
struct SwordRepository {
  std::string caption;  // "CrossWire"
  std::string address;  // as repositoryBibles takes it
};

// The repositories of the user's InstallMgr (InstallMgr/InstallMgr.conf in
// userSwordFolder(), where SWORD's programs keep their list) that can be
// reached over http, https or ftp, CrossWire's main repository first whether
// the list holds it or not.
std::vector<SwordRepository> knownRepositories();

// What a transfer tells while it runs, and how it is stopped. Each part may be empty.
struct InstallProgress {
  // Each step of a download ("Downloading (2 of 6): nt.bzz").
  std::function<void(const std::string& step)> onStep;
  // The bytes of the file being downloaded, as they come.
  std::function<void(unsigned long total, unsigned long done)> onBytes;
  // Asked while a transfer runs and between its steps; true stops it, and
  // the call throws SwordCancelled with nothing of it left behind.
  std::function<bool()> cancelled;
};

// The Bibles the repository offers: Serbian first, then by language and name.
// Throws SwordError when the repository cannot be reached or read.
std::vector<SwordModuleInfo> repositoryBibles(const std::string& repository, const InstallProgress& progress = {});

// Installs the Bible `module` of the repository into userSwordFolder() and
// returns that folder. The module appears there only once all its files are
// in; on any failure nothing of it is left behind, and a run killed midway
// leaves the old version or the new one to the next run. `rename` makes the
// moves into the library: rename(2), or the tests' stand-in that kills the
// run at one of them. Throws SwordError.
std::filesystem::path installSwordModule(const std::string& repository, const std::string& module,
                                         const InstallProgress& progress, const RenameFile& rename = ::rename);

}  // namespace biblija::sword
