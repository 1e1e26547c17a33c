// TColor resolution and the gradient step colour.
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <vector>

#include <QPalette>

#include "controls/GradientColor.h"
#include "controls/TColor.h"

namespace {

TEST(ResolveColor, PlainColourHasRedInTheLowByte) {
  EXPECT_EQ(resolveColor(0xD26060, QPalette()), QColor(96, 96, 210));
  EXPECT_EQ(resolveColor(clYellow, QPalette()), QColor(255, 255, 0));
  EXPECT_EQ(resolveColor(clRed, QPalette()), QColor(255, 0, 0));
}

struct SystemColorCase {
  TColor color;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};
void PrintTo(const SystemColorCase& c, std::ostream* os) { *os << std::hex << c.color; }

class ResolveSystemColor : public ::testing::TestWithParam<SystemColorCase> {};

TEST_P(ResolveSystemColor, TakesThePaletteEntry) {
  const SystemColorCase& c = GetParam();
  QPalette palette;
  palette.setColor(c.group, c.role, QColor(12, 34, 56));
  EXPECT_EQ(resolveColor(c.color, palette), QColor(12, 34, 56));
}

INSTANTIATE_TEST_SUITE_P(
    Named, ResolveSystemColor,
    ::testing::Values(SystemColorCase{clBtnFace, QPalette::Active, QPalette::Button},
                      SystemColorCase{clBtnShadow, QPalette::Active, QPalette::Dark},
                      SystemColorCase{clBtnHighlight, QPalette::Active, QPalette::Light},
                      SystemColorCase{clGrayText, QPalette::Disabled, QPalette::WindowText},
                      SystemColorCase{clWindowText, QPalette::Active, QPalette::WindowText}));

TEST(ResolveColor, UnknownSystemColourIsBlack) {
  EXPECT_EQ(resolveColor(0x80000019, QPalette()), QColor(Qt::black));
  EXPECT_EQ(resolveColor(0x800000FF, QPalette()), QColor(Qt::black));
}

struct GradientCase {
  TColor from;
  TColor to;
  std::vector<TColor> steps;  // steps 1 … n
};
void PrintTo(const GradientCase& c, std::ostream* os) {
  *os << std::hex << c.from << " to " << c.to; }

class GradientColorSteps : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientColorSteps, RoundsHalvesAwayFromZero) {
  const GradientCase& c = GetParam();
  const int count = static_cast<int>(c.steps.size());
  for (int index = 1; index <= count; ++index)
    EXPECT_EQ(GradientColor(c.from, c.to, count, index, QPalette()), c.steps[index - 1])
        << "step " << index;
}

INSTANTIATE_TEST_SUITE_P(
    Channels, GradientColorSteps,
    ::testing::Values(
        GradientCase{rgbColor(0, 0, 0), rgbColor(255, 0, 0),
                     {rgbColor(0, 0, 0), rgbColor(85, 0, 0), rgbColor(170, 0, 0), rgbColor(255, 0, 0)}},
        GradientCase{rgbColor(0, 0, 0), rgbColor(0, 5, 0),
                     {rgbColor(0, 0, 0), rgbColor(0, 3, 0), rgbColor(0, 5, 0)}},
        GradientCase{rgbColor(0, 0, 5), rgbColor(0, 0, 0),
                     {rgbColor(0, 0, 5), rgbColor(0, 0, 2), rgbColor(0, 0, 0)}},
        GradientCase{rgbColor(7, 8, 9), rgbColor(200, 100, 0), {rgbColor(7, 8, 9)}}));

TEST(GradientColor, ResolvesSystemColoursAtBothEnds) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(10, 20, 30));
  palette.setColor(QPalette::Light, QColor(30, 40, 50));
  EXPECT_EQ(GradientColor(clBtnFace, clBtnHighlight, 3, 1, palette), rgbColor(10, 20, 30));
  EXPECT_EQ(GradientColor(clBtnFace, clBtnHighlight, 3, 2, palette), rgbColor(20, 30, 40));
  EXPECT_EQ(GradientColor(clBtnFace, clBtnHighlight, 3, 3, palette), rgbColor(30, 40, 50));
}

TEST(GradientColor, IndexOutsideTheRunIsARangeError) {
  for (const int index : {0, 6}) {
    try {
      GradientColor(clBlack, clWhite, 5, index, QPalette());
      ADD_FAILURE() << "no error for index " << index;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "ColorIndex can't be less than 1 or greater than 5");
    }
  }
}

}  // namespace
