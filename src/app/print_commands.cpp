/*
 * Sends a document to a printer or into a PDF file, both painted by printPages. print lets the
 * user choose the printer and pages first; savePdf gets a path from choosePdf_ and leaves the
 * writing to writePdf. Either way a PrintProgress passes its pageDone function along, so that a
 * press of "Prekini" stops the painting after a page. Failures reach the user through showError_,
 * while a stop stays silent.
 */
#include "app/print_commands.h"

#include <memory>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>

#include "selection/saving_folder.h"

namespace biblija {
namespace {

// Shows how far a long printing is, after a moment, and lets the user stop it.
class PrintProgress {
 public:
  explicit PrintProgress(QWidget* window)
      : dialog_(QStringLiteral("Pripremanje stranica..."), QStringLiteral("Prekini"), 0, 1, window) {
    dialog_.setWindowTitle(QStringLiteral("Stampanje"));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(500);
    dialog_.setValue(0);
  }

  // The function returned holds this object's address, so the PrintProgress must outlive the
  // printing. The dialog's range is a placeholder of 0 to 1 until the first call brings the real
  // total.
  PageDone pageDone() {
    return [this](int done, int total) {
      dialog_.setMaximum(total);
      dialog_.setValue(done);
      return !dialog_.wasCanceled();
    };
  }

 private:
  QProgressDialog dialog_;
};

// A file name made of the title: the characters no file name holds left out.
QString fileNameOf(const QString& title) {
  // "Psalam 1:2" becomes "Psalam 12"; a title of which only blanks remain becomes "Biblija".
  QString name = title;
  name.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QLatin1Char(':'));
  return name.trimmed().isEmpty() ? QStringLiteral("Biblija") : name.trimmed();
}

}  // namespace

QString writePdf(const QString& path, QTextDocument& text, const QString& title, const PageDone& pageDone) {
  const QString cannotCreate = QStringLiteral("PDF fajl %1 nije napravljen").arg(QFileInfo(path).absoluteFilePath());
  // A FIFO or a device is never renamed over, nor opened: a FIFO would block the window.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) return cannotCreate + QStringLiteral(": to nije obican fajl");
  // What is written goes to a temporary file, which takes the place of path only at commit().
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannotCreate + QStringLiteral(": ") + file.errorString();
  bool stopped = false;
  {
    // The writer has a block of its own so that it is gone before the file is committed: it writes
    // into file and must not outlive that step.
    QPdfWriter pdf(&file);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Versokalmin Biblije"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    setPrintMargins(pdf);
    // False for a stop and for a failure alike. The file's error tells them apart below: without
    // one the result is an empty text, so that a user's own stop brings up no message.
    stopped = !printPages(text, title, pdf, pageDone);
  }
  // Stopped by the user, or by a failed write: the temporary file goes with `file`.
  if (stopped)
    return file.error() == QFileDevice::NoError ? QString() : cannotCreate + QStringLiteral(": ") + file.errorString();
  if (!file.commit()) return cannotCreate + QStringLiteral(": ") + file.errorString();
  return {};
}

std::optional<QString> runPdfDialog(QWidget* parent, const QString& offeredFile) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setSizeGripEnabled(true);
  dialog.selectFile(offeredFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

PrintCommands::PrintCommands(QWidget* window, ChooseFile choosePdf, ShowError showError)
    : window_(window), choosePdf_(std::move(choosePdf)), showError_(std::move(showError)) {}

void PrintCommands::print(QTextDocument& text, const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setCreator(QStringLiteral("Versokalmin Biblije"));
  // Set before the pages are counted, since the margins change the area the text is laid out in.
  setPrintMargins(printer);
  QPrintDialog dialog(&printer, window_);
  // The text is laid out once here only to offer the range of pages. printPages lays it out again,
  // as the dialog may change the printer or the paper.
  dialog.setMinMax(1, layOutPages(text, printer));
  if (dialog.exec() != QDialog::Accepted) return;
  PrintProgress progress(window_);
  // A stop also makes printPages return false, so the message needs the printer's error state too.
  if (!printPages(text, title, printer, progress.pageDone()) && printer.printerState() == QPrinter::Error)
    showError_(QStringLiteral("Stampanje nije uspelo: stampac %1 ne prihvata posao").arg(printer.printerName()));
}

void PrintCommands::savePdf(QTextDocument& text, const QString& title) {
  const QString offered = QDir(savingFolder()).filePath(fileNameOf(title) + QStringLiteral(".pdf"));
  const std::optional<QString> chosen = choosePdf_(offered);
  if (!chosen) return;
  // Remembered before the writing, so the folder is kept even if the writing fails or is stopped.
  rememberSavingFolder(*chosen);
  PrintProgress progress(window_);
  const QString failure = writePdf(*chosen, text, title, progress.pageDone());
  if (!failure.isEmpty()) showError_(failure);
}

}  // namespace biblija
