#pragma once
// Helpers that show a control in a window of its own and read back its pixels.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "controls/TColor.h"

// The RGB value a plain TColor is drawn in.
inline QRgb rgbOf(TColor color) { return resolveColor(color, QPalette()).rgb(); }

// Shows the window holding `control` and lets every pending paint happen.
inline void showAndSettle(QWidget& host) {
  host.show();
  [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&host);
  QApplication::processEvents();
}

// What the window's surface holds of `control` right now, read without running the
// event loop, so it shows exactly what the last synchronous paint left there.
inline QImage onScreen(const QWidget& control) {
  QWidget* window = control.window();
  const QPoint at = control.mapTo(window, QPoint(0, 0));
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), control.width(), control.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}
