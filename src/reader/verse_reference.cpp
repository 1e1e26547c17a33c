#include "reader/verse_reference.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_paths.h"
#include "search/book_names.h"

namespace biblija {
namespace {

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

QString citedBookName(int row) {
  const std::string_view name = bookNames(row).front();
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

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
