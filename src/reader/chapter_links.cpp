#include "reader/chapter_links.h"

#include <QTextBlock>
#include <QTextDocument>

namespace biblija {
namespace {

// The foot writes "«" before the previous chapter's label and "»" after the
// next one's.
constexpr QChar kPreviousMark(0x00AB);
constexpr QChar kNextMark(0x00BB);

}  // namespace

QString chapterLink(const QTextDocument& page, ChapterStep step) {
  // A link's label may span several fragments; they follow one another with one href.
  QString href;
  QString label;
  QString found;
  const auto linkEnds = [&] {
    const QString trimmed = label.trimmed();
    if (!href.isEmpty() && (step == ChapterStep::Previous ? trimmed.startsWith(kPreviousMark)
                                                          : trimmed.endsWith(kNextMark)))
      found = href;
    href.clear();
    label.clear();
  };
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QString fragmentHref = format.isAnchor() ? format.anchorHref() : QString();
      if (fragmentHref != href) linkEnds();
      href = fragmentHref;
      label += it.fragment().text();
    }
    linkEnds();
  }
  return found;
}

}  // namespace biblija
