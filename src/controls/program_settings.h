#pragma once
// Where the program keeps what it remembers between runs: the user's settings
// of "Versokalmin" / "Versokalmin Biblije" (on Linux,
// ~/.config/Versokalmin/Versokalmin Biblije.conf).
#include <QSettings>

namespace biblija {

inline QSettings programSettings() {
  return QSettings(QStringLiteral("Versokalmin"), QStringLiteral("Versokalmin Biblije"));
}

}  // namespace biblija
