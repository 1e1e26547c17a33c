#include "app/loose_search_setting.h"

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("search/loose");

}  // namespace

bool savedLooseSearch() { return programSettings().value(kKey, false).toBool(); }

void saveLooseSearch(bool loose) { programSettings().setValue(kKey, loose); }

}  // namespace biblija
