#pragma once
// Printing a document through Qt's print dialog, and saving it as a PDF file
// the user chooses, with a progress dialog for long documents that can stop
// them. The file dialog and the error box are functions the owner passes in.
#include <functional>
#include <optional>

#include <QString>

#include "app/print_pages.h"

class QTextDocument;
class QWidget;

namespace biblija {

// Writes text as a PDF file with the title in its properties and at the head
// of each page. The file is replaced only once it is written whole: a failure
// or a stop leaves an existing file as it was. An empty text when the file
// was written, otherwise the reason it was not.
QString writePdf(const QString& path, QTextDocument& text, const QString& title, const PageDone& pageDone = {});

// The save dialog for a PDF file ("PDF (*.pdf)", ".pdf" added to a name typed
// without it, a question before a file is replaced): the path chosen, or
// nullopt when the user cancelled.
std::optional<QString> runPdfDialog(QWidget* parent, const QString& offeredFile);

class PrintCommands {
 public:
  using ChooseFile = std::function<std::optional<QString>(const QString& offeredFile)>;
  using ShowError = std::function<void(const QString& message)>;

  PrintCommands(QWidget* window, ChooseFile choosePdf, ShowError showError);

  // Qt's print dialog, then the pages to the printer chosen.
  void print(QTextDocument& text, const QString& title);
  // Asks for a file, offering the title as its name in savingFolder(), and
  // writes the PDF there.
  void savePdf(QTextDocument& text, const QString& title);

 private:
  QWidget* window_;
  ChooseFile choosePdf_;
  ShowError showError_;
};

}  // namespace biblija
