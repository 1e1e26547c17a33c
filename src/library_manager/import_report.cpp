#include "library_manager/import_report.h"

#include "library/catalogue.h"

namespace biblija {
namespace {

QString chapters(const std::vector<int>& numbers) {
  const QString list = QString::fromStdString(builder::numberRanges(numbers));
  return (numbers.size() == 1 ? QStringLiteral("glava ") : QStringLiteral("glave ")) + list;
}

}  // namespace

QString importSizeText(const builder::TextSize& size) {
  return QStringLiteral("%1 knjiga, %2 glava, %3 stihova").arg(size.books).arg(size.chapters).arg(size.verses);
}

QStringList leftOutLines(const ImportReport& report) {
  QStringList lines;
  if (!report.leftOutBooks.empty()) {
    QStringList books;
    for (const std::string& book : report.leftOutBooks) books << QString::fromStdString(book);
    lines << QStringLiteral("Knjige modula van 66 knjiga Biblije nisu preuzete: %1.")
                 .arg(books.join(QStringLiteral(", ")));
  }
  for (const builder::MissingPart& part : report.missingParts) {
    const QString book = QString::fromStdString(displayNameUtf8(part.row));
    const int count = bookTable()[part.row].chapterCount;
    if (part.noVerses) lines << QStringLiteral("%1: izvor nema stihova ove knjige.").arg(book);
    if (!part.missing.empty())
      lines << QStringLiteral("%1: izvoru nedostaje %2 (od %3).").arg(book, chapters(part.missing)).arg(count);
    if (!part.beyond.empty())
      lines << QStringLiteral("%1: %2 preko broja od %3 glava; i one su uvrstene.")
                   .arg(book, chapters(part.beyond))
                   .arg(count);
  }
  return lines;
}

}  // namespace biblija
