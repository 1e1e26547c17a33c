#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace biblija {

bool installSerbianQtTexts(QCoreApplication& application) {
  auto* texts = new QTranslator(&application);
  if (!texts->load(QStringLiteral(":/translations/qt_sr.qm"))) {
    delete texts;
    return false;
  }
  return QCoreApplication::installTranslator(texts);
}

}  // namespace biblija
