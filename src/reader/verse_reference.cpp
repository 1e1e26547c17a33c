#include "reader/verse_reference.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>

#include "library/catalogue.h"
#include "library/file_names.h"
#include "library/library_paths.h"
#include "library/verse_place.h"
#include "references/book_names.h"

namespace biblija {
namespace {

struct AnchoredVerse {
  VersePlace place;
  bool ofSecondBible;
};

// The verse a paragraph opens, by its anchor: a verse of the page's own
// chapter names its number ("16"), a second Bible's verse set beside it its
// book's row, chapter and verse ("s42_3_16"). Nullopt for other paragraphs.
std::optional<AnchoredVerse> verseOfBlock(const QTextBlock& block, const ChapterPlace& page) {
  static const QRegularExpression secondVerse(QStringLiteral("^s(\\d+)_(\\d+)_(\\d+)$"));
  for (auto it = block.begin(); !it.atEnd(); ++it)
    for (const QString& name : it.fragment().charFormat().anchorNames()) {
      bool number = false;
      const int verse = name.toInt(&number);
      if (number && verse > 0) return AnchoredVerse{{page.row, page.chapter, verse}, false};
      const QRegularExpressionMatch second = secondVerse.match(name);
      if (second.hasMatch() && second.captured(1).toInt() < kBookCount)
        return AnchoredVerse{{second.captured(1).toInt(), second.captured(2).toInt(), second.captured(3).toInt()}, true};
    }
  return std::nullopt;
}

// The paragraphs a selection takes characters of: within one cell of a
// table, or none, those between its ends; across cells, those of the cells
// it takes, a rectangle.
QList<QTextBlock> selectedParagraphs(const QTextCursor& selection) {
  QList<QTextBlock> paragraphs;
  const QTextDocument& document = *selection.document();
  if (QTextTable* const table = selection.hasComplexSelection() ? selection.currentTable() : nullptr) {
    int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    selection.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
    for (int row = firstRow; row < firstRow + rows; ++row)
      for (int column = firstColumn; column < firstColumn + columns; ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        for (QTextBlock block = document.findBlock(cell.firstPosition());
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
          paragraphs.append(block);
      }
    return paragraphs;
  }
  const int start = selection.selectionStart();
  const int end = selection.selectionEnd();
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end; block = block.next())
    if (block.position() + block.length() - 1 > start) paragraphs.append(block);
  return paragraphs;
}

// "Јован 3,16-18", or across chapters "Псалми 9,22-10,2".
QString spanReference(const VersePlace& first, const VersePlace& last) {
  if (first.chapter == last.chapter) return verseReference({first.row, first.chapter}, first.verse, last.verse);
  return verseReference({first.row, first.chapter}, first.verse, first.verse) + QLatin1Char('-') +
         QString::number(last.chapter) + QLatin1Char(',') + QString::number(last.verse);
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
  // The page's own verses, else those of a second Bible beside them, in one
  // book; each with its paragraph.
  std::vector<std::pair<VersePlace, QTextBlock>> own, second;
  for (const QTextBlock& block : selectedParagraphs(selection))
    if (const std::optional<AnchoredVerse> verse = verseOfBlock(block, *place))
      (verse->ofSecondBible ? second : own).emplace_back(verse->place, block);
  auto& cited = own.empty() ? second : own;
  if (cited.empty()) return text;
  std::erase_if(cited, [book = cited.front().first.row](const auto& verse) { return verse.first.row != book; });
  const auto [first, last] = std::minmax_element(cited.begin(), cited.end(),
                                                 [](const auto& a, const auto& b) { return a.first < b.first; });
  if (cited.size() == 1 && !selection.hasComplexSelection()) {
    // What the selection took of the verse number and the blank after it.
    static const QRegularExpression number(QStringLiteral("^(\\d+,)?\\d+\\.\\s+"));
    const QTextBlock& verseBlock = first->second;
    const int numberLength = int(number.match(verseBlock.text()).capturedLength());
    const int taken = verseBlock.position() + numberLength - selection.selectionStart();
    if (selection.selectionStart() >= verseBlock.position() && taken > 0) text.remove(0, qMin(taken, int(text.size())));
  }
  return text.trimmed() + QStringLiteral(" (") + spanReference(first->first, last->first) + QLatin1Char(')');
}

}  // namespace biblija
