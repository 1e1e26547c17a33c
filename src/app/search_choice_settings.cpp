#include "app/search_choice_settings.h"

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kLooseKey = QStringLiteral("search/loose");
const QString kFormsKey = QStringLiteral("search/forms");

}  // namespace

bool savedLooseSearch() { return savedProgramSetting(kLooseKey, false).toBool(); }

void saveLooseSearch(bool loose) { saveProgramSetting(kLooseKey, loose); }

bool savedFormsSearch() { return savedProgramSetting(kFormsKey, false).toBool(); }

void saveFormsSearch(bool forms) { saveProgramSetting(kFormsKey, forms); }

}  // namespace biblija
