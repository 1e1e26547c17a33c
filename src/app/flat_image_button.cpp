#include "app/flat_image_button.h"

#include <QPainter>

#include "app/svg_pixmap.h"

namespace biblija {

FlatImageButton::FlatImageButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

void FlatImageButton::setImages(const QString& normalResource, const QString& hotResource,
                                QSize imageSize) {
  const qreal dpr = devicePixelRatioF();
  images_ = QIcon();
  images_.addPixmap(svgPixmap(normalResource, imageSize, dpr), QIcon::Normal);
  if (!hotResource.isEmpty()) images_.addPixmap(svgPixmap(hotResource, imageSize, dpr), QIcon::Active);
  imageSize_ = imageSize;
  update();
}

QSize FlatImageButton::sizeHint() const { return imageSize_ + QSize(6, 6); }

void FlatImageButton::enterEvent(QEnterEvent* event) {
  update();
  QAbstractButton::enterEvent(event);
}

void FlatImageButton::leaveEvent(QEvent* event) {
  update();
  QAbstractButton::leaveEvent(event);
}

void FlatImageButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool hot = isEnabled() && underMouse();
  const bool sunken = isDown();
  if (hot || sunken) {
    // The frame of a flat button under the pointer: light above and left,
    // dark below and right; the other way round while pressed.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  if (images_.isNull()) return;
  const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : hot ? QIcon::Active : QIcon::Normal;
  QRect target(QPoint(0, 0), imageSize_);
  target.moveCenter(rect().center());
  if (sunken) target.translate(1, 1);
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  images_.paint(&painter, target, Qt::AlignCenter, mode);
}

}  // namespace biblija
