#include "app/bevel_panel.h"

#include <QPainter>

namespace biblija {

BevelPanel::BevelPanel(bool loweredBevel, QWidget* parent) : QWidget(parent), loweredBevel_(loweredBevel) {
  setAutoFillBackground(true);
}

void BevelPanel::setColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

QRect BevelPanel::innerRect() const {
  const int inset = loweredBevel_ ? kBevelWidth : 0;
  return rect().adjusted(inset, inset, -inset, -inset);
}

void BevelPanel::paintEvent(QPaintEvent*) {
  if (!loweredBevel_) return;
  // Lowered: the shadow along the top and left, the highlight along the
  // bottom and right, each line inset by one pixel per step of the width.
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  for (int i = 0; i < kBevelWidth; ++i) {
    const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
    painter.setPen(shadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(highlight);
    painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
  }
}

}  // namespace biblija
