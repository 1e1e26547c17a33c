/*
 * Builds the browser's paths by joining the program folder, a library page path and, for chapters,
 * an optional anchor. A result line is first parsed into row, chapter and verse and then goes
 * through the same builder as a direct request, so both spell one place alike.
 */
#include "reader/chapter_address.h"

#include "library/cp1251.h"
#include "library/library_paths.h"
#include "search/hit_reference.h"

namespace biblija {
namespace {

QString fromCp1251(std::string_view text) { return QString::fromStdString(cp1251ToUtf8(text)); }

}  // namespace

QString chapterAddress(const QString& programFolder, int row, std::string_view chapter3,
                       std::string_view verse) {
  QString address = programFolder + '/' + fromCp1251(pagePath(row, chapter3)) + QStringLiteral(".htm");
  if (!verse.empty()) address += '#' + fromCp1251(verse);
  return address;
}

std::optional<QString> hitAddress(const QString& programFolder, const QByteArray& line) {
  // The view borrows line's bytes, which stay alive until the address has been built as a QString
  // of its own.
  const std::optional<HitLocation> hit = parseHitReference(std::string_view(line.constData(), line.size()));
  if (!hit) return std::nullopt;
  return chapterAddress(programFolder, hit->row, hit->chapter, hit->verse);
}

QString contentsAddress(const QString& programFolder, LibraryFolderSpelling spelling) {
  const QString folder = spelling == LibraryFolderSpelling::Capital
                             ? QString::fromUtf8(kLibraryFolderName.data(), kLibraryFolderName.size())
                             : QStringLiteral("biblija");
  return programFolder + '/' + folder + '/' +
         QString::fromUtf8(kContentsPageName.data(), kContentsPageName.size());
}

}  // namespace biblija
