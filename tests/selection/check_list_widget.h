#pragma once
// Driving the book check list the way a user does: through its window, so
// that clicks pass the platform's path (double-clicks, context menus).
#include <QPoint>
#include <QTest>

#include "selection/check_list_box.h"

namespace biblija::testing {

// A point on a row's name, and one inside its check-box cell, in the
// list's viewport.
inline QPoint namePoint(const CheckListBox& list, int row) {
  const QRect rect = list.visualItemRect(list.item(row));
  return {rect.left() + list.checkCellWidth() + 30, rect.center().y()};
}

inline QPoint checkCellPoint(const CheckListBox& list, int row) {
  const QRect rect = list.visualItemRect(list.item(row));
  return {rect.left() + list.checkCellWidth() / 2, rect.center().y()};
}

inline QPoint inWindow(const CheckListBox& list, QPoint viewportPoint) {
  return list.viewport()->mapTo(list.window(), viewportPoint);
}

inline void click(CheckListBox& list, QPoint viewportPoint, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(list.window()->windowHandle(), button, {}, inWindow(list, viewportPoint));
}

}  // namespace biblija::testing
