// The SWORD plug-in: the module reader behind plain C entry points.
#include <type_traits>

#include "cli/sword_bible.h"
#include "cli/sword_list.h"
#include "cli/sword_plugin.h"

using namespace biblija::cli;

extern "C" {

// Errors travel as text: exceptions do not cross the plug-in's border.
__attribute__((visibility("default"))) bool biblija_read_sword_text(const std::string& module,
                                                                    SwordText& text, std::string& error) {
  try {
    text = readSwordText(module);
    return true;
  } catch (const SwordError& e) {
    error = e.what();
    return false;
  }
}

__attribute__((visibility("default"))) int biblija_list_sword_bibles() { return listSwordBibles(); }

}  // extern "C"

// The entry points must match the types the loader expects.
static_assert(std::is_same_v<decltype(&biblija_read_sword_text), ReadSwordTextEntry>);
static_assert(std::is_same_v<decltype(&biblija_list_sword_bibles), ListSwordBiblesEntry>);
