// Preloaded into the program by the exit status test: writes the text of each
// message box and of its OK button to the standard error and presses the button
// as soon as the box shows, so that the program runs to its end without a user.
#include <cstdio>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

class PressOk : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      std::fprintf(stderr, "message box: %s [%s]\n", qPrintable(box->text()),
                   qPrintable(box->button(QMessageBox::Ok)->text()));
      // Once the box runs its own event loop.
      QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    }
    return false;
  }
};

void installPressOk() { QCoreApplication::instance()->installEventFilter(new PressOk); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installPressOk)
