#pragma once
// The entry points of the SWORD plug-in. The SWORD library pulls in dozens of
// shared libraries; biblija loads it only for `build --from-sword` and
// `build --list-sword` and `sword-install`, so that searches start as fast as grep.
#include <string>
#include <vector>

#include "cli/sword_import.h"
#include "cli/sword_install.h"

namespace biblija::cli {

inline constexpr const char* kSwordPluginFile = "biblija-sword.so";
inline constexpr const char* kReadSwordTextSymbol = "biblija_read_sword_text";
inline constexpr const char* kListSwordBiblesSymbol = "biblija_list_sword_bibles";
inline constexpr const char* kRepositoryBiblesSymbol = "biblija_repository_bibles";
inline constexpr const char* kInstallSwordModuleSymbol = "biblija_install_sword_module";

// Fills `text`, or sets `error` and returns false.
using ReadSwordTextEntry = bool (*)(const std::string& module, SwordText& text, std::string& error);
using ListSwordBiblesEntry = int (*)();
// Fill `bibles` or `folder`, or set `error` and return false.
using RepositoryBiblesEntry = bool (*)(const std::string& repository, std::vector<SwordModuleInfo>& bibles,
                                       std::string& error);
using InstallSwordModuleEntry = bool (*)(const std::string& repository, const std::string& module,
                                         const InstallSteps& onStep, std::string& folder, std::string& error);

}  // namespace biblija::cli
