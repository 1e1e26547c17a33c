#pragma once
// Several verses of a chapter marked at once, as going to a reference marks
// them: the address's anchor lists them, "16-18,20" for verses 16 to 18 and
// 20, where a hit's address names its one verse ("16").
#include <optional>
#include <utility>
#include <vector>

#include <QList>
#include <QString>

class QTextBlock;
class QTextDocument;

namespace biblija {

// First and last verse of each run of verses.
using VerseRuns = std::vector<std::pair<int, int>>;

// The anchor that marks the verses given (in ascending order): each run of
// consecutive verses as "first-last", a lone verse as its number, runs
// separated by ",".
QString markedVersesAnchor(const std::vector<int>& verses);

// The runs an anchor lists; nullopt for any other anchor, also for a single
// number, which is the anchor of a hit's one verse.
std::optional<VerseRuns> markedVerses(const QString& anchor);

// The paragraphs of a page that hold the anchor of a verse in one of the runs.
QList<QTextBlock> paragraphsOfVerses(const QTextDocument& document, const VerseRuns& runs);

}  // namespace biblija
