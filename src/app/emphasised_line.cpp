#include "app/emphasised_line.h"

#include <QFontMetrics>
#include <QPainter>

namespace biblija {

void drawEmphasisedLine(QPainter& painter, const QRect& rect, const QString& text, const QList<int>& parts,
                        const QColor& emphasis) {
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  if (parts.isEmpty()) {
    painter.drawText(rect, kFlags, text);
    return;
  }
  const QFont plain = painter.font();
  QFont bold = plain;
  bold.setBold(true);
  const QPen pen = painter.pen();
  QRect rest = rect;
  // Plain and emphasised pieces in turn, each drawn where the one before ended.
  const auto draw = [&](qsizetype from, qsizetype to, bool emphasised) {
    if (to <= from) return;
    const QString piece = text.mid(from, to - from);
    painter.setFont(emphasised ? bold : plain);
    painter.setPen(emphasised ? QPen(emphasis) : pen);
    painter.drawText(rest, kFlags, piece);
    rest.setLeft(rest.left() + QFontMetrics(painter.font()).horizontalAdvance(piece));
  };
  qsizetype at = 0;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    draw(at, parts[i], false);
    draw(parts[i], parts[i + 1], true);
    at = parts[i + 1];
  }
  draw(at, text.size(), false);
  painter.setFont(plain);
  painter.setPen(pen);
}

}  // namespace biblija
