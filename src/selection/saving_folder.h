#pragma once
// The folder the save dialogs open in: the one a file was last saved to
// (result text and PDF files alike), kept between runs; at first the user's
// documents folder, or the home folder when there is none. Never the
// program folder, which the reader does not see.
#include <QString>

namespace biblija {

QString savingFolder();

// Keeps the folder of a file the user chose to save to.
void rememberSavingFolder(const QString& chosenFile);

}  // namespace biblija
