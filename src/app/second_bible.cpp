#include "app/second_bible.h"

#include "controls/program_settings.h"
#include "library/versification_file.h"
#include "sword/sword_bible.h"
#include "sword/versification_mapping.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("reader/secondBible");

PlaceMapping placeMapping(sword::VersificationMapping mapping) {
  return [mapping = std::move(mapping)](const VersePlace& place) { return mapping.map(place); };
}

// How the two libraries' verses meet: through SWORD's mapping when both name
// their versifications and they differ, otherwise by number.
VerseMappings mappingsBetween(const std::filesystem::path& first, const std::filesystem::path& second) {
  const std::optional<std::string> from = libraryVersification(first);
  const std::optional<std::string> to = libraryVersification(second);
  if (!from || !to) return {};
  try {
    std::optional<sword::VersificationMapping> toSecond = sword::VersificationMapping::between(*from, *to);
    std::optional<sword::VersificationMapping> toFirst = sword::VersificationMapping::between(*to, *from);
    if (!toSecond || !toFirst) return {};
    return {placeMapping(std::move(*toSecond)), placeMapping(std::move(*toFirst))};
  } catch (const sword::SwordError&) {
    return {};  // without SWORD's data the verses meet by number
  }
}

}  // namespace

QString savedSecondBible() { return savedProgramSetting(kKey, QString()).toString(); }

void saveSecondBible(const QString& id) { saveProgramSetting(kKey, id); }

std::optional<SecondBible> secondBibleOn(const builder::Shelf& shelf, const QString& id) {
  if (id.isEmpty()) return std::nullopt;
  std::optional<builder::ShelfEntry> first;
  std::optional<builder::ShelfEntry> second;
  for (builder::ShelfEntry& entry : shelf.entries()) {
    if (entry.active) first = entry;
    if (entry.id == id.toStdString()) second = std::move(entry);
  }
  if (!second || second->active) return std::nullopt;
  const std::filesystem::path library = shelf.entryPath(second->id);
  return SecondBible{library, first ? first->name : std::string("Biblija"), second->name,
                     mappingsBetween(shelf.library(), library)};
}

}  // namespace biblija
