// A stand-in for the installed window: copied beside it into
// share/versokalmin, it lists the installed SWORD Bibles through the plug-in
// as the window's library manager does, so that the test sees whether the
// plug-in is found from there.
#include <cstdio>

#include "sword/sword_loader.h"

int main() {
  try {
    for (const biblija::sword::SwordModuleInfo& bible : biblija::sword::installedSwordBiblesViaPlugin())
      std::printf("%s\n", bible.name.c_str());
    return 0;
  } catch (const biblija::sword::SwordError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
