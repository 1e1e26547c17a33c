#include "selection/save_dialog.h"

namespace biblija {

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& offeredFile) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(QStringLiteral("Tekst (*.txt)"));
  dialog->setDefaultSuffix(QStringLiteral("txt"));
  dialog->setSizeGripEnabled(true);
  dialog->selectFile(offeredFile);
  return dialog;
}

std::optional<QString> runSaveDialog(QWidget* parent, const QString& offeredFile) {
  const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(parent, offeredFile);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

}  // namespace biblija
