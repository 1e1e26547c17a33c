#include "moviegen/book.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace moviegen {
namespace {

// Page space: one page is kPage wide (spine to fore-edge) and deep.
constexpr QRectF kPage(0, 0, 150, 118);
constexpr double kTop = 300;  // far edge of the lying pages on screen
constexpr double kBottom = 404;  // near edge
constexpr double kFarScale = 0.9;  // the far edge looks shorter than the near one
constexpr double kLift = 70;  // how far the fore-edge rises on screen when the leaf stands upright
constexpr double kThickness = 6;  // page block under the open pages

const QColor kBurgundy(0x6e, 0x16, 0x26);
const QColor kBurgundyDark(0x3e, 0x0a, 0x14);
const QColor kGold(0xd8, 0xb0, 0x4c);
const QColor kGoldLight(0xf6, 0xe2, 0x96);
const QColor kParchment(0xf4, 0xe9, 0xcc);
const QColor kPageEdge(0xc9, 0xb2, 0x82);
const QColor kInk(0x6a, 0x58, 0x44);

// Screen corners of a leaf turned by angle (0: lying on the right, pi: lying
// on the left), in the order spine top, fore-edge top, fore-edge bottom, spine bottom.
QPolygonF leafCorners(double centreX, double angle, double raise) {
  const double reach = kPage.width() * std::cos(angle);
  const double up = kLift * std::sin(angle) + raise;
  return QPolygonF{{QPointF(centreX, kTop - raise), QPointF(centreX + reach * kFarScale, kTop - up),
                    QPointF(centreX + reach, kBottom - up), QPointF(centreX, kBottom - raise)}};
}

// Maps page space onto the quad given as seen: top left, top right, bottom right, bottom left.
bool mapPage(QPainter& painter, const QPolygonF& quad) {
  QTransform transform;
  const QPolygonF page{kPage.topLeft(), kPage.topRight(), kPage.bottomRight(), kPage.bottomLeft()};
  if (!QTransform::quadToQuad(page, quad, transform)) return false;
  painter.setTransform(transform);
  return true;
}

QPolygonF seenFromFront(const QPolygonF& leaf) {
  // leaf is spine top, fore top, fore bottom, spine bottom; when the fore-edge
  // lies left of the spine the visible left edge is the fore-edge.
  if (leaf[1].x() >= leaf[0].x()) return leaf;
  return QPolygonF{leaf[1], leaf[0], leaf[3], leaf[2]};
}

void drawCover(QPainter& painter, const QPolygonF& quad) {
  painter.save();
  if (mapPage(painter, quad)) {
    QRadialGradient leather(kPage.center() + QPointF(-20, -20), kPage.width());
    leather.setColorAt(0, kBurgundy.lighter(115));
    leather.setColorAt(1, kBurgundyDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(leather);
    painter.drawRect(kPage);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, 2));
    painter.drawRect(kPage.adjusted(9, 9, -9, -9));
    painter.setPen(QPen(kGold, 1));
    painter.drawRect(kPage.adjusted(13, 13, -13, -13));
    // The cross, a little above the middle as on a printed Bible.
    const QPointF centre = kPage.center() + QPointF(0, -6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawRect(QRectF(centre.x() - 3.5, centre.y() - 30, 7, 62));
    painter.drawRect(QRectF(centre.x() - 20, centre.y() - 14, 40, 7));
  }
  painter.restore();
}

// A page of two columns of text; gutterOnRight tells which side is the spine.
void drawPage(QPainter& painter, const QPolygonF& quad, bool gutterOnRight) {
  painter.save();
  if (mapPage(painter, quad)) {
    QLinearGradient paper(kPage.topLeft(), kPage.topRight());
    const QColor gutter = kParchment.darker(122);
    paper.setColorAt(gutterOnRight ? 0.0 : 1.0, kParchment);
    paper.setColorAt(gutterOnRight ? 0.82 : 0.18, kParchment);
    paper.setColorAt(gutterOnRight ? 1.0 : 0.0, gutter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRect(kPage);

    const double inner = 16, outer = 11, top = 12, lineStep = 7;
    const double left = gutterOnRight ? outer : inner;
    const double width = kPage.width() - inner - outer;
    const double column = (width - 8) / 2;
    QColor ink = kInk;
    ink.setAlpha(150);
    painter.setBrush(ink);
    for (int c = 0; c < 2; ++c) {
      const double x = left + c * (column + 8);
      for (int row = 0; top + row * lineStep < kPage.height() - 12; ++row) {
        const bool paragraphEnd = (row + 3 * c) % 5 == 4;
        const double length = paragraphEnd ? column * 0.55 : column;
        painter.drawRect(QRectF(x, top + row * lineStep, length, 2.2));
      }
    }
    // A red initial at the head of the first column.
    painter.setBrush(kBurgundy);
    painter.drawRect(QRectF(left, top - 1, 9, 10));
  }
  painter.restore();
}

// The thickness under a face: the face shifted down, in the colour of page edges.
void drawBlock(QPainter& painter, const QPolygonF& face, double depth) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBurgundyDark);
  painter.drawPolygon(face.translated(0, depth + 2));
  painter.setBrush(kPageEdge);
  painter.drawPolygon(face.translated(0, depth));
  painter.setPen(QPen(kPageEdge.darker(115), 0.8));
  for (double d = 1.5; d < depth; d += 1.5) painter.drawPolyline(QPolygonF(face.mid(1, 3)).translated(0, d));
}

void drawShadow(QPainter& painter, double left, double right) {
  const QRectF area(left - 18, kBottom - 22, right - left + 36, 48);
  QRadialGradient shade(area.center(), area.width() / 2);
  shade.setColorAt(0, QColor(0, 0, 0, 150));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  painter.save();
  painter.translate(area.center());
  painter.scale(1, area.height() / area.width());
  painter.translate(-area.center());
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawEllipse(area.center(), area.width() / 2, area.width() / 2);
  painter.restore();
}

}  // namespace

void drawBook(QPainter& painter, double centreX, double opening) {
  opening = std::clamp(opening, 0.0, 1.0);
  const double angle = opening * std::numbers::pi;
  // Closed, the book lies right of its spine; it slides so that it stays centred.
  centreX -= kPage.width() / 2 * (1 - opening);
  // The leaf (cover and the first half of the pages) lies on the block while
  // closed and on the table when open.
  const double raise = kThickness * (1 - opening);
  const QPolygonF rightPage = leafCorners(centreX, 0, 0);
  const QPolygonF leaf = leafCorners(centreX, angle, raise);

  drawShadow(painter, centreX - kPage.width() * opening, centreX + kPage.width());
  drawBlock(painter, rightPage, kThickness);
  drawPage(painter, rightPage, false);
  if (std::cos(angle) >= 0) {
    drawBlock(painter, leaf, raise);
    drawCover(painter, leaf);
  } else {
    drawBlock(painter, seenFromFront(leaf), kThickness * opening);
    drawPage(painter, seenFromFront(leaf), true);
  }
}

}  // namespace moviegen
