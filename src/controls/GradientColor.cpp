#include "controls/GradientColor.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <QPalette>

namespace {

// numerator / denominator (denominator > 0), rounded to nearest, halves away from zero.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t magnitude =
      (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
  return numerator < 0 ? -magnitude : magnitude;
}

int channelStep(int first, int last, int count, int index) {
  if (count == 1) return first;
  return first + static_cast<int>(roundedQuotient(
                     static_cast<std::int64_t>(index - 1) * (last - first), count - 1));
}

}  // namespace

TColor GradientColor(TColor from, TColor to, int ColorCount, int ColorIndex,
                     const QPalette& palette) {
  if (ColorIndex < 1 || ColorIndex > ColorCount)
    throw std::out_of_range("ColorIndex can't be less than 1 or greater than " +
                            std::to_string(ColorCount));
  const QColor a = resolveColor(from, palette);
  const QColor z = resolveColor(to, palette);
  return rgbColor(channelStep(a.red(), z.red(), ColorCount, ColorIndex),
                  channelStep(a.green(), z.green(), ColorCount, ColorIndex),
                  channelStep(a.blue(), z.blue(), ColorCount, ColorIndex));
}
