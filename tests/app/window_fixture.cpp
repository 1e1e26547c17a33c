#include "window_fixture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "app/program_folder.h"
#include "moviegen/gif_writer.h"

namespace biblija::testing {

WorkingDirectory::WorkingDirectory(const std::filesystem::path& folder) : previous_(QDir::currentPath()) {
  QDir::setCurrent(QString::fromStdString(folder.string()));
}

WorkingDirectory::~WorkingDirectory() { QDir::setCurrent(previous_); }

MessageBoxLog::MessageBoxLog() {
  interceptMessageBoxes([this](const MessageBoxRequest& request) { shown.push_back(request); });
}

MessageBoxLog::~MessageBoxLog() { interceptMessageBoxes({}); }

void writeMovie(const std::filesystem::path& path) {
  moviegen::Animation animation;
  for (int hue = 0; hue < 360; hue += 18) {  // 20 frames of 100 ms
    QImage frame(16, 16, QImage::Format_RGB32);
    frame.fill(QColor::fromHsv(hue, 255, 255));
    animation.frames.append(frame);
  }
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

void WindowTest::typeText(QWidget* widget, const QString& text) {
  // QTest::keyClicks takes only ASCII characters.
  for (const QChar c : text) {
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
