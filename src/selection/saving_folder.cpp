/*
 * Keeps one folder in the program settings, stored when the user picks a file and checked on disk
 * at each request.
 */
#include "selection/saving_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "controls/program_settings.h"

namespace biblija {
namespace {

const QString kKey = QStringLiteral("files/savingFolder");

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString savingFolder() {
  const QString saved = savedProgramSetting(kKey, QString()).toString();
  // A stored folder that has since gone fails this test, as does the empty default.
  if (isFolder(saved)) return saved;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return isFolder(documents) ? documents : QDir::homePath();
}

void rememberSavingFolder(const QString& chosenFile) {
  saveProgramSetting(kKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace biblija
