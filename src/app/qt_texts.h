#pragma once
// Qt's own texts that the window can show (the fields' context menus, the save
// dialog and its question, message box buttons) in Serbian like the rest of the
// window: Debian ships no Serbian translation of Qt, so the program carries one.
class QCoreApplication;

namespace biblija {

// Installs the translation compiled into the program; false if it is missing.
bool installSerbianQtTexts(QCoreApplication& application);

}  // namespace biblija
