#include "app/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace biblija {
namespace {

MessageBoxInterceptor& interceptor() {
  static MessageBoxInterceptor installed;
  return installed;
}

// The application's title: the executable's file name without its extension.
QString applicationTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString withFullStop(const QString& text) {
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) return text + QLatin1Char('.');
  return text;
}

}  // namespace

void showMessageBox(QWidget* parent, const MessageBoxRequest& request) {
  if (interceptor()) {
    interceptor()(request);
    return;
  }
  const QMessageBox::Icon icon =
      request.kind == MessageBoxRequest::Kind::Error ? QMessageBox::Critical : QMessageBox::Question;
  QMessageBox box(icon, request.caption, request.text, QMessageBox::Ok, parent);
  box.exec();
}

void showErrorMessage(QWidget* parent, const QString& text) {
  showMessageBox(parent, {MessageBoxRequest::Kind::Error, applicationTitle(), withFullStop(text)});
}

void interceptMessageBoxes(MessageBoxInterceptor installed) { interceptor() = std::move(installed); }

}  // namespace biblija
