// TmyLabel3d: the shade copies read back pixel by pixel, its repaint rules and the
// pointer capture that reports the pointer leaving.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QSignalSpy>

#include "controls/TmyLabel3d.h"
#include "screen_pixels.h"

namespace {

constexpr QRgb kFill = 0xFF0000C8;  // the label's Color
constexpr QRgb kText = 0xFF000000;

using Ink = std::set<std::pair<int, int>>;

class CountingLabel : public TmyLabel3d {
 public:
  using TmyLabel3d::TmyLabel3d;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    TmyLabel3d::paintEvent(event);
  }
};

class LabelTest : public ::testing::Test {
 protected:
  // An opaque label in a font without antialiasing, so every pixel is either the
  // fill or exactly one of the colours drawn.
  LabelTest() {
    host.resize(300, 200);
    label->setAutoSize(false);
    label->setGeometry(20, 20, 120, 40);
    label->setTransparent(false);
    label->setColor(rgbColor(0, 0, 200));
    label->setFontColor(clBlack);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    label->setCaption(QStringLiteral("Hm"));
  }

  QImage picture() const { return label->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  static Ink inkOf(const QImage& image, QRgb color) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == color) ink.insert({x, y});
    return ink;
  }

  QWidget host;
  CountingLabel* label = new CountingLabel(&host);
};

TEST(LabelProperties, ConstructorValuesAndStoredDefaults) {
  // Written out value by value, in declaration order; the base label's own
  // values after the three that the class changes.
  const TmyLabel3dProperties constructed{
      Normal3d,           TColor(0x808080), TColor(0xFFFFFF), 5,    -5,   false, true, false,
      TColor(0x8000000F), taLeftJustify,    true,             false, true, QString(), TColor(0x80000008)};
  const TmyLabel3d label;
  EXPECT_EQ(label.properties(), constructed);
  EXPECT_EQ(TmyLabel3d::constructorValues(), constructed);

  TmyLabel3dProperties stored = constructed;
  stored.aShadeLTSet = true;
  stored.transparent = false;
  stored.parentColor = true;
  EXPECT_EQ(TmyLabel3d::storedDefaults(), stored);
}

TEST(LabelProperties, EnumerationOrdinals) {
  EXPECT_EQ(Normal3d, 0);
  EXPECT_EQ(Resit3d, 1);
  EXPECT_EQ(Raised3d, 2);
  EXPECT_EQ(Shadowed3d, 3);
  EXPECT_EQ(taLeftJustify, 0);
  EXPECT_EQ(taRightJustify, 1);
  EXPECT_EQ(taCenter, 2);
}

// --- Shade copies -----------------------------------------------------------------

struct Copy {
  int dx;
  int dy;
  QRgb color;
};

struct EffectCase {
  const char* name;
  T3DEffect style;
  int hOffset;
  int vOffset;
  std::vector<Copy> copies;  // in drawing order, under the text
};
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGray = 0xFF808080;

// The fill, then each copy of the plain text's ink at its offset, then the ink itself.
QImage composed(QSize size, const Ink& ink, const std::vector<Copy>& copies, QRgb text) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kFill);
  for (const Copy& copy : copies)
    for (const auto& [x, y] : ink)
      if (image.rect().contains(x + copy.dx, y + copy.dy))
        image.setPixel(x + copy.dx, y + copy.dy, copy.color);
  for (const auto& [x, y] : ink) image.setPixel(x, y, text);
  return image;
}

class LabelEffect : public LabelTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(LabelEffect, CopiesAtTheirOffsetsUnderTheText) {
  const EffectCase& c = GetParam();
  const Ink ink = inkOf(picture(), kText);
  ASSERT_GT(ink.size(), 20u);
  label->setAStyle3D(c.style);
  label->setAHShadeOffSet(c.hOffset);
  label->setAVShadeOffSet(c.vOffset);
  EXPECT_EQ(picture(), composed(label->size(), ink, c.copies, kText));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, LabelEffect,
    ::testing::Values(
        EffectCase{"Normal", Normal3d, 9, 9, {}},
        EffectCase{"Recessed", Resit3d, 5, -5, {{1, 1, kWhite}, {-1, -1, kGray}}},
        EffectCase{"Raised", Raised3d, 5, -5, {{1, 1, kGray}, {-1, -1, kWhite}}},
        EffectCase{"ShadowClippedAtTop", Shadowed3d, 5, -5, {{5, -5, kGray}}},
        EffectCase{"ProgramShadow", Shadowed3d, 2, -1, {{2, -1, kGray}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, DisabledTextIsGreyOverShadesInTheirColours) {
  const Ink ink = inkOf(picture(), kText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(90, 91, 92));
  label->setPalette(palette);
  label->setAStyle3D(Resit3d);
  label->setEnabled(false);
  EXPECT_EQ(picture(),
            composed(label->size(), ink, {{1, 1, kWhite}, {-1, -1, kGray}}, qRgb(90, 91, 92)));
}

TEST_F(LabelTest, TransparentLabelLeavesTheBackgroundAlone) {
  host.setPalette(QPalette(QColor(7, 77, 7)));
  host.setAutoFillBackground(true);
  label->setTransparent(true);
  showAndSettle(host);
  const QImage image = onScreen(*label);
  EXPECT_EQ(image.pixel(119, 39), qRgb(7, 77, 7));
  EXPECT_FALSE(inkOf(image, kText).empty());
}

// --- Layout of the caption ----------------------------------------------------------

struct AlignmentCase {
  TAlignment alignment;
  int expectedCentre;  // of the ink's columns, in a 200 pixel wide label
  int tolerance;
};
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << "alignment " << int(c.alignment); }

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(LabelAlignment, InkSitsAtTheChosenSide) {
  label->resize(200, 40);
  label->setAlignment(GetParam().alignment);
  const Ink ink = inkOf(picture(), kText);
  ASSERT_FALSE(ink.empty());
  int left = 200, right = 0;
  for (const auto& [x, y] : ink) left = std::min(left, x), right = std::max(right, x);
  const int width = right - left + 1;
  EXPECT_NEAR((left + right) / 2, GetParam().expectedCentre, GetParam().tolerance + width / 2);
}

INSTANTIATE_TEST_SUITE_P(Sides, LabelAlignment,
                         ::testing::Values(AlignmentCase{taLeftJustify, 0, 3},
                                           AlignmentCase{taRightJustify, 199, 3},
                                           AlignmentCase{taCenter, 100, 2}));

TEST_F(LabelTest, LongCaptionBreaksBetweenWordsAndShowsInFull) {
  QString caption;
  for (int word = 0; word < 30; ++word) caption += QStringLiteral("ab ");
  label->setCaption(caption.trimmed());
  label->setGeometry(20, 20, 100, 300);
  const QFontMetrics metrics(label->font());
  const int textHeight =
      metrics.boundingRect(QRect(0, 0, 100, 10000), Qt::TextWordWrap, label->caption()).height();
  ASSERT_GT(textHeight, 4 * metrics.lineSpacing());
  int lowestInk = 0;
  for (const auto& point : inkOf(picture(), kText)) lowestInk = std::max(lowestInk, point.second);
  EXPECT_GT(lowestInk, textHeight - metrics.lineSpacing());
  EXPECT_LT(lowestInk, textHeight);
}

TEST_F(LabelTest, AmpersandHandling) {
  label->setShowAccelChar(false);
  label->setCaption(QStringLiteral("&"));
  const QImage literal = picture();
  EXPECT_FALSE(inkOf(literal, kText).empty());
  label->setShowAccelChar(true);
  label->setCaption(QStringLiteral("&&"));
  EXPECT_EQ(picture(), literal);
}

TEST_F(LabelTest, AutoSizeFitsThePlainCaption) {
  label->setAutoSize(true);
  label->setCaption(QStringLiteral("Hm Hm"));
  const QFontMetrics metrics(label->font());
  EXPECT_EQ(label->size(), metrics.boundingRect(QRect(0, 0, 1000, 1000), 0, "Hm Hm").size());
  EXPECT_EQ(label->pos(), QPoint(20, 20));
}

// --- Locked left-top shade ----------------------------------------------------------

TEST(LabelShadeLock, LockKeepsWhiteAndUnlockRestoresTheSavedColour) {
  TmyLabel3d label;
  label.setAShadeLeftTop(clRed);
  label.setAShadeLTSet(true);
  EXPECT_EQ(label.aShadeLeftTop(), clWhite);
  label.setAShadeLeftTop(clGreen);
  EXPECT_EQ(label.aShadeLeftTop(), clWhite);
  label.setAShadeLTSet(true);
  EXPECT_EQ(label.aShadeLeftTop(), clWhite);
  label.setAShadeLTSet(false);
  EXPECT_EQ(label.aShadeLeftTop(), clRed);
  label.setAShadeLTSet(false);
  EXPECT_EQ(label.aShadeLeftTop(), clRed);
}

// --- Repaint only on change -----------------------------------------------------------

struct WriteCase {
  const char* name;
  std::function<void(TmyLabel3d&)> write;
  int paints;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class LabelWrite : public LabelTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(LabelWrite, RepaintsOnlyWhenTheValueChanges) {
  showAndSettle(host);
  label->paints = 0;
  GetParam().write(*label);
  QApplication::processEvents();
  EXPECT_EQ(label->paints, GetParam().paints);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, LabelWrite,
    ::testing::Values(
        WriteCase{"SameStyle", [](TmyLabel3d& l) { l.setAStyle3D(Normal3d); }, 0},
        WriteCase{"NewStyle", [](TmyLabel3d& l) { l.setAStyle3D(Raised3d); }, 1},
        WriteCase{"SameRightBottom", [](TmyLabel3d& l) { l.setAShadeRightBottom(clGray); }, 0},
        WriteCase{"NewRightBottom", [](TmyLabel3d& l) { l.setAShadeRightBottom(clRed); }, 1},
        WriteCase{"SameLeftTop", [](TmyLabel3d& l) { l.setAShadeLeftTop(clWhite); }, 0},
        WriteCase{"NewLeftTop", [](TmyLabel3d& l) { l.setAShadeLeftTop(clRed); }, 1},
        WriteCase{"SameHOffset", [](TmyLabel3d& l) { l.setAHShadeOffSet(5); }, 0},
        WriteCase{"NewHOffset", [](TmyLabel3d& l) { l.setAHShadeOffSet(2); }, 1},
        WriteCase{"SameVOffset", [](TmyLabel3d& l) { l.setAVShadeOffSet(-5); }, 0},
        WriteCase{"NewVOffset", [](TmyLabel3d& l) { l.setAVShadeOffSet(-1); }, 1},
        WriteCase{"SameLock", [](TmyLabel3d& l) { l.setAShadeLTSet(false); }, 1},
        WriteCase{"NewLock", [](TmyLabel3d& l) { l.setAShadeLTSet(true); }, 1},
        WriteCase{"SameCaption", [](TmyLabel3d& l) { l.setCaption(QStringLiteral("Hm")); }, 0},
        WriteCase{"NewCaption", [](TmyLabel3d& l) { l.setCaption(QStringLiteral("Hi")); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pointer capture and OnMouseOut ---------------------------------------------------

struct ExitCase {
  const char* name;
  QPoint (*point)(QSize);  // in the label's coordinates
  bool leaves;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class LabelPointer : public LabelTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  void moveTo(QPoint inLabel) {
    QTest::mouseMove(host.windowHandle(), label->mapTo(&host, inLabel));
  }
};

TEST_P(LabelPointer, CaptureHeldInsideAndReleasedOnceOutside) {
  showAndSettle(host);
  // From outside the label first: Qt drops a move to where the pointer
  // already is, and a case before this one may have left it at (10, 10).
  moveTo(QPoint(-10, -10));
  ASSERT_EQ(QWidget::mouseGrabber(), nullptr);
  QSignalSpy mouseOuts(label, &TmyLabel3d::mouseOut);
  moveTo(QPoint(10, 10));
  ASSERT_EQ(QWidget::mouseGrabber(), label);
  moveTo(GetParam().point(label->size()));
  EXPECT_EQ(QWidget::mouseGrabber() == label, !GetParam().leaves);
  EXPECT_EQ(mouseOuts.count(), GetParam().leaves ? 1 : 0);
  moveTo(QPoint(10, 10));
  EXPECT_EQ(QWidget::mouseGrabber(), label);
  EXPECT_EQ(mouseOuts.count(), GetParam().leaves ? 1 : 0);
  label->releaseMouse();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LabelPointer,
    ::testing::Values(
        ExitCase{"RightEdgeIsInside", [](QSize s) { return QPoint(s.width(), 10); }, false},
        ExitCase{"BottomEdgeIsInside", [](QSize s) { return QPoint(10, s.height()); }, false},
        ExitCase{"PastRightEdge", [](QSize s) { return QPoint(s.width() + 1, 10); }, true},
        ExitCase{"PastBottomEdge", [](QSize s) { return QPoint(10, s.height() + 1); }, true},
        ExitCase{"LeftOfLabel", [](QSize) { return QPoint(-1, 10); }, true},
        ExitCase{"AboveLabel", [](QSize) { return QPoint(10, -1); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
