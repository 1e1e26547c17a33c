#pragma once
// A small dictionary in the Serbian dictionary's form, for the forms search:
// nouns (срце; вода, душа and the name Мира; дух, whose vocative душе is also
// душа's), verbs (ићи and отићи, рећи, водити, дати, whose aorist "да" is
// also the conjunction), мир and младић, његов, and бити.
#include <string_view>

#include "temp_dir.h"

namespace biblija::testing {

// Writes it as sr_RS.aff and sr_RS.dic into the folder relative to dir, and
// returns that folder (for DICPATH).
std::filesystem::path writeSmallDictionary(const TempDir& dir, const std::filesystem::path& relative);

}  // namespace biblija::testing
