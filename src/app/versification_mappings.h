#pragma once
// How the verses of two versifications meet, through SWORD's mapping data:
// what side by side sets the second Bible's verses by, and what carries the
// verses of the Bible read to the notes' keys.
#include <optional>
#include <string>

#include "library/aligned_verses.h"

namespace biblija {

// Through SWORD's mapping when both versifications are named and differ,
// otherwise by number (both mappings empty). The mapping is made when first
// used: loading the SWORD plug-in takes a while. Without it (no data, no
// plug-in) verses meet by number.
VerseMappings mappingsBetween(const std::optional<std::string>& from, const std::optional<std::string>& to);

}  // namespace biblija
