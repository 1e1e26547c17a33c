/*
 * Gives window tests a scratch program folder, recorded message boxes and simulated input. Two
 * guard classes take over process-wide state, the working directory and the message box handler,
 * and give it back when destroyed. The WindowTest constructor writes the movies, and startWindow
 * then enters the folder, builds the form and waits for focus. A restart must drop the form and
 * then the old directory guard before it calls startWindow again.
 */
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "app/program_folder.h"
#include "moviegen/gif_writer.h"
#include "selection/result_model.h"

namespace biblija::testing {

WorkingDirectory::WorkingDirectory(const std::filesystem::path& folder) : previous_(QDir::currentPath()) {
  QDir::setCurrent(QString::fromStdString(folder.string()));
}

WorkingDirectory::~WorkingDirectory() { QDir::setCurrent(previous_); }

MessageBoxLog::MessageBoxLog() {
  // The handler keeps a pointer to this object, so it has to be removed before the object goes, as
  // the destructor does.
  interceptMessageBoxes([this](const MessageBoxRequest& request) { shown.push_back(request); });
}

MessageBoxLog::~MessageBoxLog() { interceptMessageBoxes({}); }

// The step must be positive; with 0 the loop would never end.
QStringList linesWithMatches(const QAbstractItemModel& list, int step) {
  QStringList lines;
  for (int row = 0; row < list.rowCount(); row += step) {
    const QModelIndex index = list.index(row, 0);
    QString line = index.data(Qt::DisplayRole).toString();
    const QList<int> parts = index.data(MatchedPartsRole).value<QList<int>>();
    // The parts are pairs of start and end, the end exclusive. Going from the last pair to the
    // first, and closing before opening, keeps the positions still to be used valid: "abcdef" with
    // {1, 3} becomes "abc]def", then "a[bc]def". An empty list starts at -2 and skips the loop.
    for (qsizetype i = parts.size() - 2; i >= 0; i -= 2) line.insert(parts[i + 1], ']').insert(parts[i], '[');
    lines << line;
  }
  return lines;
}

void writeMovie(const std::filesystem::path& path) {
  moviegen::Animation animation;
  for (int hue = 0; hue < 360; hue += 18) {  // 20 frames of 100 ms
    QImage frame(16, 16, QImage::Format_RGB32);
    frame.fill(QColor::fromHsv(hue, 255, 255));
    animation.frames.append(frame);
  }
  // The writer returns an error text, which is empty on success.
  ASSERT_TRUE(moviegen::writeAnimatedGif(QString::fromStdString(path.string()), animation).isEmpty());
}

WindowTest::WindowTest() {
  writeMovie(folder.path() / kInfoMovie);
  writeMovie(folder.path() / kIdleMovie);
}

void WindowTest::startWindow() {
  workingDirectory = std::make_unique<WorkingDirectory>(folder.path());
  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->started());
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::expectOneSettingKeptBetweenRuns(const char* checkBox, const char* menuItem, bool (*saved)()) {
  QCheckBox& box = *control<QCheckBox>(checkBox);
  QAction& item = *control<QAction>(menuItem);
  EXPECT_FALSE(box.isChecked());
  EXPECT_FALSE(item.isChecked());
  EXPECT_TRUE(item.isCheckable());
  for (QWidget* other : box.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (other != &box && other->objectName() != "GIFImage1" && other->isVisible()) {
      EXPECT_FALSE(box.geometry().intersects(other->geometry())) << other->objectName().toStdString();
    }

  // The click lands near the left edge, on the indicator, because the middle of a wide check box
  // can lie beyond its label, where it does not react.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(saved());
  item.trigger();
  EXPECT_FALSE(box.isChecked());
  EXPECT_FALSE(saved());

  // Switched on again before the restart: off is the default and would prove nothing about saving.
  item.trigger();
  form.reset();  // the next run of the program
  // Were the old guard still alive when startWindow replaces it, its destructor would run after
  // the new one had entered the folder and would lead back out of it.
  workingDirectory.reset();
  startWindow();
  EXPECT_TRUE(control<QCheckBox>(checkBox)->isChecked());
  EXPECT_TRUE(control<QAction>(menuItem)->isChecked());
}

void WindowTest::typeText(QWidget* widget, const QString& text) {
  // QTest::keyClicks takes only ASCII characters.
  for (const QChar c : text) {
    // The character travels as the event's text; the key code stays unknown, since Cyrillic
    // letters are typed this way too.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void WindowTest::pressKey(Qt::Key key) const {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
  QTest::keyClick(target, key);
}

}  // namespace biblija::testing
