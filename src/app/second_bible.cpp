#include "app/second_bible.h"

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("reader/secondBible");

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
  return SecondBible{shelf.entryPath(second->id), first ? first->name : std::string("Biblija"), second->name, {}};
}

}  // namespace biblija
