#include "selection/result_file_saver.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "selection/result_lines.h"
#include "selection/save_dialog.h"
#include "selection/saving_folder.h"

namespace biblija {

ResultFileSaver::ResultFileSaver(ChooseFile chooseFile, ShowError showError)
    : chooseFile_(std::move(chooseFile)), showError_(std::move(showError)) {}

QString ResultFileSaver::offeredFile() const {
  return chosenFile_.isEmpty() ? QDir(savingFolder()).filePath(kInitialResultFileName) : chosenFile_;
}

void ResultFileSaver::save(const QList<QByteArray>& lines) {
  const std::optional<QString> chosen = chooseFile_(offeredFile());
  if (!chosen) return;
  chosenFile_ = *chosen;
  rememberSavingFolder(*chosen);
  write(*chosen, lines);
}

void ResultFileSaver::write(const QString& path, const QList<QByteArray>& lines) const {
  const QString cannotCreate =
      QStringLiteral("Cannot create file %1").arg(QFileInfo(path).absoluteFilePath());
  const QString writeError = QStringLiteral("Stream write error");

  // A FIFO or a device is never renamed over (nor opened: a FIFO would
  // block the window); QSaveFile keeps a regular file's permissions and
  // writes through a symbolic link to its target.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) {
    showError_(cannotCreate);
    return;
  }
  QSaveFile file(path);
  // Unbuffered, so that a short write shows here: a buffered one could end
  // short at commit and still put the cut file in place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    showError_(cannotCreate);
    return;
  }
  const QByteArray bytes = resultFileBytes(lines);
  if (file.write(bytes) != bytes.size()) {
    showError_(writeError);
    return;  // the unfinished copy is dropped with `file`
  }
  if (!file.commit()) showError_(file.error() == QFileDevice::WriteError ? writeError : cannotCreate);
}

}  // namespace biblija
