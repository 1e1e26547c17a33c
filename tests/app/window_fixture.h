#pragma once
// The real window, started in a scratch program folder that the test fills:
// the working directory is that folder while the window lives, and message
// boxes are recorded instead of shown.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include "app/form1.h"
#include "app/message_box.h"
#include "temp_dir.h"

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace biblija::testing {

// Makes a folder the working directory for as long as it lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& folder);
  ~WorkingDirectory();

 private:
  QString previous_;
};

// Records every message box request while it lives.
class MessageBoxLog {
 public:
  MessageBoxLog();
  ~MessageBoxLog();
  std::vector<MessageBoxRequest> shown;
};

// The lines of a result list, every step-th from the first, each with its
// matched parts in brackets.
QStringList linesWithMatches(const QAbstractItemModel& list, int step = 1);

// Writes a small animated movie (two seconds, 20 frames) to path.
void writeMovie(const std::filesystem::path& path);

class WindowTest : public ::testing::Test {
 protected:
  // The program folder holds both movies; a test adds a library with
  // folder.write(...) before calling startWindow().
  WindowTest();

  // Creates and shows the window, waiting until it has the focus.
  void startWindow();

  template <typename T = QWidget>
  T* control(const char* name) const {
    T* found = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // A choice of the search: its check box, clear of the panel's other
  // controls, and its menu item are one setting, off at first, saved at once
  // and kept for the next run of the program.
  void expectOneSettingKeptBetweenRuns(const char* checkBox, const char* menuItem, bool (*saved)());

  // A key pressed wherever the focus is, as the user types it.
  void pressKey(Qt::Key key) const;
  // Types text into a widget, one key press per character.
  static void typeText(QWidget* widget, const QString& text);

  TempDir folder;
  MessageBoxLog messages;
  std::unique_ptr<WorkingDirectory> workingDirectory;
  std::unique_ptr<TForm1> form;
};

}  // namespace biblija::testing
