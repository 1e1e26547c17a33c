#pragma once
// SaveDialog1: the file-save dialog of the result export. One filter "Tekst"
// for *.txt, the extension "txt" added to a name typed without one, a
// question before an existing file is replaced, resizable.
#include <memory>
#include <optional>

#include <QFileDialog>
#include <QString>

namespace biblija {

// The name the dialog offers before the user chose any file.
inline const QString kInitialResultFileName = QStringLiteral("Pretraga - ");

// The dialog, set up and offering offeredFile, not yet shown.
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& offeredFile);

// Shows the dialog and waits for the user: the full path chosen, or nullopt
// when the user cancelled.
std::optional<QString> runSaveDialog(QWidget* parent, const QString& offeredFile);

}  // namespace biblija
