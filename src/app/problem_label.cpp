/*
 * Makes a dialog's hidden problem line and later either accepts the dialog or fills in and shows
 * that line.
 */
#include "app/problem_label.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace biblija {

QLabel* addProblemLabel(QVBoxLayout& layout, const char* objectName) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(objectName));
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: #b00000"));
  // Hidden explicitly, so that it stays out of sight when the dialog itself is shown.
  label->hide();
  layout.addWidget(label);
  return label;
}

void acceptOrSay(QDialog& dialog, QLabel& label, const QString& problem) {
  if (problem.isEmpty()) {
    dialog.accept();
    return;
  }
  label.setText(problem);
  label.show();
}

}  // namespace biblija
