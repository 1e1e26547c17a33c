#pragma once
// Fonts and colours that the window's controls share.
#include <QColor>
#include <QFont>

class QWidget;

namespace biblija {

// Every visible text is in Arial; Liberation Sans stands in for it with the
// same metrics where Arial itself is not installed.
QFont arialFont(int pixelHeight);
// The window's own font; only hidden working stores would use it.
QFont timesFont(int pixelHeight);

inline const QColor kFieldBackground(0xFA, 0xF9, 0xF9);  // lists, fields, progress bar
inline const QColor kPlayerPanelColor(0x67, 0x67, 0x67);  // Panel4
inline const QColor kHelpPanelColor(0x68, 0x68, 0x68);    // Panel5
inline const QColor kHelpTextBackground(0x66, 0x66, 0x66);  // Memo2

// Gives a control the background colour of the edit and list controls.
void setBaseColor(QWidget& widget, const QColor& color);

}  // namespace biblija
