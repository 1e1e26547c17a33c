// The book check list's rows, checked pixel by pixel on a rendered image.
#include <algorithm>
#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QImage>
#include <QStyle>
#include <QTest>

#include "library/catalogue.h"
#include "selection/check_list_box.h"

namespace biblija {
namespace {

constexpr int kRow = CheckListBox::kRowHeight;
constexpr QRgb kBackground = qRgb(0xFA, 0xF9, 0xF9);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

class CheckListPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(220, 280);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const int platformBox = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
    side = std::min(platformBox, kRow - 1);
    cell = platformBox + 2;
  }

  QRgb role(QPalette::ColorRole r) const { return list.palette().color(r).rgb(); }
  // Top left corner of a row's check box.
  QPoint box(int row) const { return {(cell - side) / 2, row * kRow + (kRow - side) / 2}; }

  CheckListBox list;
  int side = 0;
  int cell = 0;
};

TEST_F(CheckListPainting, FontRowsAndBackground) {
  EXPECT_EQ(list.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(list.font().pixelSize(), 12);
  EXPECT_EQ(list.visualItemRect(list.item(1)), QRect(0, kRow, list.viewport()->width(), kRow));
  EXPECT_EQ(list.frameWidth(), 0);
  EXPECT_EQ(list.checkCellWidth(), cell);

  list.resize(220, kBookCount * kRow + 30);
  const QImage image = list.grab().toImage();
  EXPECT_EQ(image.pixel(0, 5), kBackground);                   // left of the box
  EXPECT_EQ(image.pixel(100, kBookCount * kRow + 10), kBackground);  // below the last row
}

TEST_F(CheckListPainting, RaisedCheckBoxCentredInItsCell) {
  list.setChecked(1, true);
  const QImage image = list.grab().toImage();
  for (int row : {0, 1}) {
    const QPoint b = box(row);
    const int middle = b.y() + side / 2;
    EXPECT_EQ(image.pixel(b.x(), middle), role(QPalette::Light)) << row;
    EXPECT_EQ(image.pixel(b.x() + 1, middle), role(QPalette::Midlight)) << row;
    EXPECT_EQ(image.pixel(b.x() + side - 1, middle), role(QPalette::Shadow)) << row;
    EXPECT_EQ(image.pixel(b.x() + side - 2, middle), role(QPalette::Dark)) << row;
    EXPECT_EQ(image.pixel(b.x() + 2, b.y() + 2), kWhite) << row;
    // Cell space on both sides of the box.
    EXPECT_EQ(image.pixel(b.x() - 1, middle), kBackground) << row;
    EXPECT_EQ(image.pixel(b.x() + side, middle), kBackground) << row;
  }
  // The tick's lowest point: ink on the checked row, the white face on the other.
  const int faceSide = side - 4;
  const QPoint tickLow(2 + (faceSide - 7) / 2 + 2, 2 + (faceSide - 7) / 2 + 4 + 1);
  EXPECT_EQ(image.pixel(box(1) + tickLow), role(QPalette::Text));
  EXPECT_EQ(image.pixel(box(0) + tickLow), kWhite);
}

TEST_F(CheckListPainting, NameBeginsTwoPixelsRightOfTheCell) {
  const QImage image = list.grab().toImage();
  int firstInk = -1;
  for (int x = cell; x < 200 && firstInk < 0; ++x)
    for (int y = 0; y < kRow; ++y)
      if (image.pixel(x, y) != kBackground) {
        firstInk = x;
        break;
      }
  EXPECT_GE(firstInk, cell + 2);
  EXPECT_LE(firstInk, cell + 4);
}

// Names in red, so that their ink tells from the grey counts' ink.
TEST_F(CheckListPainting, HitCountsStayClearOfTheNamesAtEveryWidth) {
  QPalette red = list.palette();
  red.setColor(QPalette::Text, Qt::red);
  list.setPalette(red);
  std::array<int, kBookCount> hits{};
  hits.fill(12345);
  list.setHitCounts(hits);
  for (const int width : {110, 150, 190, 240, 400}) {
    list.resize(width, kBookCount * kRow);
    const QImage image = list.grab().toImage();
    for (int row = 0; row < kBookCount; ++row) {
      int lastName = -1, firstCount = image.width();
      for (int x = cell; x < image.width(); ++x)
        for (int y = row * kRow; y < (row + 1) * kRow; ++y) {
          const QColor ink(image.pixel(x, y));
          if (ink.red() - ink.green() > 40) lastName = std::max(lastName, x);
          if (std::abs(ink.red() - ink.green()) <= 2 && ink.red() < 0xE0) firstCount = std::min(firstCount, x);
        }
      ASSERT_GE(lastName, cell) << "width " << width << ", row " << row;
      ASSERT_LT(firstCount, image.width()) << "width " << width << ", row " << row;
      EXPECT_LT(lastName + 3, firstCount) << "width " << width << ", row " << row;
    }
  }
}

TEST_F(CheckListPainting, SelectedRowInHighlightColoursWithAFocusFrame) {
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  list.setFocus(Qt::MouseFocusReason);
  list.makeRowCurrent(2);
  const QImage image = list.grab().toImage();
  const int top = 2 * kRow;
  const int right = list.viewport()->width() - 1;

  EXPECT_EQ(image.pixel(right - 2, top + 5), role(QPalette::Highlight));
  EXPECT_EQ(image.pixel(0, top + 5), kBackground);  // the check cell is not highlighted
  // Dotted frame along the name area's edges: every other pixel.
  EXPECT_EQ(image.pixel(cell, top), role(QPalette::HighlightedText));
  EXPECT_EQ(image.pixel(cell + 1, top), role(QPalette::Highlight));
  EXPECT_EQ(image.pixel(cell + 2, top), role(QPalette::HighlightedText));
  EXPECT_EQ(image.pixel(cell, top + 2), role(QPalette::HighlightedText));
  EXPECT_EQ(image.pixel(cell, top + 1), role(QPalette::Highlight));
  // The row below is a plain row again.
  EXPECT_EQ(image.pixel(right - 2, top + kRow + 5), kBackground);
}

}  // namespace
}  // namespace biblija
