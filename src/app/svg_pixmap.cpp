#include "svg_pixmap.h"

#include <QPainter>
#include <QSvgRenderer>

namespace biblija {

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr) {
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return pixmap;
}

}  // namespace biblija
