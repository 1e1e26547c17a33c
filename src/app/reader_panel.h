#pragma once
// The reader panel Panel2: the embedded web browser over the whole panel.
#include "app/bevel_panel.h"

namespace biblija {

class WebBrowser;

class ReaderPanel : public BevelPanel {
  Q_OBJECT

 public:
  explicit ReaderPanel(QWidget* parent = nullptr);

  WebBrowser* WebBrowser1;

  // The browser takes the whole panel; called for the hidden panel too.
  void layOut();
};

}  // namespace biblija
