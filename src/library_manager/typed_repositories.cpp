#include "library_manager/typed_repositories.h"

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("sword/typedRepositories");

}  // namespace

QStringList typedRepositories() {
  QStringList kept = savedProgramSetting(kKey, QStringList()).toStringList();
  kept.removeAll(QString());
  return kept.mid(0, kTypedRepositoriesKept);
}

void rememberTypedRepository(const QString& repository) {
  QStringList kept = typedRepositories();
  kept.removeAll(repository);
  kept.prepend(repository);
  saveProgramSetting(kKey, kept.mid(0, kTypedRepositoriesKept));
}

}  // namespace biblija
