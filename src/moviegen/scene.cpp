#include "moviegen/scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "moviegen/book.h"
#include "moviegen/lettering.h"

namespace moviegen {
namespace {

const QColor kNightTop(0x0a, 0x12, 0x2e);
const QColor kNightMiddle(0x1a, 0x2a, 0x5c);
const QColor kNightBottom(0x0c, 0x14, 0x30);

void drawGround(QPainter& painter) {
  const QRectF all(QPointF(0, 0), QSizeF(kMovieSize));
  QLinearGradient night(all.topLeft(), all.bottomLeft());
  night.setColorAt(0.0, kNightTop);
  night.setColorAt(0.45, kNightMiddle);
  night.setColorAt(1.0, kNightBottom);
  painter.fillRect(all, night);
  // Darker corners draw the eye to the middle.
  QRadialGradient vignette(all.center(), all.width() * 0.75);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
  painter.fillRect(all, vignette);
}

// Warm light rising from the open pages towards the title.
void drawGlow(QPainter& painter, double strength) {
  if (strength <= 0) return;
  const QPointF source(kMovieSize.width() / 2.0, 318);
  QRadialGradient light(source, 175, source + QPointF(0, 30));
  light.setColorAt(0.0, QColor(255, 214, 120, static_cast<int>(190 * strength)));
  light.setColorAt(0.35, QColor(230, 170, 70, static_cast<int>(80 * strength)));
  light.setColorAt(1.0, QColor(200, 140, 60, 0));
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kMovieSize)), light);
}

}  // namespace

QImage drawScene(const Scene& scene) {
  QImage image(kMovieSize, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  drawGround(painter);
  drawGlow(painter, scene.glow);
  drawBook(painter, kMovieSize.width() / 2.0, scene.bookOpening);
  drawTitle(painter, scene.titleOpacity, scene.shimmer);
  return image;
}

}  // namespace moviegen
