#pragma once
// The line of a dialog that says why its last action failed (a note not
// saved, a copy not restored): red, under its fields, hidden until needed;
// the dialog stays open with what the reader gave it.
class QDialog;
class QLabel;
class QString;
class QVBoxLayout;

namespace biblija {

// Adds the label, hidden, to the dialog's layout.
QLabel* addProblemLabel(QVBoxLayout& layout, const char* objectName);

// Closes the dialog as accepted when there is no problem, else says it.
void acceptOrSay(QDialog& dialog, QLabel& label, const QString& problem);

}  // namespace biblija
