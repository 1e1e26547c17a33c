#pragma once
// A still picture tiled from the top-left corner over the whole control,
// neither stretched nor centred: the search panel's background (GIFImage1).
#include <QPixmap>
#include <QWidget>

namespace biblija {

class TiledPicture : public QWidget {
  Q_OBJECT

 public:
  TiledPicture(const QString& resource, QSize tileSize, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString resource_;
  QSize tileSize_;
  QPixmap tile_;  // drawn for the screen's pixel ratio, again when that changes
};

}  // namespace biblija
