#pragma once
// The progress bar's enumerations, with the ordinals its saved settings use.

enum TProgressDirection : int {
  pdLeftToRight = 0,
  pdRightToLeft = 1,
  pdBottomToTop = 2,
  pdTopToBottom = 3
};

enum TBarColorStyle : int { cs1Color = 0, cs2Colors = 1, cs3Colors = 2 };
