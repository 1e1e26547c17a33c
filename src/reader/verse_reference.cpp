#include "reader/verse_reference.h"

#include <array>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_paths.h"

namespace biblija {
namespace {

// The names the Serbian editions cite the books by, in catalogue order.
constexpr std::array<const char*, kBookCount> kCitedNames{
    "1. Мојсијева", "2. Мојсијева", "3. Мојсијева", "4. Мојсијева", "5. Мојсијева",
    "Исус Навин", "Судије", "Рута", "1. Самуилова", "2. Самуилова",
    "1. Царевима", "2. Царевима", "1. Дневника", "2. Дневника", "Јездра",
    "Немија", "Јестира", "Јов", "Псалам", "Приче Соломунове",
    "Проповедник", "Песма над песмама", "Исаија", "Јеремија", "Плач Јеремијин",
    "Језекиљ", "Данило", "Осија", "Јоило", "Амос",
    "Авдија", "Јона", "Михеј", "Наум", "Авакум",
    "Софонија", "Агеј", "Захарија", "Малахија", "Матеј",
    "Марко", "Лука", "Јован", "Дела апостолска", "Римљанима",
    "1. Коринћанима", "2. Коринћанима", "Галатима", "Ефесцима", "Филибљанима",
    "Колошанима", "1. Солуњанима", "2. Солуњанима", "1. Тимотију", "2. Тимотију",
    "Титу", "Филимону", "Јеврејима", "Јаковљева", "1. Петрова",
    "2. Петрова", "1. Јованова", "2. Јованова", "3. Јованова", "Јудина",
    "Откривење"};

// The verse number of a paragraph: the name of its verse anchor, 0 when it has none.
int verseOfBlock(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it)
    for (const QString& name : it.fragment().charFormat().anchorNames()) {
      bool number = false;
      const int verse = name.toInt(&number);
      if (number && verse > 0) return verse;
    }
  return 0;
}

}  // namespace

std::optional<ChapterPlace> chapterOfPage(const QString& path) {
  const QFileInfo page(path);
  const QByteArray folder = QFile::encodeName(page.dir().dirName());
  const std::optional<int> chapter = chapterOfPageName(QFile::encodeName(page.fileName()).toStdString());
  if (!chapter || !page.suffix().startsWith(QLatin1String("htm"), Qt::CaseInsensitive)) return std::nullopt;
  for (int row = 0; row < kBookCount; ++row)
    if (equalIgnoringCase(folder.toStdString(), bookTable()[row].folder)) return ChapterPlace{row, *chapter};
  return std::nullopt;
}

QString citedBookName(int row) { return QString::fromUtf8(kCitedNames.at(std::size_t(row))); }

QString chapterReference(const ChapterPlace& place) {
  return citedBookName(place.row) + QLatin1Char(' ') + QString::number(place.chapter);
}

QString verseReference(const ChapterPlace& place, int firstVerse, int lastVerse) {
  QString reference = chapterReference(place) + QLatin1Char(',') + QString::number(firstVerse);
  if (lastVerse != firstVerse) reference += QLatin1Char('-') + QString::number(lastVerse);
  return reference;
}

QString textWithReference(const QTextCursor& selection, const std::optional<ChapterPlace>& place) {
  // The blank that the page's line break leaves after a paragraph stays out.
  static const QRegularExpression blanksAtLineEnds(QStringLiteral("[ \\t]+(?=\\n|$)"));
  QString text = selection.selection().toPlainText().remove(blanksAtLineEnds);
  if (!place) return text;
  const QTextDocument& document = *selection.document();
  const int start = selection.selectionStart();
  const int end = selection.selectionEnd();
  int first = 0, last = 0;
  QTextBlock firstVerseBlock;
  // The paragraphs with at least one selected character.
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    const int verse = block.position() + block.length() - 1 > start ? verseOfBlock(block) : 0;
    if (verse == 0) continue;
    if (first == 0) firstVerseBlock = block;
    if (first == 0 || verse < first) first = verse;
    last = qMax(last, verse);
  }
  if (first == 0) return text;
  if (first == last) {
    // What the selection took of the verse number and the blank after it.
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s+"));
    const int numberLength = int(number.match(firstVerseBlock.text()).capturedLength());
    const int taken = firstVerseBlock.position() + numberLength - start;
    if (start >= firstVerseBlock.position() && taken > 0) text.remove(0, qMin(taken, int(text.size())));
  }
  return text.trimmed() + QStringLiteral(" (") + verseReference(*place, first, last) + QLatin1Char(')');
}

}  // namespace biblija
