#include "app/svg_pixmap.h"

#include <QPainter>
#include <QSvgRenderer>

namespace biblija {

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr) {
  // Whole device pixels, the picture drawn to their edge: a last column or
  // row only partly covered would show as a seam where tiles meet.
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()));
  }
  return pixmap;
}

}  // namespace biblija
