#include "app/reference_texts.h"

#include "references/book_names.h"
#include "search/invisible_characters.h"

namespace biblija {
namespace {

// What was typed, with what would not show written out.
QString quoted(const std::string& utf8) {
  return QStringLiteral("„") + QString::fromStdString(withInvisiblesShown(utf8)) + QStringLiteral("“");
}

QString bookName(int row) {
  const std::string_view name = bookNames(row).front();
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

QString referenceErrorText(const ReferenceError& error) {
  switch (error.kind) {
    case ReferenceError::Kind::Empty:
      return QStringLiteral("Упишите референцу, нпр. Јн 3,16.");
    case ReferenceError::Kind::MissingBook:
      return QStringLiteral("Референца %1 не наводи књигу.").arg(quoted(error.reference));
    case ReferenceError::Kind::UnknownBook:
      return error.rows[0] >= 0 ? QStringLiteral("Књига %1 није позната; можда %2?")
                                      .arg(quoted(error.word), bookName(error.rows[0]))
                                : QStringLiteral("Књига %1 није позната.").arg(quoted(error.word));
    case ReferenceError::Kind::AmbiguousBook:
      return QStringLiteral("%1 може бити %2 или %3; упишите више слова.")
          .arg(quoted(error.word), bookName(error.rows[0]), bookName(error.rows[1]));
    case ReferenceError::Kind::TooManySpans:
      return QStringLiteral("Reference navode vise od %1 glava i nizova stihova, vise nego sto staje u %2 redova "
                            "liste; navedite manje.")
          .arg(kMostSpans)
          .arg(kMaxResultLines);
    case ReferenceError::Kind::BadNumbers:
      break;
  }
  return QStringLiteral("Глава и стихови у %1 се не могу прочитати (нпр. 3,16  3,16-18  3,16.18).")
      .arg(quoted(error.reference));
}

QString missingVerseText(const VerseListing& listing) {
  const QString place = bookName(listing.row) + QLatin1Char(' ') + QString::number(listing.chapter);
  return listing.status == VerseListing::Status::MissingChapter
             ? QStringLiteral("Библиотека нема главу %1 (%2).").arg(place, quoted(listing.reference))
             : QStringLiteral("Библиотека нема стих %1,%2 (%3).")
                   .arg(place, QString::number(listing.verse), quoted(listing.reference));
}

}  // namespace biblija
