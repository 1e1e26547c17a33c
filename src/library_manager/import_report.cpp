/*
 * Words the outcome of an import: its size as three counted nouns, and one line for each kind of
 * gap or surplus. Both rest on helpers that choose the Serbian form by number.
 */
#include "library_manager/import_report.h"

#include "library/catalogue.h"

namespace biblija {
namespace {

// "glava 5", "glave 3, 7-9"; missing says the verb that goes with them.
QString chapters(const std::vector<int>& numbers, bool missing = false) {
  const QString list = QString::fromStdString(builder::numberRanges(numbers));
  // The count of chapters decides the form, not the count of ranges: 7, 8, 9 prints as the single
  // range 7-9 but still takes the plural.
  const bool one = numbers.size() == 1;
  const QString verb = !missing ? QString() : one ? QStringLiteral("nedostaje ") : QStringLiteral("nedostaju ");
  return verb + (one ? QStringLiteral("glava ") : QStringLiteral("glave ")) + list;
}

// "1 stih", "3 stiha", "12 stihova": Serbian takes one form after 1, 21, 31...,
// another after 2-4, 22-24..., and a third after the rest (and after 11-14).
QString counted(int n, const char* one, const char* few, const char* many) {
  // The last two digits are tested first: 112 leaves 12 and takes the third form although it ends
  // in 2, while 22 takes the second and 21 the first.
  const bool teen = n % 100 >= 11 && n % 100 <= 14;
  const char* form = !teen && n % 10 == 1 ? one : !teen && n % 10 >= 2 && n % 10 <= 4 ? few : many;
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(form));
}

}  // namespace

QString importSizeText(const builder::TextSize& size) {
  return QStringLiteral("%1, %2, %3")
      .arg(counted(size.books, "knjiga", "knjige", "knjiga"), counted(size.chapters, "glava", "glave", "glava"),
           counted(size.verses, "stih", "stiha", "stihova"));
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
    // The three tests are independent, so one book can add several lines. With chapter 3 missing
    // of 50, the next one ends: izvoru nedostaje glava 3 (od 50).
    if (part.noVerses) lines << QStringLiteral("%1: izvor nema stihova ove knjige.").arg(book);
    if (!part.missing.empty())
      lines << QStringLiteral("%1: izvoru %2 (od %3).").arg(book, chapters(part.missing, true)).arg(count);
    if (!part.beyond.empty())
      lines << QStringLiteral("%1: %2 preko broja od %3 glava; i one su uvrstene.")
                   .arg(book, chapters(part.beyond))
                   .arg(count);
  }
  return lines;
}

}  // namespace biblija
