#include "moviegen/lettering.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include "moviegen/scene.h"

namespace moviegen {
namespace {

const QColor kGoldLight(0xfb, 0xec, 0xaa);
const QColor kGold(0xdc, 0xb2, 0x4a);
const QColor kGoldDark(0x94, 0x6a, 0x1c);

QPainterPath centredText(const QString& text, int pixelSize, double baseline) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setLetterSpacing(QFont::PercentageSpacing, 104);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(kMovieSize.width() / 2.0 - box.center().x(), baseline);
  return path;
}

// A thin gilt rule with a diamond in the middle, under the second line.
QPainterPath ornament(double y) {
  const double centre = kMovieSize.width() / 2.0;
  QPainterPath path;
  path.addRect(QRectF(centre - 92, y - 0.75, 80, 1.5));
  path.addRect(QRectF(centre + 12, y - 0.75, 80, 1.5));
  path.addPolygon(QPolygonF{{QPointF(centre, y - 6), QPointF(centre + 6, y), QPointF(centre, y + 6),
                             QPointF(centre - 6, y), QPointF(centre, y - 6)}});
  return path;
}

}  // namespace

void drawTitle(QPainter& painter, double opacity, double shimmer) {
  if (opacity <= 0) return;
  QPainterPath title = centredText(QStringLiteral("Versokalmin"), 62, 112);
  title.addPath(centredText(QStringLiteral("Biblije"), 48, 176));
  title.addPath(ornament(202));
  const QRectF box = title.boundingRect();

  painter.save();
  painter.setOpacity(opacity);
  painter.setPen(Qt::NoPen);
  painter.fillPath(title.translated(2, 3), QColor(0, 0, 0, 130));
  QLinearGradient gilt(box.topLeft(), box.bottomLeft());
  gilt.setColorAt(0.0, kGoldLight);
  gilt.setColorAt(0.45, kGold);
  gilt.setColorAt(0.55, kGoldDark);
  gilt.setColorAt(0.62, kGold);
  gilt.setColorAt(1.0, kGoldLight);
  painter.fillPath(title, gilt);
  painter.strokePath(title, QPen(kGoldDark, 0.8));

  if (shimmer >= 0 && shimmer <= 1) {
    const double band = 70;
    const double x = box.left() - band + shimmer * (box.width() + 2 * band);
    // The band leans like light falling from the upper right.
    QLinearGradient light(QPointF(x - band / 2, box.bottom()), QPointF(x + band / 2, box.top()));
    light.setColorAt(0.0, QColor(255, 255, 240, 0));
    light.setColorAt(0.5, QColor(255, 255, 240, 210));
    light.setColorAt(1.0, QColor(255, 255, 240, 0));
    painter.fillPath(title, light);
  }
  painter.restore();
}

}  // namespace moviegen
