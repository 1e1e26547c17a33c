#pragma once
// Where the program keeps what it remembers between runs: the file
// Versokalmin/Versokalmin Biblije.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). QSettings reads that file with a
// blocking read: a FIFO there would stop the program before its window
// shows, and a device could be read for ever. Such a file is never opened;
// the program goes on with its defaults and keeps nothing.
#include <filesystem>

#include <QString>
#include <QVariant>

namespace biblija {

QString programSettingsFile();
// The folder of that file, where what the program makes from a library is
// kept too.
std::filesystem::path programSettingsFolder();

// Empty when the settings file can be used (a regular file, or none yet);
// otherwise a message saying why not, in Serbian Latin.
QString programSettingsProblem();

// The saved value of key, or fallback when there is none or the file cannot
// be used.
QVariant savedProgramSetting(const QString& key, const QVariant& fallback);

// Keeps value for key; does nothing when the file cannot be used.
void saveProgramSetting(const QString& key, const QVariant& value);

}  // namespace biblija
