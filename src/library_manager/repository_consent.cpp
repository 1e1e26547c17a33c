#include "library_manager/repository_consent.h"

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("sword/repositoryConsent");

}  // namespace

bool savedRepositoryConsent() { return savedProgramSetting(kKey, false).toBool(); }

void saveRepositoryConsent() { saveProgramSetting(kKey, true); }

}  // namespace biblija
