#pragma once
// A shared palette for a run of frames: at most a given number of colours,
// chosen by median cut so that smooth gradients keep their steps small.
#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>

namespace moviegen {

// The frames' colours, exact when they hold no more than maxColours distinct
// ones, otherwise the weighted means of maxColours boxes of the colour cube.
// Alpha is ignored: frames are taken as opaque.
QList<QRgb> buildPalette(const QList<QImage>& frames, int maxColours);

// Maps colours to the index of the nearest palette entry, remembering answers.
class PaletteMapper {
 public:
  explicit PaletteMapper(QList<QRgb> palette);
  int indexOf(QRgb colour);

 private:
  QList<QRgb> palette_;
  QHash<QRgb, int> known_;
};

}  // namespace moviegen
