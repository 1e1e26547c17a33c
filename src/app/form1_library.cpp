// The library manager in the window, and what the window forgets when it
// built a new library.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/search_panel.h"
#include "library/library_paths.h"
#include "library_manager/library_manager_dialog.h"
#include "reader/web_browser.h"
#include "selection/check_list_box.h"

using namespace biblija;

namespace {

// The library folder below the program folder, "Biblija" in any letter case.
QString libraryFolder(const QString& programFolder) {
  const std::filesystem::path folder = libraryFolderIn(QFile::encodeName(programFolder).toStdString());
  return QFile::decodeName(QByteArray::fromStdString(folder.native()));
}

}  // namespace

void TForm1::Biblioteka1Click() {
  if (isInstalledProgramFolder(ProgramFolder, QCoreApplication::applicationDirPath())) {
    showErrorMessage(this, QStringLiteral("Program je pokrenut u svojoj instaliranoj fascikli, u koju se ne upisuje. "
                                          "Pokrenite ga iz menija ili komandom versokalmin, pa ce biblioteku "
                                          "napraviti u vasoj fascikli"));
    return;
  }
  if (auto* open = findChild<LibraryManagerDialog*>()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* dialog = new LibraryManagerDialog(libraryFolder(ProgramFolder), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &LibraryManagerDialog::libraryReplaced, this, &TForm1::LibraryReplaced);
  dialog->open();
}

void TForm1::offerLibraryWhenMissing() {
  if (!QDir(libraryFolder(ProgramFolder)).exists()) Biblioteka1Click();
}

void TForm1::LibraryReplaced() {
  Session.markCriteriaChanged();
  Panel1->CheckListBox1->setHitCounts({});
  ReaderLoaded = false;
  if (Panel2->isVisible()) ToolButton2Click();  // the page shown came from the old library
  // The browser keeps the page it shows in memory, and would show it again
  // when asked for the same address.
  WebBrowser& browser = *Panel2->WebBrowser1;
  if (browser.source().isValid()) browser.reload();
}
