#pragma once
// TColor: the controls' 32-bit colour value. $00BBGGRR is a plain colour (red in the
// low byte); $800000nn names the platform's system colour number nn and is resolved
// against a palette only when something is drawn with it.
#include <cstdint>

#include <QColor>

class QPalette;

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnHighlight = 0x80000014;

// The plain colour with the given channels.
constexpr TColor rgbColor(int red, int green, int blue) {
  return static_cast<TColor>(red) | static_cast<TColor>(green) << 8 |
         static_cast<TColor>(blue) << 16;
}

// True for the $800000nn form.
constexpr bool isSystemColor(TColor color) { return (color & 0xFF000000u) == 0x80000000u; }

// The colour as drawn: a system colour takes the palette's matching role, an
// unknown system colour number gives black.
QColor resolveColor(TColor color, const QPalette& palette);
