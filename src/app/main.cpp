// Versokalmin Biblije: searching and reading the Bible in Serbian Cyrillic.
// Start it with its own folder as the working directory: the library and the
// movies are found from there.
#include <QApplication>

#include "app/form1.h"
#include "app/qt_texts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  biblija::installSerbianQtTexts(application);
  TForm1 form;
  if (!form.started()) return 1;  // the program's files are missing: the launcher can tell
  form.show();
  form.offerLibraryWhenMissing();
  return application.exec();
}
