#pragma once
// The reader panel Panel2: the location bar along its top and the embedded
// web browser below it.
#include "app/bevel_panel.h"

namespace biblija {

class LocationBar;
class WebBrowser;

class ReaderPanel : public BevelPanel {
  Q_OBJECT

 public:
  explicit ReaderPanel(QWidget* parent = nullptr);

  LocationBar* LocationBar1;
  WebBrowser* WebBrowser1;

  // The bar takes the height it needs, the browser the rest; called for the
  // hidden panel too.
  void layOut();
};

}  // namespace biblija
