#include "app/reader_panel.h"

#include "reader/web_browser.h"

namespace biblija {

ReaderPanel::ReaderPanel(QWidget* parent) : BevelPanel(false, parent) {
  setObjectName(QStringLiteral("Panel2"));
  WebBrowser1 = new WebBrowser(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
}

void ReaderPanel::layOut() { WebBrowser1->setGeometry(rect()); }

}  // namespace biblija
