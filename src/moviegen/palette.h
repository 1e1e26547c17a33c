#pragma once
// A shared palette for a run of frames: at most a given number of colours,
// chosen by median cut so that smooth gradients keep their steps small.
#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>

namespace moviegen {

struct Palette {
  QList<QRgb> colours;
  bool exact = true;  // every colour of the frames is in it
};

// The frames' colours, exact when they hold no more than maxColours distinct
// ones, otherwise the weighted means of maxColours boxes of the colour cube.
// Alpha is ignored: frames are taken as opaque.
Palette buildPalette(const QList<QImage>& frames, int maxColours);

// Maps the pixels of a frame to palette indices. A palette that is not exact
// gets an ordered dither, which hides the steps of gradients and, unlike
// error diffusion, gives an unchanged pixel the same index in every frame.
class PaletteMapper {
 public:
  explicit PaletteMapper(Palette palette);
  int indexAt(int x, int y, QRgb colour);

 private:
  int nearest(QRgb colour);

  Palette palette_;
  QHash<QRgb, int> known_;
};

}  // namespace moviegen
