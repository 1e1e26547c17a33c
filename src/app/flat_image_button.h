#pragma once
// A flat button that shows only a picture: no frame until the pointer is over
// it, then a thin raised frame (sunken while pressed) and the hot picture.
// Disabled, it shows the picture greyed and ignores the pointer. Used for the
// tool bar's buttons and the search panel's two picture buttons.
#include <QAbstractButton>
#include <QIcon>

namespace biblija {

class FlatImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit FlatImageButton(QWidget* parent = nullptr);

  // Pictures drawn at imageSize, centred and clipped to the button: normal
  // (also greyed for the disabled state) and under the pointer.
  void setImages(const QString& normalResource, const QString& hotResource, QSize imageSize);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QIcon images_;
  QSize imageSize_;
};

}  // namespace biblija
