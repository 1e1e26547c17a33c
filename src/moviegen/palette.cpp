#include "moviegen/palette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace moviegen {
namespace {

struct ColourCount {
  std::array<int, 3> rgb;
  std::int64_t count;
};

// A box of the median cut: a range of the colour list and the channel along
// which splitting it lowers the error most.
struct Box {
  std::size_t begin;
  std::size_t end;
  double spread;  // weighted variance of the widest channel
  int channel;
};

Box measure(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end) {
  Box box{begin, end, 0.0, 0};
  if (end - begin < 2) return box;
  for (int c = 0; c < 3; ++c) {
    double n = 0, sum = 0, sumSq = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const double w = static_cast<double>(colours[i].count);
      const double v = colours[i].rgb[c];
      n += w;
      sum += w * v;
      sumSq += w * v * v;
    }
    const double spread = sumSq - sum * sum / n;
    if (spread > box.spread) {
      box.spread = spread;
      box.channel = c;
    }
  }
  return box;
}

QRgb meanColour(const std::vector<ColourCount>& colours, const Box& box) {
  std::array<double, 3> sum{};
  double n = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const double w = static_cast<double>(colours[i].count);
    for (int c = 0; c < 3; ++c) sum[c] += w * colours[i].rgb[c];
    n += w;
  }
  return qRgb(qRound(sum[0] / n), qRound(sum[1] / n), qRound(sum[2] / n));
}

}  // namespace

Palette buildPalette(const QList<QImage>& frames, int maxColours) {
  QHash<QRgb, std::int64_t> histogram;
  for (const QImage& frame : frames) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < rgb.width(); ++x) ++histogram[line[x] | 0xff000000u];
    }
  }
  std::vector<ColourCount> colours;
  colours.reserve(histogram.size());
  for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
    colours.push_back({{qRed(it.key()), qGreen(it.key()), qBlue(it.key())}, it.value()});
  // The hash's order changes from run to run; the same frames must give the same file.
  std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

  std::vector<Box> boxes{measure(colours, 0, colours.size())};
  while (static_cast<int>(boxes.size()) < maxColours) {
    const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                         [](const Box& a, const Box& b) { return a.spread < b.spread; });
    if (widest->spread <= 0) break;  // every box holds a single colour
    const Box box = *widest;
    const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [c = box.channel](const ColourCount& a, const ColourCount& b) {
      return a.rgb[c] < b.rgb[c];
    });
    // Split at the weighted median, keeping at least one colour on each side.
    std::int64_t total = 0;
    for (auto it = first; it != last; ++it) total += it->count;
    std::int64_t seen = 0;
    std::size_t split = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
      seen += colours[i].count;
      split = i + 1;
      if (2 * seen >= total) break;
    }
    *widest = measure(colours, box.begin, split);
    boxes.push_back(measure(colours, split, box.end));
  }

  Palette palette;
  palette.exact = static_cast<int>(colours.size()) <= maxColours;
  for (const Box& box : boxes)
    if (box.end > box.begin) palette.colours.push_back(meanColour(colours, box));
  return palette;
}

PaletteMapper::PaletteMapper(Palette palette) : palette_(std::move(palette)) {}

int PaletteMapper::indexAt(int x, int y, QRgb colour) {
  if (palette_.exact) return nearest(colour);
  // 4 x 4 Bayer matrix, spread over about five levels of each channel.
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int offset = (kBayer[y & 3][x & 3] * 2 - 15) / 6;
  const auto shift = [offset](int channel) { return std::clamp(channel + offset, 0, 255); };
  return nearest(qRgb(shift(qRed(colour)), shift(qGreen(colour)), shift(qBlue(colour))));
}

int PaletteMapper::nearest(QRgb colour) {
  colour |= 0xff000000u;
  const auto known = known_.constFind(colour);
  if (known != known_.cend()) return *known;
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  const QList<QRgb>& colours = palette_.colours;
  for (int i = 0; i < colours.size(); ++i) {
    const int dr = qRed(colour) - qRed(colours[i]);
    const int dg = qGreen(colour) - qGreen(colours[i]);
    const int db = qBlue(colour) - qBlue(colours[i]);
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  known_.insert(colour, best);
  return best;
}

}  // namespace moviegen
