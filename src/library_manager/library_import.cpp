/*
 * Turns a SWORD module or a text file into a library on the shelf and reports what came of it.
 * Both kinds are read into one BibleText, and from there the steps are shared: measure the text,
 * add it to the shelf, take over a replaced entry's place, fill the report. The shelf is not
 * opened until the text is read and found to hold verses, so a cancel or a faulty source ends in
 * an exception before that.
 */
#include "library_manager/library_import.h"

#include <optional>

#include "builder/build_pages.h"
#include "builder/shelf.h"
#include "builder/tsv_reader.h"
#include "sword/sword_loader.h"

namespace biblija {

std::string shelfSourceOf(const ImportSource& source) {
  return source.kind == ImportSource::Kind::SwordModule ? "SWORD modul " + source.name : source.name;
}

ImportReport importLibrary(const ImportSource& source, const std::filesystem::path& library,
                           const ImportProgress& progress, const ShelfPlacement& placement) {
  const auto goOn = [&](int booksRead) {
    if (progress && !progress(booksRead)) throw ImportCancelled();
  };
  ImportReport report;
  builder::BibleText text;
  std::optional<std::string> versification;  // a text file's verses are taken by their numbers
  if (source.kind == ImportSource::Kind::SwordModule) {
    try {
      sword::SwordText sword = sword::readSwordTextViaPlugin(source.name, progress);
      text = std::move(sword.text);
      report.leftOutBooks = std::move(sword.leftOutBooks);
      versification = std::move(sword.versification);
    } catch (const sword::SwordCancelled&) {
      throw ImportCancelled();
    }
  } else {
    goOn(0);
    try {
      text = builder::readTsvFile(source.name);
    } catch (const builder::TsvError& error) {
      throw builder::TsvError(error.kind(), error.line(), error.detail(),
                              source.name + ":" + std::to_string(error.line()) + ": " + error.what());
    }
    goOn(kBookCount);  // the last moment to stop, as at the end of a module: the write is short
  }
  report.size = builder::sizeOf(text);
  if (report.size.verses == 0) throw std::runtime_error("\"" + source.name + "\" holds no verses");
  const bool module = source.kind == ImportSource::Kind::SwordModule;
  const std::string title =
      !source.title.empty() ? source.title : module ? source.name : std::filesystem::path(source.name).stem().string();
  builder::Shelf shelf(library);
  // Stays empty when no entry has the id in placement.replacing; the library is then added as a
  // new one.
  std::optional<builder::ShelfEntry> replaced;
  for (builder::ShelfEntry& entry : shelf.entries())
    if (entry.id == placement.replacing) replaced = std::move(entry);
  // Added before the old entry is removed, so a failure here leaves that entry in place. If the
  // old one was active, the new one becomes active even with makeActive false.
  const std::string id = shelf.add(builder::libraryContent(text, versification), title, shelfSourceOf(source),
                                   placement.makeActive || (replaced && replaced->active));
  if (replaced) {
    shelf.remove(replaced->id);
    shelf.rename(id, replaced->name);
  }
  // The entries are read afresh, because the name and the active mark are settled by the calls
  // above.
  for (const builder::ShelfEntry& entry : shelf.entries())
    if (entry.id == id) {
      report.shelfName = entry.name;
      report.inUse = entry.active;
    }
  report.missingParts = builder::missingParts(text);
  return report;
}

}  // namespace biblija
