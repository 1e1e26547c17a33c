// The window at a fractional scale: the search panel's tiled background
// meets without seams and a part repainted alone continues the pattern; the
// reader's location bar holds its drop-downs whole.
#include <QComboBox>
#include <QImage>

#include "reader/web_browser.h"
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

TEST_F(FractionalScale, TheLocationBarHoldsItsDropDownsWholeAboveThePage) {
  pressKey(Qt::Key_F2);
  auto& browser = *control<WebBrowser>("WebBrowser1");
  browser.Navigate(QString::fromStdString((folder.path() / "Biblija/40_MAT/40MAT028.htm").string()));
  const QWidget& bar = *control("LocationBar1");
  ASSERT_EQ(control<QComboBox>("BookBox1")->currentText(), "Свето Јеванђеље по Матеју");
  EXPECT_EQ(bar.geometry(), QRect(0, 0, bar.parentWidget()->width(), bar.height()));
  EXPECT_EQ(browser.geometry(), QRect(0, bar.height(), bar.width(), bar.parentWidget()->height() - bar.height()));
  for (const QComboBox* box : bar.findChildren<QComboBox*>()) {
    if (box->isHidden()) continue;  // the Bibles' drop-down: this folder has no shelf
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(bar.rect().contains(box->geometry()));
    EXPECT_GE(box->width(), box->sizeHint().width());
    EXPECT_GE(box->height(), box->sizeHint().height());
  }
}

}  // namespace
}  // namespace biblija::testing
