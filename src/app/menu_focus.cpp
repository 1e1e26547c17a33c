#include "app/menu_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace biblija {
namespace {

class MenuWatch : public QObject {
 public:
  explicit MenuWatch(QMainWindow& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* menu, QEvent* event) override {
    // The window's own focus child is the control that had the keyboard:
    // a menu is a window of its own.
    if (event->type() == QEvent::Show)
      if (QWidget* focus = window_.focusWidget(); focus && focus != window_.menuBar()) focusBefore_ = focus;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      escaped_ = true;
    // Once the menu has gone, unless another took its place (moving along
    // the menu bar, or into a submenu and back).
    if (event->type() == QEvent::Hide) QTimer::singleShot(0, this, &MenuWatch::menuClosed);
    return QObject::eventFilter(menu, event);
  }

 private:
  void menuClosed() {
    if (QApplication::activePopupWidget()) return;
    // The bar's own Escape leaves its keyboard mode.
    QMenuBar* bar = window_.menuBar();
    if (std::exchange(escaped_, false) && bar->hasFocus()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(bar, &escape);
    }
    // Once the platform has said which window has the keyboard now: its news
    // of the menu's window gone come after the timers of the event loop's pass.
    QTimer::singleShot(0, this, &MenuWatch::giveKeyboardBack);
  }

  void giveKeyboardBack() {
    // A dialog that a command opened keeps the keyboard.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || !window_.isVisible()) return;
    // The menu's own window may be left active, hidden, or none at all.
    if (const QWidget* active = QApplication::activeWindow(); !active || !active->isVisible()) window_.activateWindow();
    // A command may have put the focus elsewhere; otherwise it goes back.
    const QWidget* focus = QApplication::focusWidget();
    if ((!focus || focus == window_.menuBar()) && focusBefore_ && focusBefore_->isVisible() &&
        focusBefore_->isEnabled())
      focusBefore_->setFocus(Qt::PopupFocusReason);
  }

  QMainWindow& window_;
  QPointer<QWidget> focusBefore_;
  bool escaped_ = false;
};

}  // namespace

void giveKeyboardBackAfterMenus(QMainWindow& window) {
  auto* watch = new MenuWatch(window);
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->installEventFilter(watch);
}

}  // namespace biblija
