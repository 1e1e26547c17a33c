#include "app/loose_search_setting.h"

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("search/loose");

}  // namespace

bool savedLooseSearch() { return savedProgramSetting(kKey, false).toBool(); }

void saveLooseSearch(bool loose) { saveProgramSetting(kKey, loose); }

}  // namespace biblija
