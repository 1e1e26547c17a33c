/*
 * Reads PDF files back by running pdftotext and pdfinfo and taking their standard output, and
 * answers a file dialog from a timer.
 */
#include "pdf_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace biblija::testing {

bool havePdfText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString pdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString pdfTitle(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  pdfinfo.waitForFinished();
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
    if (line.startsWith(QLatin1String("Title:"))) return line.mid(6).trimmed();
  return {};
}

void answerFileDialog(const QString& path) {
  // Must be queued before the dialog opens, for the dialog's own event loop runs the timer. The
  // path is copied because the caller may be gone by then.
  QTimer::singleShot(0, [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

}  // namespace biblija::testing
