// Times the notes mode of the real window (offscreen) with a database of many
// entries: from the switch to the notes mode until its list is drawn with
// its lines, and the longest time the event loop was blocked meanwhile; the
// same for a letter typed into its filter and for the filter cleared again.
//
// Usage: window_notes_bench PROGRAM_FOLDER [NOTES] [RUNS]
// PROGRAM_FOLDER holds the library "Biblija" and the movies; the window runs
// in a scratch folder beside a link to that library, with NOTES notes (default
// 50,000) and as many highlights and a bookmark on every tenth of their verses
// (105,000 entries by default); the median of RUNS runs (default 5) is
// reported. bench/app/run.sh assembles the folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/notes_panel.h"
#include "many_entries.h"
#include "notes/notes_location.h"
#include "notes/notes_store.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Timing {
  double shown;          // ms from the command until the list is drawn with its lines
  double longestBlock;   // ms, the longest time the event loop did not turn
};

// Notes the first time the list's viewport is painted with the lines read
// for the command, not those it showed before.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(biblija::NotesPanel& panel) : panel_(panel) {
    panel.ListBox3->viewport()->installEventFilter(this);
  }
  std::optional<Clock::time_point> painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted && panel_.ListBox3->isVisible() && !panel_.reading() &&
        panel_.ListBox3->model()->rowCount() > 0)
      painted = Clock::now();
    return false;
  }

 private:
  biblija::NotesPanel& panel_;
};

// Runs command from the event loop and waits until the list is drawn and a
// moment longer; a timer that ticks every millisecond measures how long the
// loop stood still between its turns.
Timing timed(biblija::NotesPanel& panel, const std::function<void()>& command) {
  constexpr int kSettleMs = 300;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  Clock::time_point lastTurn = Clock::now();
  double longest = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, millisecondsBetween(lastTurn, now));
    lastTurn = now;
  });
  ticker.start();
  QTest::qWait(50);
  PaintWatch watch(panel);
  longest = 0;
  const Clock::time_point start = Clock::now();
  QTimer::singleShot(0, command);
  if (!QTest::qWaitFor([&] { return watch.painted.has_value(); }, 60'000)) std::fputs("The list was not drawn.\n", stderr);
  QTest::qWait(kSettleMs);
  return {watch.painted ? millisecondsBetween(start, *watch.painted) : -1, longest};
}

void printRow(const char* what, const std::vector<Timing>& runs) {
  std::vector<double> shown, blocked;
  for (const Timing& t : runs) {
    shown.push_back(t.shown);
    blocked.push_back(t.longestBlock);
  }
  std::printf("| %s | %.0f | %.0f |\n", what, median(shown), median(blocked));
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::fputs("Usage: window_notes_bench PROGRAM_FOLDER [NOTES] [RUNS]\n", stderr);
    return 2;
  }
  const QDir library(QDir(args[1]).absoluteFilePath(QStringLiteral("Biblija")));
  const std::size_t notes = args.size() > 2 ? std::size_t(args[2].toLongLong()) : 50'000;
  const int runs = args.size() > 3 ? args[3].toInt() : 5;

  // A program folder of the benchmark's own: the movies, a link to the
  // library, the notes database; the user's settings untouched.
  const QTemporaryDir folder;
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  for (const char* movie : {"Stop.swf", "Versokalmin.swf"})
    QFile::copy(QDir(args[1]).absoluteFilePath(QString::fromLatin1(movie)), folder.filePath(QString::fromLatin1(movie)));
  QFile::link(library.absolutePath(), folder.filePath(QStringLiteral("Biblija")));
  const biblija::notes::NotesContent content = biblija::bench::manyEntries(notes);
  biblija::notes::NotesStore(QFile::encodeName(folder.filePath(QString::fromUtf8(biblija::notes::kNotesFileName.data())))
                                 .toStdString())
      .merge(content);
  const std::size_t entries = content.bookmarks.size() + content.highlights.size() + content.notes.size();

  QDir::setCurrent(folder.path());
  biblija::interceptMessageBoxes([](const biblija::MessageBoxRequest&) {});
  TForm1 form;
  if (!form.started()) return 1;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  biblija::NotesPanel& panel = *form.Panel6;
  QLineEdit& filter = *panel.Edit5;

  std::vector<Timing> switched, typed, cleared;
  for (int run = 0; run < runs; ++run) {
    form.ToolButton1Click();  // the search mode, to switch from
    QTest::qWait(100);
    switched.push_back(timed(panel, [&] { QTest::keyClick(&form, Qt::Key_F5); }));
    typed.push_back(timed(panel, [&] { QTest::keyClicks(&filter, QStringLiteral("m")); }));
    cleared.push_back(timed(panel, [&] { filter.clear(); }));
  }
  std::printf("%zu entries (%zu notes, %zu highlights, %zu bookmarks), median of %d runs\n\n", entries,
              content.notes.size(), content.highlights.size(), content.bookmarks.size(), runs);
  std::printf("| notes mode | list drawn (ms) | longest block of the event loop (ms) |\n|---|---:|---:|\n");
  printRow("switched to (F5)", switched);
  printRow("filter \"m\" typed", typed);
  printRow("filter cleared", cleared);
  return 0;
}
