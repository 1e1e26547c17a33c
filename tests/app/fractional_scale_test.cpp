// The search panel's tiled background at a fractional scale: the tiles meet
// without seams, and a part repainted alone continues the pattern.
#include <QImage>

#include "window_fixture.h"

namespace biblija::testing {
namespace {

class FractionalScale : public WindowTest {
 protected:
  void SetUp() override {
    startWindow();
    background = control("GIFImage1");
    ASSERT_EQ(background->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    whole = background->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  QWidget* background = nullptr;
  QImage whole;
};

TEST_F(FractionalScale, TheTilesMeetWithoutSeams) {
  // A seam is a line of tile edge pixels left partly uncovered: what lies
  // beneath would show through it.
  const auto paintedOver = [this](QColor beneath) {
    QImage image(whole.size(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(whole.devicePixelRatio());
    image.fill(beneath);
    background->render(&image);
    return image;
  };
  EXPECT_TRUE(paintedOver(Qt::black) == paintedOver(Qt::white));
}

TEST_F(FractionalScale, APartRepaintedAloneContinuesThePattern) {
  QImage parts(whole.size(), QImage::Format_ARGB32);
  parts.setDevicePixelRatio(whole.devicePixelRatio());
  parts.fill(Qt::transparent);
  // Parts that start inside a tile, at odd logical places.
  const int w = background->width(), h = background->height();
  for (const QRect part : {QRect(0, 0, 301, 77), QRect(301, 0, w - 301, 77), QRect(0, 77, 145, h - 77),
                           QRect(145, 77, w - 145, h - 77)})
    background->render(&parts, part.topLeft(), QRegion(part));
  EXPECT_TRUE(parts == whole);
}

}  // namespace
}  // namespace biblija::testing
