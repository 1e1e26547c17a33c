#pragma once
// The two kinds of bar picture that the progress bar caches: a gradient of one-pixel
// lines across the bar, and a bitmap tiled from the top-left corner.
#include <QImage>

#include "controls/ProgressBarTypes.h"
#include "controls/TColor.h"

class QPalette;

struct BarColors {
  TColor barColor1;  // at the end where the bar starts to fill
  TColor barColor2;
  TColor barColor3;
};

// Fills `image` (Format_RGB32) with columns (horizontal directions) or rows (vertical ones) coloured
// by one run (cs2Colors) or two runs (cs3Colors) of GradientColor.
void drawGradient(QImage& image, TProgressDirection direction, TBarColorStyle style,
                  const BarColors& colors, const QPalette& palette);

// Covers `image` with copies of `tile`, rows from the top, columns from the left.
void tileBitmap(QImage& image, const QImage& tile);
