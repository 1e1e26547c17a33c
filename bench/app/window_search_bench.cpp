// Times a search through the real window (offscreen) from the request to the
// finished list, beside `biblija search` for the same query on the same
// library; and the window's search of every form of a word beside its exact
// search of the word, the word index made.
//
// Usage: window_search_bench PROGRAM_FOLDER BIBLIJA [RUNS] -- WORD... [--forms WORD...]
// PROGRAM_FOLDER holds the library "Biblija" and the movies; each WORD is a
// must-contain word searched alone; the median of RUNS runs (default 5) is
// reported. bench/app/run.sh assembles the folder and picks the words.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "controls/TmyLabel3d.h"
#include "library/cp1251.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One request through Enter in Edit3; the list is finished when the event
// loop has nothing left to do for it.
double windowSearch(TForm1& form, const QString& word) {
  QLineEdit& field = *form.Panel1->Edit3;
  field.setText(word);
  form.Button2Click();  // the books count as changed: the same words search again
  QCoreApplication::processEvents();
  const Clock::time_point start = Clock::now();
  QTest::keyClick(&field, Qt::Key_Return);
  QCoreApplication::processEvents();
  return millisecondsSince(start);
}

// The core alone, in this process, its lines dropped: what the window adds
// shows against this.
class DiscardingSink : public biblija::SearchSink {
 public:
  void listCleared() override {}
  void lineAppended(std::string_view, int) override {}
  void pageDone(int, int) override {}
  void runCompleted(bool) override {}
};

// The window's search with every form of the word, or without; the first
// one waits for the word index, made in the background.
double windowSearchWithForms(TForm1& form, const QString& word, bool forms) {
  form.Panel1->CheckBox2->setChecked(forms);
  const double ms = windowSearch(form, word);
  const QString preparing = QStringLiteral("Спрема се индекс облика речи");
  if (form.Panel1->Label1->caption() != preparing) return ms;
  if (!QTest::qWaitFor([&form, &preparing] { return form.Panel1->Label1->caption() != preparing; }, 120000))
    std::fputs("the word index was not made in two minutes\n", stderr);
  return windowSearch(form, word);
}

double coreSearch(const QString& library, const QString& word) {
  biblija::Query query;
  query.edit3 = biblija::utf8ToCp1251(word.toStdString()).value();
  biblija::BookChecks all;
  all.fill(true);
  DiscardingSink sink;
  const Clock::time_point start = Clock::now();
  biblija::runSearch(QFile::encodeName(library).toStdString(), all, query, 72, sink);
  return millisecondsSince(start);
}

double commandLineSearch(const QString& biblija, const QString& library, const QString& word) {
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  const Clock::time_point start = Clock::now();
  process.start(biblija, {QStringLiteral("search"), QStringLiteral("--library"), library,
                          QStringLiteral("--must"), word});
  process.waitForFinished(-1);
  return millisecondsSince(start);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const qsizetype separator = args.indexOf(QStringLiteral("--"));
  if (separator < 3) {
    std::fputs("Usage: window_search_bench PROGRAM_FOLDER BIBLIJA [RUNS] -- WORD...\n", stderr);
    return 2;
  }
  const QString programFolder = QDir(args[1]).absolutePath();
  const QString biblija = QDir(QDir::currentPath()).absoluteFilePath(args[2]);
  const int runs = separator > 3 ? args[3].toInt() : 5;
  const qsizetype formsAt = args.indexOf(QStringLiteral("--forms"));
  const QStringList words = args.mid(separator + 1, formsAt < 0 ? -1 : formsAt - separator - 1);
  const QStringList formsWords = formsAt < 0 ? QStringList() : args.mid(formsAt + 1);

  // The window's one setting from a scratch folder: the exact search, and
  // the user's settings untouched.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));

  QDir::setCurrent(programFolder);
  biblija::interceptMessageBoxes([](const biblija::MessageBoxRequest&) {});
  TForm1 form;
  if (!form.started()) return 1;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  const QString library = programFolder + QStringLiteral("/Biblija");
  std::printf("| query | result lines | core alone (ms) | `biblija search` (ms) | window (ms) | window / command line |\n");
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  for (const QString& word : words) {
    std::vector<double> window, commandLine, core;
    for (int run = 0; run < runs; ++run) {
      window.push_back(windowSearch(form, word));
      commandLine.push_back(commandLineSearch(biblija, library, word));
      core.push_back(coreSearch(library, word));
    }
    const double w = median(window), c = median(commandLine);
    std::printf("| \"%s\" | %d | %.1f | %.1f | %.1f | %.2f |\n", word.toUtf8().constData(),
                int(form.Panel1->ListBox1->model()->rowCount()), median(core), c, w, w / c);
  }
  if (formsWords.isEmpty()) return 0;
  std::printf("\n| query | result lines, exact | exact (ms) | result lines, every form | every form (ms) | every form / exact |\n");
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  for (const QString& word : formsWords) {
    std::vector<double> exact, forms;
    int exactLines = 0, formsLines = 0;
    for (int run = 0; run < runs; ++run) {
      exact.push_back(windowSearchWithForms(form, word, false));
      exactLines = int(form.Panel1->ListBox1->model()->rowCount());
      forms.push_back(windowSearchWithForms(form, word, true));
      formsLines = int(form.Panel1->ListBox1->model()->rowCount());
    }
    const double e = median(exact), f = median(forms);
    std::printf("| \"%s\" | %d | %.1f | %d | %.1f | %.2f |\n", word.toUtf8().constData(), exactLines, e, formsLines, f,
                f / e);
  }
  form.Panel1->CheckBox2->setChecked(false);
  return 0;
}
