#pragma once
// One step of a colour run between two colours, as the progress bar's gradients use it.
#include "controls/TColor.h"

class QPalette;

// The colour of step ColorIndex (1 … ColorCount) on the way from `from` to `to`:
// step 1 is `from`, step ColorCount is `to`, each channel between them rounded to
// the nearest integer, halves away from zero. System colours are resolved in
// `palette`; the result is a plain colour. Throws std::out_of_range for an index
// outside 1 … ColorCount.
TColor GradientColor(TColor from, TColor to, int ColorCount, int ColorIndex,
                     const QPalette& palette);
