#pragma once
// The gilded title "Versokalmin Biblije" in two lines.
#include <QPainter>

namespace moviegen {

// opacity fades the whole title; shimmer in 0..1 runs a bright band across
// the letters from left to right, any other value draws none.
void drawTitle(QPainter& painter, double opacity, double shimmer);

}  // namespace moviegen
