#pragma once
// Building menus: commands with function-key shortcuts that work in every
// mode whatever has the focus, and access keys the menus assign themselves.
#include <QKeySequence>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace biblija {

// Appends a command. A key, when given, is an application-wide shortcut.
QAction* addMenuCommand(QMenu& menu, const char* name, const QString& caption,
                        QKeySequence key = {});

// Appends one of a group of choices, checkable, its caption shown as given
// (an "&" in a Bible's name is no access key).
QAction* addMenuChoice(QMenu& menu, QActionGroup& group, const QString& caption, bool checked);

// Gives each item of the menu bar, and of each of its menus, an access key:
// the first letter of its caption not yet taken by an item before it in the
// same menu. Captions keep their text otherwise.
void assignAccessKeys(QMenuBar& bar);
void assignAccessKeys(QMenu& menu);

}  // namespace biblija
