#pragma once
// Verse places carried between two of SWORD's versification systems by
// SWORD's own mapping data; what the plug-in does for VersificationMapping.
#include <string>
#include <vector>

#include "sword/versification_mapping.h"

namespace biblija::sword {

// Whether SWORD knows a versification system of the name ("KJV", "Synodal").
bool isKnownVersification(const std::string& name);

// The places in the system `to` of the verse `place` of the system `from`,
// as VersificationMapping::map gives them; none when SWORD knows either
// system not.
std::vector<VersePlace> translatedPlaces(const std::string& from, const std::string& to, const VersePlace& place);

}  // namespace biblija::sword
