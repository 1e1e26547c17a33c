#include "app/loose_search_setting.h"

#include <QSettings>

namespace biblija {
namespace {

QSettings settings() { return QSettings(QStringLiteral("Versokalmin"), QStringLiteral("Versokalmin Biblije")); }
const QString kKey = QStringLiteral("search/loose");

}  // namespace

bool savedLooseSearch() { return settings().value(kKey, false).toBool(); }

void saveLooseSearch(bool loose) { settings().setValue(kKey, loose); }

}  // namespace biblija
