#pragma once
// Every message box of the program goes through showMessageBox, so that a
// test can take the request instead of a modal dialog.
#include <functional>

#include <QString>

class QWidget;

namespace biblija {

struct MessageBoxRequest {
  enum class Kind { Error, Confirmation };
  Kind kind;
  QString caption;
  QString text;
};

// Shows the box modally and returns when it is closed; with an interceptor
// installed, hands the request to it instead.
void showMessageBox(QWidget* parent, const MessageBoxRequest& request);

// An error of a command: error icon, OK, the executable's name as caption, a
// full stop added unless the text ends in a character that sorts before it.
void showErrorMessage(QWidget* parent, const QString& text);

using MessageBoxInterceptor = std::function<void(const MessageBoxRequest&)>;
// Installs (or, with an empty function, removes) the interceptor.
void interceptMessageBoxes(MessageBoxInterceptor interceptor);

}  // namespace biblija
