#include "tiled_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include "svg_pixmap.h"

namespace biblija {

TiledPicture::TiledPicture(const QString& resource, QSize tileSize, QWidget* parent)
    : QWidget(parent), tile_(svgPixmap(resource, tileSize, devicePixelRatioF())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TiledPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawTiledPixmap(event->rect(), tile_, event->rect().topLeft());
}

}  // namespace biblija
