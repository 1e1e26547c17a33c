#include "app/second_bible.h"

#include "app/versification_mappings.h"
#include "controls/program_settings.h"
#include "library/versification_file.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("reader/secondBible");
const QString kSourceKey = QStringLiteral("reader/secondBibleSource");
const QString kDateKey = QStringLiteral("reader/secondBibleDate");

}  // namespace

std::optional<builder::ShelfEntry> chosenSecondBible(const builder::Shelf& shelf) {
  const std::string id = savedProgramSetting(kKey, QString()).toString().toStdString();
  if (id.empty()) return std::nullopt;
  const std::string source = savedProgramSetting(kSourceKey, QString()).toString().toStdString();
  const std::string date = savedProgramSetting(kDateKey, QString()).toString().toStdString();
  // A choice kept with its id only, as earlier versions kept it, holds.
  const bool idOnly = source.empty() && date.empty();
  for (builder::ShelfEntry& entry : shelf.entries())
    if (entry.id == id && (idOnly || (entry.source == source && entry.date == date))) return std::move(entry);
  saveSecondBible(std::nullopt);
  return std::nullopt;
}

void saveSecondBible(const std::optional<builder::ShelfEntry>& entry) {
  saveProgramSetting(kKey, entry ? QString::fromStdString(entry->id) : QString());
  saveProgramSetting(kSourceKey, entry ? QString::fromStdString(entry->source) : QString());
  saveProgramSetting(kDateKey, entry ? QString::fromStdString(entry->date) : QString());
}

std::optional<SecondBible> secondBibleOn(const builder::Shelf& shelf) {
  const std::optional<builder::ShelfEntry> second = chosenSecondBible(shelf);
  if (!second || second->active) return std::nullopt;
  const std::optional<builder::ShelfEntry> first = shelf.active();
  const std::filesystem::path library = shelf.entryPath(second->id);
  return SecondBible{library, first ? first->name : std::string("Biblija"), second->name,
                     mappingsBetween(libraryVersification(shelf.library()), libraryVersification(library))};
}

}  // namespace biblija
