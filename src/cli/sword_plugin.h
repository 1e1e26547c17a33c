#pragma once
// The entry points of the SWORD plug-in. The SWORD library pulls in dozens of
// shared libraries; biblija loads it only for `build --from-sword` and
// `build --list-sword`, so that searches start as fast as grep.
#include <string>

#include "cli/sword_import.h"

namespace biblija::cli {

inline constexpr const char* kSwordPluginFile = "biblija-sword.so";
inline constexpr const char* kReadSwordTextSymbol = "biblija_read_sword_text";
inline constexpr const char* kListSwordBiblesSymbol = "biblija_list_sword_bibles";

// Fills `text`, or sets `error` and returns false.
using ReadSwordTextEntry = bool (*)(const std::string& module, SwordText& text, std::string& error);
using ListSwordBiblesEntry = int (*)();

}  // namespace biblija::cli
