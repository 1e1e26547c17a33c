// Versokalmin Biblije: searching and reading the Bible in Serbian Cyrillic.
// Start it with its own folder as the working directory: the library and the
// movies are found from there.
#include <QApplication>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/qt_texts.h"
#include "controls/program_settings.h"

int main(int argc, char* argv[]) {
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
