#include "controls/TALProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "controls/BarPicture.h"

namespace {

// The filled length d of an inner length L. The quotient is formed first and the
// product rounded to nearest, ties to even. A Position left above a lowered Max, or
// above Min when Max equals Min, shows the bar full.
int filledLength(int position, int min, int max, int innerLength) {
  if (position <= min) return 0;
  const std::int64_t range = std::llabs(static_cast<std::int64_t>(max) - min);
  if (range == 0) return innerLength;
  const double share = static_cast<double>(static_cast<std::int64_t>(position) - min) /
                       static_cast<double>(range);
  const double length = std::nearbyint(share * innerLength);
  return length > innerLength ? innerLength : static_cast<int>(length);
}

// A rectangle from its four edges, right and bottom exclusive.
QRect edgeRect(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace

const TALProgressBarProperties& TALProgressBar::constructorValues() {
  static const TALProgressBarProperties values{
      clBtnFace, QImage(),      clGreen,       clYellow, clRed,
      cs3Colors, clBtnShadow,   clBtnHighlight, pdLeftToRight,
      100,       0,             0,             QString(), QStringLiteral("%"),
      true,      true,          clWindowText};
  return values;
}

const TALProgressBarProperties& TALProgressBar::storedDefaults() {
  static const TALProgressBarProperties values{
      clBlack,   QImage(),      clGreen,       clYellow, clRed,
      cs3Colors, clBtnShadow,   clBtnHighlight, pdLeftToRight,
      100,       0,             0,             QString(), QString(),
      true,      true,          clWindowText};
  return values;
}

TALProgressBar::TALProgressBar(QWidget* parent)
    : QWidget(parent), props_(constructorValues()) {
  // Every paint covers the whole control: Qt need not draw the parent beneath first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(200, 20);
}

template <typename T>
void TALProgressBar::writeAndPaint(T& field, const T& value) {
  field = value;
  // Dropping the cached bar makes sure it is rebuilt even when this repaint cannot
  // happen yet (not on screen) and a Position write paints first later.
  BarImage = QImage();
  repaint();
}

void TALProgressBar::setBackgroundColor(TColor color) { writeAndPaint(props_.backgroundColor, color); }
void TALProgressBar::setBarBitmap(const QImage& image) { writeAndPaint(props_.barBitmap, image); }
void TALProgressBar::setBarColor1(TColor color) { writeAndPaint(props_.barColor1, color); }
void TALProgressBar::setBarColor2(TColor color) { writeAndPaint(props_.barColor2, color); }
void TALProgressBar::setBarColor3(TColor color) { writeAndPaint(props_.barColor3, color); }
void TALProgressBar::setBarColorStyle(TBarColorStyle style) { writeAndPaint(props_.barColorStyle, style); }
void TALProgressBar::setBorderColor1(TColor color) { writeAndPaint(props_.borderColor1, color); }
void TALProgressBar::setBorderColor2(TColor color) { writeAndPaint(props_.borderColor2, color); }
void TALProgressBar::setDirection(TProgressDirection direction) { writeAndPaint(props_.direction, direction); }
void TALProgressBar::setMax(int value) { writeAndPaint(props_.max, value); }
void TALProgressBar::setMin(int value) { writeAndPaint(props_.min, value); }
void TALProgressBar::setPosTextPrefix(const QString& text) { writeAndPaint(props_.posTextPrefix, text); }
void TALProgressBar::setPosTextSuffix(const QString& text) { writeAndPaint(props_.posTextSuffix, text); }
void TALProgressBar::setShowBorder(bool show) { writeAndPaint(props_.showBorder, show); }
void TALProgressBar::setShowPosText(bool show) { writeAndPaint(props_.showPosText, show); }
void TALProgressBar::setFontColor(TColor color) { writeAndPaint(props_.fontColor, color); }

void TALProgressBar::setPosition(int value) {
  if (value == props_.position || value > props_.max || value < props_.min) return;
  props_.position = value;
  RebuildBar = false;
  repaint();
  RebuildBar = true;
}

void TALProgressBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The position text is measured in the control's font: show the new one at once.
  if (event->type() == QEvent::FontChange) repaint();
  // System colours may have changed: the cached bar is stale. A Position write that
  // paints before the toolkit does would otherwise show the old colours.
  if (event->type() == QEvent::PaletteChange) {
    BarImage = QImage();
    update();
  }
}

void TALProgressBar::paintEvent(QPaintEvent*) {
  composeFrame();
  QPainter(this).drawImage(0, 0, FrameBitmap);
}

void TALProgressBar::composeFrame() {
  if (width() <= 0 || height() <= 0) return;
  if (FrameBitmap.size() != size()) {
    FrameBitmap = QImage(size(), QImage::Format_RGB32);
    // Text is measured and drawn at the control's own resolution.
    FrameBitmap.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    FrameBitmap.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  }
  QPainter painter(&FrameBitmap);
  drawBar(painter);
  if (props_.showBorder) drawFrame(painter);
  if (props_.showPosText) drawPosText(painter);
}

void TALProgressBar::drawBar(QPainter& painter) {
  const int w = width();
  const int h = height();
  if (props_.barBitmap.isNull() && props_.barColorStyle == cs1Color) {
    painter.fillRect(0, 0, w, h, resolveColor(props_.barColor1, palette()));
  } else {
    // A Position write reuses the cached bar unless there is none of this size yet.
    if (RebuildBar || BarImage.size() != size()) {
      BarImage = QImage(size(), QImage::Format_RGB32);
      if (props_.barBitmap.isNull())
        drawGradient(BarImage, props_.direction, props_.barColorStyle,
                     {props_.barColor1, props_.barColor2, props_.barColor3}, palette());
      else
        tileBitmap(BarImage, props_.barBitmap);
    }
    painter.drawImage(0, 0, BarImage);
  }

  const int b = props_.showBorder ? 1 : 0;
  const int r = w - b;
  const int t = h - b;
  const bool horizontal = props_.direction == pdLeftToRight || props_.direction == pdRightToLeft;
  const int innerLength = std::max(0, (horizontal ? w : h) - 2 * b);
  const int e = innerLength - filledLength(props_.position, props_.min, props_.max, innerLength);
  QRect background;
  switch (props_.direction) {
    case pdLeftToRight: background = edgeRect(r - e, b, r, t); break;
    case pdRightToLeft: background = edgeRect(b, b, b + e, t); break;
    case pdBottomToTop: background = edgeRect(b, b, r, b + e); break;
    case pdTopToBottom: background = edgeRect(b, t - e, r, t); break;
  }
  if (background.isValid())
    painter.fillRect(background, resolveColor(props_.backgroundColor, palette()));
}

// Pen lines from (W-1,0) to (0,0) to (0,H) and from (1,H-1) to (W-1,H-1) to (W-1,0),
// end points excluded, as pixel spans.
void TALProgressBar::drawFrame(QPainter& painter) const {
  const int w = width();
  const int h = height();
  const QColor topLeft = resolveColor(props_.borderColor1, palette());
  const QColor bottomRight = resolveColor(props_.borderColor2, palette());
  painter.fillRect(0, 0, w, 1, topLeft);
  painter.fillRect(0, 0, 1, h, topLeft);
  if (w > 2) painter.fillRect(1, h - 1, w - 2, 1, bottomRight);
  if (h > 1) painter.fillRect(w - 1, 1, 1, h - 1, bottomRight);
}

void TALProgressBar::drawPosText(QPainter& painter) const {
  const QString text =
      props_.posTextPrefix + QString::number(props_.position) + props_.posTextSuffix;
  painter.setFont(font());
  painter.setPen(resolveColor(props_.fontColor, palette()));
  const QFontMetrics metrics = painter.fontMetrics();
  const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
  const int y = height() / 2 - metrics.height() / 2;
  painter.drawText(x, y + metrics.ascent(), text);
}
