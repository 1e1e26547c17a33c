#pragma once
// A closed menu gives the keyboard back to the control that had it.
//
// Without a window manager nobody makes the window active again once a menu
// (a window of its own) has closed: no control has the keyboard until a
// click. And Escape in a menu of the menu bar leaves the bar in its keyboard
// mode, holding the focus: letters then open menus by their access keys and
// Tab does nothing. Both read as a lost keyboard.
class QMainWindow;

namespace biblija {

// Watches the window's menus: those of its menu bar and its context menus.
void giveKeyboardBackAfterMenus(QMainWindow& window);

}  // namespace biblija
