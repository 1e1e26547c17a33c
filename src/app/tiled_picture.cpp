#include "app/tiled_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/svg_pixmap.h"

namespace biblija {

TiledPicture::TiledPicture(const QString& resource, QSize tileSize, QWidget* parent)
    : QWidget(parent), resource_(resource), tileSize_(tileSize) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TiledPicture::paintEvent(QPaintEvent* event) {
  if (tile_.isNull() || tile_.devicePixelRatio() != devicePixelRatioF())
    tile_ = svgPixmap(resource_, tileSize_, devicePixelRatioF());
  // A brush's pattern starts at the control's corner whatever part is
  // repainted, and repeats by the tile's whole device pixels at any scale.
  QPainter(this).fillRect(event->rect(), QBrush(tile_));
}

}  // namespace biblija
