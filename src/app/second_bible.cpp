#include "app/second_bible.h"

#include <memory>

#include "controls/program_settings.h"
#include "library/versification_file.h"
#include "sword/sword_bible.h"
#include "sword/versification_mapping.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("reader/secondBible");
const QString kSourceKey = QStringLiteral("reader/secondBibleSource");
const QString kDateKey = QStringLiteral("reader/secondBibleDate");

// SWORD's mappings between two versifications, made when a page first asks
// for them: loading the SWORD plug-in takes a while, and a window that shows
// no chapter needs none. Without them (no data, no plug-in) verses meet by
// number.
class SwordMappings {
 public:
  SwordMappings(std::string first, std::string second) : first_(std::move(first)), second_(std::move(second)) {}

  std::vector<VersePlace> toSecond(const VersePlace& place) { return carried(place, toSecond_); }
  std::vector<VersePlace> toFirst(const VersePlace& place) { return carried(place, toFirst_); }

 private:
  std::vector<VersePlace> carried(const VersePlace& place, const std::optional<sword::VersificationMapping>& mapping) {
    if (!made_) make();
    return mapping ? mapping->map(place) : std::vector<VersePlace>{place};
  }

  void make() {
    made_ = true;
    try {
      toSecond_ = sword::VersificationMapping::between(first_, second_);
      toFirst_ = sword::VersificationMapping::between(second_, first_);
    } catch (const sword::SwordError&) {
    }
    if (!toSecond_ || !toFirst_) {
      toSecond_.reset();
      toFirst_.reset();
    }
  }

  std::string first_;
  std::string second_;
  bool made_ = false;
  std::optional<sword::VersificationMapping> toSecond_;
  std::optional<sword::VersificationMapping> toFirst_;
};

// How the two libraries' verses meet: through SWORD's mapping when both name
// their versifications and they differ, otherwise by number.
VerseMappings mappingsBetween(const std::filesystem::path& first, const std::filesystem::path& second) {
  const std::optional<std::string> from = libraryVersification(first);
  const std::optional<std::string> to = libraryVersification(second);
  if (!from || !to || *from == *to) return {};
  auto mappings = std::make_shared<SwordMappings>(*from, *to);
  return {[mappings](const VersePlace& place) { return mappings->toSecond(place); },
          [mappings](const VersePlace& place) { return mappings->toFirst(place); }};
}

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
                     mappingsBetween(shelf.library(), library)};
}

}  // namespace biblija
