// TALProgressBar: its pictures read back pixel by pixel, and its write rules.
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

#include "controls/TALProgressBar.h"
#include "screen_pixels.h"

namespace {

constexpr TColor kBar = rgbColor(200, 0, 0);
constexpr TColor kBackground = rgbColor(10, 20, 30);
constexpr TColor kBorder1 = rgbColor(1, 2, 3);
constexpr TColor kBorder2 = rgbColor(250, 251, 252);

// Counts the paints, each one a picture reaching the surface.
class CountingBar : public TALProgressBar {
 public:
  using TALProgressBar::TALProgressBar;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    TALProgressBar::paintEvent(event);
  }
};

class ProgressBarTest : public ::testing::Test {
 protected:
  // Shows the bar at the given size in plain colours, without text, and lets the
  // toolkit's first paint happen.
  void place(int width, int height, TBarColorStyle style = cs1Color) {
    bar->setGeometry(0, 0, width, height);
    host.resize(width + 20, height + 20);
    bar->setBarColor1(kBar);
    bar->setBarColorStyle(style);
    bar->setBackgroundColor(kBackground);
    bar->setBorderColor1(kBorder1);
    bar->setBorderColor2(kBorder2);
    bar->setShowPosText(false);
    showAndSettle(host);
    bar->paints = 0;
  }

  QWidget host;
  CountingBar* bar = new CountingBar(&host);
};

TEST(ProgressBarProperties, ConstructorValuesAndStoredDefaults) {
  // Written out value by value, in declaration order: system colours as
  // $800000nn, plain ones as $BBGGRR.
  const TALProgressBarProperties constructed{
      TColor(0x8000000F), QImage(), TColor(0x008000), TColor(0x00FFFF), TColor(0x0000FF),
      cs3Colors,          TColor(0x80000010), TColor(0x80000014), pdLeftToRight,
      100,                0,                  0,                  QString(), QStringLiteral("%"),
      true,               true,               TColor(0x80000008)};
  const TALProgressBar bar;
  EXPECT_EQ(bar.properties(), constructed);
  EXPECT_EQ(TALProgressBar::constructorValues(), constructed);
  EXPECT_EQ(bar.size(), QSize(200, 20));

  TALProgressBarProperties stored = constructed;
  stored.backgroundColor = TColor(0);
  stored.posTextSuffix = QString();
  EXPECT_EQ(TALProgressBar::storedDefaults(), stored);
}

TEST(ProgressBarProperties, EnumerationOrdinals) {
  EXPECT_EQ(pdLeftToRight, 0);
  EXPECT_EQ(pdRightToLeft, 1);
  EXPECT_EQ(pdBottomToTop, 2);
  EXPECT_EQ(pdTopToBottom, 3);
  EXPECT_EQ(cs1Color, 0);
  EXPECT_EQ(cs2Colors, 1);
  EXPECT_EQ(cs3Colors, 2);
}

// --- Filled length and the background rectangle ---------------------------------

struct LengthCase {
  int position;
  int filled;  // d, columns 1 … d of the inner area
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << "Position " << c.position; }

class ProgramSizedBar : public ProgressBarTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ProgramSizedBar, PositionWriteFillsRoundedLength) {
  place(788, 10);
  bar->setPosition(GetParam().position);
  const QImage image = onScreen(*bar);
  const int d = GetParam().filled;
  for (int x = 1; x <= 786; ++x)
    ASSERT_EQ(image.pixel(x, 5), rgbOf(x <= d ? kBar : kBackground)) << "x = " << x;
  EXPECT_EQ(image.pixel(0, 5), rgbOf(kBorder1));
  EXPECT_EQ(image.pixel(787, 5), rgbOf(kBorder2));
}

INSTANTIATE_TEST_SUITE_P(TiesToEven, ProgramSizedBar,
                         ::testing::Values(LengthCase{25, 196}, LengthCase{50, 393},
                                           LengthCase{75, 590}, LengthCase{100, 786}));

TEST_F(ProgressBarTest, PositionAtMinShowsOnlyBackground) {
  place(50, 10);
  const QImage image = onScreen(*bar);
  for (int y = 1; y < 9; ++y)
    for (int x = 1; x < 49; ++x) ASSERT_EQ(image.pixel(x, y), rgbOf(kBackground));
}

struct DirectionCase {
  const char* name;
  TProgressDirection direction;
  QSize size;
  bool showBorder;
  int position;
  QRect bar;         // where the bar shows
  QRect background;  // where the background shows
};
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class BarDirection : public ProgressBarTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(BarDirection, BarAndBackgroundRectangles) {
  const DirectionCase& c = GetParam();
  place(c.size.width(), c.size.height());
  bar->setShowBorder(c.showBorder);
  bar->setDirection(c.direction);
  bar->setPosition(c.position);
  const QImage image = onScreen(*bar);
  EXPECT_EQ(c.bar.united(c.background), QRect(QPoint(0, 0), c.size).adjusted(
                                            c.showBorder, c.showBorder, -c.showBorder, -c.showBorder));
  for (int y = 0; y < c.size.height(); ++y)
    for (int x = 0; x < c.size.width(); ++x) {
      if (c.bar.contains(x, y)) {
        ASSERT_EQ(image.pixel(x, y), rgbOf(kBar)) << x << "," << y;
      } else if (c.background.contains(x, y)) {
        ASSERT_EQ(image.pixel(x, y), rgbOf(kBackground)) << x << "," << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourDirections, BarDirection,
    ::testing::Values(
        DirectionCase{"BottomToTopFramed", pdBottomToTop, {30, 20}, true, 50,
                      QRect(1, 10, 28, 9), QRect(1, 1, 28, 9)},
        DirectionCase{"LeftToRightUnframed", pdLeftToRight, {100, 10}, false, 50,
                      QRect(0, 0, 50, 10), QRect(50, 0, 50, 10)},
        DirectionCase{"RightToLeftUnframed", pdRightToLeft, {100, 10}, false, 50,
                      QRect(50, 0, 50, 10), QRect(0, 0, 50, 10)},
        DirectionCase{"TopToBottomUnframed", pdTopToBottom, {30, 20}, false, 25,
                      QRect(0, 0, 30, 5), QRect(0, 5, 30, 15)},
        DirectionCase{"LeftToRightFramed", pdLeftToRight, {100, 10}, true, 50,
                      QRect(1, 1, 49, 8), QRect(50, 1, 49, 8)},
        DirectionCase{"RightToLeftFramed", pdRightToLeft, {100, 10}, true, 50,
                      QRect(50, 1, 49, 8), QRect(1, 1, 49, 8)},
        // 25 % of 18 rows is 4.5: rounded to the even 4.
        DirectionCase{"TopToBottomFramed", pdTopToBottom, {30, 20}, true, 25,
                      QRect(1, 1, 28, 4), QRect(1, 5, 28, 14)},
        DirectionCase{"BottomToTopUnframed", pdBottomToTop, {30, 20}, false, 50,
                      QRect(0, 10, 30, 10), QRect(0, 0, 30, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// Position left outside a range narrowed later, and an empty range: the bar is full.
TEST_F(ProgressBarTest, PositionBeyondNarrowedRangeShowsFullBar) {
  place(40, 10);
  bar->setPosition(80);
  for (const auto& [min, max] : {std::pair{0, 50}, std::pair{10, 10}}) {
    bar->setMin(min);
    bar->setMax(max);
    const QImage image = onScreen(*bar);
    for (int x = 1; x < 39; ++x) ASSERT_EQ(image.pixel(x, 5), rgbOf(kBar)) << min << ".." << max;
  }
}

// --- Frame -------------------------------------------------------------------------

TEST_F(ProgressBarTest, FrameLinesAndCorners) {
  place(20, 10);
  const QImage image = onScreen(*bar);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(image.pixel(x, 0), rgbOf(kBorder1)) << "top " << x;
  for (int y = 0; y < 10; ++y) EXPECT_EQ(image.pixel(0, y), rgbOf(kBorder1)) << "left " << y;
  for (int x = 1; x < 20; ++x) EXPECT_EQ(image.pixel(x, 9), rgbOf(kBorder2)) << "bottom " << x;
  for (int y = 1; y < 10; ++y) EXPECT_EQ(image.pixel(19, y), rgbOf(kBorder2)) << "right " << y;
}

TEST_F(ProgressBarTest, ConstructorColoursFollowTheSystemPalette) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(11, 12, 13));
  palette.setColor(QPalette::Dark, QColor(21, 22, 23));
  palette.setColor(QPalette::Light, QColor(31, 32, 33));
  host.setPalette(palette);
  bar->resize(30, 10);
  bar->setShowPosText(false);
  showAndSettle(host);
  const QImage image = onScreen(*bar);
  EXPECT_EQ(image.pixel(15, 5), qRgb(11, 12, 13));
  EXPECT_EQ(image.pixel(15, 0), qRgb(21, 22, 23));
  EXPECT_EQ(image.pixel(15, 9), qRgb(31, 32, 33));
}

// --- Gradients and tiles ----------------------------------------------------------

TEST_F(ProgressBarTest, ThreeColourRunsOverFiveColumns) {
  place(5, 4, cs3Colors);
  bar->setShowBorder(false);
  bar->setBarColor1(rgbColor(0, 0, 0));
  bar->setBarColor2(rgbColor(100, 200, 50));
  bar->setBarColor3(rgbColor(255, 255, 255));
  bar->setPosition(100);
  const QImage image = onScreen(*bar);
  const QRgb columns[] = {qRgb(0, 0, 0), qRgb(100, 200, 50), qRgb(100, 200, 50),
                          qRgb(178, 228, 153), qRgb(255, 255, 255)};
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(image.pixel(x, y), columns[x]) << x << "," << y;
}

struct RunCase {
  const char* name;
  TProgressDirection direction;
  TBarColorStyle style;
  QRgb firstLine;  // left column or top row
  QRgb lastLine;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class GradientEnds : public ProgressBarTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(GradientEnds, LinesRunAcrossTheBar) {
  const RunCase& c = GetParam();
  place(8, 8, c.style);
  bar->setShowBorder(false);
  bar->setBarColor1(rgbColor(255, 0, 0));
  bar->setBarColor2(rgbColor(0, 255, 0));
  bar->setBarColor3(rgbColor(0, 0, 255));
  bar->setDirection(c.direction);
  bar->setPosition(100);
  const QImage image = onScreen(*bar);
  const bool columns = c.direction == pdLeftToRight || c.direction == pdRightToLeft;
  for (int along = 0; along < 8; ++along) {
    EXPECT_EQ(image.pixel(columns ? 0 : along, columns ? along : 0), c.firstLine);
    EXPECT_EQ(image.pixel(columns ? 7 : along, columns ? along : 7), c.lastLine);
  }
}

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

INSTANTIATE_TEST_SUITE_P(
    DirectionsAndStyles, GradientEnds,
    ::testing::Values(RunCase{"LeftToRight2", pdLeftToRight, cs2Colors, kRed, kGreen},
                      RunCase{"RightToLeft2", pdRightToLeft, cs2Colors, kGreen, kRed},
                      RunCase{"TopToBottom2", pdTopToBottom, cs2Colors, kRed, kGreen},
                      RunCase{"BottomToTop2", pdBottomToTop, cs2Colors, kGreen, kRed},
                      RunCase{"LeftToRight3", pdLeftToRight, cs3Colors, kRed, kBlue},
                      RunCase{"RightToLeft3", pdRightToLeft, cs3Colors, kBlue, kRed},
                      RunCase{"TopToBottom3", pdTopToBottom, cs3Colors, kRed, kBlue},
                      RunCase{"BottomToTop3", pdBottomToTop, cs3Colors, kBlue, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressBarTest, BarBitmapIsTiledFromTheTopLeft) {
  QImage tile(30, 7, QImage::Format_RGB32);
  tile.fill(Qt::blue);
  tile.setPixel(0, 0, qRgb(255, 0, 0));
  place(100, 20);
  bar->setShowBorder(false);
  bar->setBarBitmap(tile);
  bar->setPosition(100);
  const QImage image = onScreen(*bar);
  std::set<std::pair<int, int>> marks;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x)
      if (image.pixel(x, y) == qRgb(255, 0, 0)) marks.insert({x, y});
  std::set<std::pair<int, int>> expected;
  for (const int y : {0, 7, 14})
    for (const int x : {0, 30, 60, 90}) expected.insert({x, y});
  EXPECT_EQ(marks, expected);
}

// --- Position write rules ---------------------------------------------------------

struct WriteCase {
  int value;
  int paints;
  int positionAfter;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << "Position " << c.value; }

class PositionWrite : public ProgressBarTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(PositionWrite, PaintsAtOnceOnlyForANewValueInRange) {
  place(50, 10);
  const QImage before = onScreen(*bar);
  bar->setPosition(GetParam().value);
  EXPECT_EQ(bar->paints, GetParam().paints);
  EXPECT_EQ(bar->position(), GetParam().positionAfter);
  if (GetParam().paints == 0) {
    EXPECT_EQ(onScreen(*bar), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, PositionWrite,
                         ::testing::Values(WriteCase{0, 0, 0}, WriteCase{101, 0, 0},
                                           WriteCase{-1, 0, 0}, WriteCase{100, 1, 100},
                                           WriteCase{1, 1, 1}));

TEST_F(ProgressBarTest, EveryOtherWritePaintsAtOnceEvenWithTheSameValue) {
  place(50, 10);
  bar->setMax(bar->max());
  bar->setBarColor1(bar->barColor1());
  bar->setPosTextPrefix(bar->posTextPrefix());
  EXPECT_EQ(bar->paints, 3);
}

// A system colour change reaches the bar even when a Position write paints before
// the toolkit's own paint.
TEST_F(ProgressBarTest, PaletteChangeShowsInTheNextPositionWrite) {
  place(20, 10, cs2Colors);
  bar->setShowBorder(false);
  bar->setBarColor1(clBtnFace);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Button, QColor(1, 99, 1));
  bar->setPalette(palette);
  bar->setPosition(100);
  EXPECT_EQ(onScreen(*bar).pixel(0, 5), qRgb(1, 99, 1));
}

// The bar appears in a window already on screen and its Position is written before
// the toolkit paints it: the write builds the bar it has not got yet.
TEST_F(ProgressBarTest, PositionWriteBeforeAnyPaintBuildsTheBar) {
  bar->hide();
  showAndSettle(host);
  bar->setGeometry(0, 0, 5, 4);
  bar->setShowBorder(false);
  bar->setShowPosText(false);
  bar->setBarColor2(rgbColor(0, 0, 255));
  bar->setBarColorStyle(cs2Colors);
  bar->show();
  bar->setPosition(100);
  EXPECT_EQ(bar->paints, 1);
  const QImage image = onScreen(*bar);
  EXPECT_EQ(image.pixel(0, 2), rgbOf(clGreen));
  EXPECT_EQ(image.pixel(4, 2), qRgb(0, 0, 255));
}

TEST(ProgressBarWithoutWindow, WritesStoreValuesWithoutDrawing) {
  CountingBar bar;
  bar.setPosition(40);
  bar.setBarColorStyle(cs1Color);
  EXPECT_EQ(bar.paints, 0);
  EXPECT_EQ(bar.position(), 40);
  EXPECT_EQ(bar.barColorStyle(), cs1Color);
}

// --- Position text -----------------------------------------------------------------

struct TextCase {
  const char* name;
  QString prefix;
  QString suffix;
  int position;
  QString expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PositionText : public ProgressBarTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  // The bar's picture without text, with `text` drawn centred in `font` on top.
  QImage expectedPicture(const QString& text, const QFont& font) {
    bar->setShowPosText(false);
    QImage image = onScreen(*bar);
    bar->setShowPosText(true);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    const int x = image.width() / 2 - metrics.horizontalAdvance(text) / 2;
    const int y = image.height() / 2 - metrics.height() / 2;
    painter.drawText(x, y + metrics.ascent(), text);
    return image;
  }
};

TEST_P(PositionText, DrawnCentredOverTheBar) {
  const TextCase& c = GetParam();
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(9);
  bar->setFont(font);
  bar->setFontColor(clBlack);
  place(101, 10, cs2Colors);
  bar->setPosTextPrefix(c.prefix);
  bar->setPosTextSuffix(c.suffix);
  bar->setMin(-10);
  bar->setPosition(c.position);
  const QImage expected = expectedPicture(c.expected, font);
  EXPECT_EQ(onScreen(*bar), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PrefixNumberSuffix, PositionText,
    ::testing::Values(TextCase{"NewControl", "", "%", 0, "0%"},
                      TextCase{"ProgramSuffix", "", " %", 50, "50 %"},
                      TextCase{"NegativeWithPrefix", "P=", "", -5, "P=-5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PositionText, FontChangeRedrawsTheTextAtOnce) {
  place(120, 30, cs2Colors);
  bar->setFontColor(clBlack);
  QFont large(QStringLiteral("Arial"));
  large.setPixelSize(20);
  const QImage expected = expectedPicture(QStringLiteral("0%"), large);
  bar->paints = 0;
  bar->setFont(large);
  EXPECT_EQ(bar->paints, 1);
  EXPECT_EQ(onScreen(*bar), expected);
}

}  // namespace
