#include "app/reader_panel.h"

#include <algorithm>

#include "app/location_bar.h"
#include "reader/web_browser.h"

namespace biblija {

ReaderPanel::ReaderPanel(QWidget* parent) : BevelPanel(false, parent) {
  setObjectName(QStringLiteral("Panel2"));
  LocationBar1 = new LocationBar(this);
  WebBrowser1 = new WebBrowser(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
}

void ReaderPanel::layOut() {
  const int barHeight = std::min(LocationBar1->sizeHint().height(), height());
  LocationBar1->setGeometry(0, 0, width(), barHeight);
  WebBrowser1->setGeometry(0, barHeight, width(), height() - barHeight);
}

}  // namespace biblija
