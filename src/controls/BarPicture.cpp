#include "controls/BarPicture.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QPalette>

#include "controls/GradientColor.h"

namespace {

bool isHorizontal(TProgressDirection direction) {
  return direction == pdLeftToRight || direction == pdRightToLeft;
}

// The bar starts at the right or at the bottom: the runs are listed mirrored.
bool startsAtFarEnd(TProgressDirection direction) {
  return direction == pdRightToLeft || direction == pdBottomToTop;
}

void addRun(std::vector<QRgb>& lines, int count, TColor from, TColor to,
            const QPalette& palette) {
  for (int index = 1; index <= count; ++index)
    lines.push_back(resolveColor(GradientColor(from, to, count, index, palette), palette).rgb());
}

// One colour per line, from line 0 (left column or top row) onwards.
std::vector<QRgb> lineColors(int lineCount, TProgressDirection direction, TBarColorStyle style,
                             const BarColors& c, const QPalette& palette) {
  std::vector<QRgb> lines;
  lines.reserve(static_cast<std::size_t>(lineCount));
  const bool mirrored = startsAtFarEnd(direction);
  if (style == cs3Colors) {
    const int firstRun = lineCount / 2;
    if (mirrored) {
      addRun(lines, firstRun, c.barColor3, c.barColor2, palette);
      addRun(lines, lineCount - firstRun, c.barColor2, c.barColor1, palette);
    } else {
      addRun(lines, firstRun, c.barColor1, c.barColor2, palette);
      addRun(lines, lineCount - firstRun, c.barColor2, c.barColor3, palette);
    }
  } else if (mirrored) {
    addRun(lines, lineCount, c.barColor2, c.barColor1, palette);
  } else {
    addRun(lines, lineCount, c.barColor1, c.barColor2, palette);
  }
  return lines;
}

}  // namespace

void drawGradient(QImage& image, TProgressDirection direction, TBarColorStyle style,
                  const BarColors& colors, const QPalette& palette) {
  const bool horizontal = isHorizontal(direction);
  const std::vector<QRgb> lines = lineColors(horizontal ? image.width() : image.height(),
                                             direction, style, colors, palette);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (horizontal)
      std::copy(lines.begin(), lines.end(), row);
    else
      std::fill(row, row + image.width(), lines[static_cast<std::size_t>(y)]);
  }
}

void tileBitmap(QImage& image, const QImage& tile) {
  const int columns = image.width() / tile.width() + 1;
  const int rows = image.height() / tile.height() + 1;
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);  // tiles are copied, not blended
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      painter.drawImage(column * tile.width(), row * tile.height(), tile);
}
