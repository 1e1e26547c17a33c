#pragma once
// The SWORD modules of Debian's sword-text-web and sword-text-kjv packages.
#include <string>

namespace biblija::testing {

inline const std::string kWebModule = "engWEB2015eb";
inline const std::string kKjvModule = "engKJV2006eb";

// Whether SWORD, asked the way the tool asks it, holds the module.
bool debianModuleInstalled(const std::string& module);

}  // namespace biblija::testing
