// Versokalmin Biblije: searching and reading the Bible in Serbian Cyrillic.
// Start it with its own folder as the working directory: the library and the
// movies are found from there.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/qt_texts.h"
#include "controls/program_settings.h"

namespace {

constexpr const char* kHelp =
    "Usage: versokalmin [--help | --version]\n"
    "\n"
    "Opens the window of Versokalmin Biblije, for searching and reading the Bible\n"
    "in Serbian Cyrillic. The program reads its library folder Biblija and its\n"
    "movies from its working directory; the installed versokalmin starts it in\n"
    "the user's folder ~/.local/share/versokalmin ($XDG_DATA_HOME/versokalmin\n"
    "when XDG_DATA_HOME is set).\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "Qt's own options, such as -platform, are taken as well.\n"
    "\n"
    "Exit status: 0 the window was closed, 1 the program's files are missing.\n";

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that they need no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("versokalmin " VERSOKALMIN_VERSION "\n", stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  QApplication application(argc, argv);
  biblija::installSerbianQtTexts(application);
  // Before the window reads its settings, which it then does without the file.
  if (const QString problem = biblija::programSettingsProblem(); !problem.isEmpty())
    biblija::showErrorMessage(nullptr, problem);
  TForm1 form;
  if (!form.started()) return 1;  // the program's files are missing: the launcher can tell
  form.show();
  form.offerLibraryWhenMissing();
  return application.exec();
}
