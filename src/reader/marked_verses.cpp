/*
 * Converts between a list of verses and the anchor text that names them, and finds the paragraphs
 * those verses stand in. The parser refuses the whole anchor when one part is malformed, so
 * callers get complete runs or none.
 */
#include "reader/marked_verses.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>

namespace biblija {

QString markedVersesAnchor(const std::vector<int>& verses) {
  QStringList runs;
  // For 16, 17, 18, 20 the first pass ends with last = 2 and writes "16-18"; the next starts at i
  // = 3 and writes "20".
  for (std::size_t i = 0; i < verses.size();) {
    std::size_t last = i;
    while (last + 1 < verses.size() && verses[last + 1] == verses[last] + 1) ++last;
    runs.append(last == i ? QString::number(verses[i]) : QStringLiteral("%1-%2").arg(verses[i]).arg(verses[last]));
    i = last + 1;
  }
  return runs.join(QLatin1Char(','));
}

std::optional<VerseRuns> markedVerses(const QString& anchor) {
  if (!anchor.contains(QLatin1Char(',')) && !anchor.contains(QLatin1Char('-'))) return std::nullopt;
  VerseRuns runs;
  for (const QString& run : anchor.split(QLatin1Char(','))) {
    // A part without "-" gives a one-element list, so front and back are the same number. An empty
    // part, as in "16,", fails the number conversion.
    const QStringList ends = run.split(QLatin1Char('-'));
    if (ends.size() > 2) return std::nullopt;
    bool firstOk = false, lastOk = false;
    const int first = ends.front().toInt(&firstOk);
    const int last = ends.back().toInt(&lastOk);
    if (!firstOk || !lastOk || first > last) return std::nullopt;
    runs.emplace_back(first, last);
  }
  return runs;
}

QList<QTextBlock> paragraphsOfVerses(const QTextDocument& document, const VerseRuns& runs) {
  const auto marked = [&runs](const QString& name) {
    bool ok = false;
    const int verse = name.toInt(&ok);
    return ok && std::any_of(runs.begin(), runs.end(), [verse](auto run) { return verse >= run.first && verse <= run.second; });
  };
  QList<QTextBlock> paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QStringList names = fragment.fragment().charFormat().anchorNames();
      if (std::any_of(names.begin(), names.end(), marked)) {
        paragraphs.append(block);
        // One match is enough; going on could list the same paragraph twice.
        break;
      }
    }
  return paragraphs;
}

}  // namespace biblija
