#pragma once
// A panel without caption or outer bevel, optionally framed by a lowered
// inner bevel two pixels wide, in the window colour or a colour of its own.
#include <QWidget>

namespace biblija {

class BevelPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBevelWidth = 2;

  explicit BevelPanel(bool loweredBevel, QWidget* parent = nullptr);
  void setColor(const QColor& color);

  // The client area inside the bevel.
  QRect innerRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool loweredBevel_;
};

}  // namespace biblija
