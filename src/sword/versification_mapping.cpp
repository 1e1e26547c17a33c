/*
 * Obtains the translation function for a pair of systems once, in between, and keeps it for every
 * later call of map.
 */
#include "sword/versification_mapping.h"

#include "sword/sword_loader.h"

namespace biblija::sword {

std::optional<VersificationMapping> VersificationMapping::between(const std::string& from, const std::string& to) {
  // Equal names return before the plug-in is asked for, so they need no SWORD.
  if (from == to) return std::nullopt;
  std::optional<VerseTranslation> translation = verseTranslationViaPlugin(from, to);
  if (!translation) return std::nullopt;
  return VersificationMapping(std::move(*translation));
}

std::vector<VersePlace> VersificationMapping::map(const VersePlace& place) const { return translation_(place); }

}  // namespace biblija::sword
