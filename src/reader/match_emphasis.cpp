#include "reader/match_emphasis.h"

#include <QTextBlock>
#include <QTextCursor>

#include "library/cp1251.h"
#include "search/matched_parts.h"

namespace biblija {
namespace {

// The paragraph's text as Windows-1251 bytes, one byte per character, so that
// positions stay the same; a character the encoding lacks becomes its one
// unassigned byte, which no field holds.
std::string pageBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (const QChar c : text)
    bytes += utf8ToCp1251(QString(c).toStdString()).value_or("\x98").front();
  return bytes;
}

}  // namespace

QList<QTextEdit::ExtraSelection> matchEmphasis(const QTextBlock& paragraph, const Query& query) {
  QList<QTextEdit::ExtraSelection> selections;
  if (!paragraph.isValid()) return selections;
  for (const TextRange& part : matchedParts(query, pageBytes(paragraph.text()))) {
    QTextEdit::ExtraSelection emphasis;
    emphasis.cursor = QTextCursor(paragraph);
    emphasis.cursor.setPosition(paragraph.position() + int(part.begin));
    emphasis.cursor.setPosition(paragraph.position() + int(part.end), QTextCursor::KeepAnchor);
    emphasis.format.setForeground(kMatchColour);
    emphasis.format.setBackground(kMatchBackground);
    selections << emphasis;
  }
  return selections;
}

}  // namespace biblija
