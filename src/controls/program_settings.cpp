/*
 * Works out where the settings live and reads or writes one value at a time, through a QSettings
 * object that lasts for that call alone. Reading and saving both ask programSettingsProblem first,
 * and it looks at the path afresh on each call.
 */
#include "controls/program_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace biblija {

QString programSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Versokalmin/Versokalmin Biblije.conf");
}

std::filesystem::path programSettingsFolder() {
  return QFile::encodeName(QFileInfo(programSettingsFile()).absolutePath()).toStdString();
}

QString programSettingsProblem() {
  const QString file = programSettingsFile();
  struct stat info;  // follows a link, as QSettings would
  // A failed stat is no problem here: before the first save there is no file, and QSettings then
  // returns the fallback.
  if (::stat(QFile::encodeName(file).constData(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  return QStringLiteral("\"%1\" nije obican fajl, pa program ne cita i ne cuva svoja podesavanja.").arg(file);
}

QVariant savedProgramSetting(const QString& key, const QVariant& fallback) {
  if (!programSettingsProblem().isEmpty()) return fallback;
  return QSettings(programSettingsFile(), QSettings::NativeFormat).value(key, fallback);
}

void saveProgramSetting(const QString& key, const QVariant& value) {
  if (!programSettingsProblem().isEmpty()) return;
  QSettings(programSettingsFile(), QSettings::NativeFormat).setValue(key, value);
}

}  // namespace biblija
