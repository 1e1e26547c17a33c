// The library manager in the window, the Bibles of its shelf in the menu,
// and what the window forgets when another library is in place.
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>

#include "app/form1.h"
#include "app/main_menu.h"
#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/search_panel.h"
#include "builder/shelf.h"
#include "library/library_paths.h"
#include "library_manager/failure_reason.h"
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

const QString kInstalledFolder =
    QStringLiteral("Program je pokrenut u svojoj instaliranoj fascikli, u koju se ne upisuje. "
                   "Pokrenite ga iz menija ili komandom versokalmin, pa ce biblioteku napraviti u vasoj fascikli");

}  // namespace

void TForm1::Biblioteka1Click() {
  if (isInstalledProgramFolder(ProgramFolder, QCoreApplication::applicationDirPath())) {
    showErrorMessage(this, kInstalledFolder);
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
  connect(dialog, &LibraryManagerDialog::shelfChanged, this, [this] {
    showActiveBible();
    showSecondBible();  // the second Bible's name, or the Bible itself, may be gone
    if (Panel2->WebBrowser1->source().isValid()) Panel2->WebBrowser1->reload();
  });
  dialog->open();
}

void TForm1::offerLibraryWhenMissing() {
  if (!QDir(libraryFolder(ProgramFolder)).exists()) Biblioteka1Click();
}

void TForm1::fillBibleMenu() {
  qDeleteAll(Biblije1->findChildren<QActionGroup*>());
  Biblije1->clear();
  builder::Shelf shelf = shelfIn(ProgramFolder);
  try {
    if (!isInstalledProgramFolder(ProgramFolder, QCoreApplication::applicationDirPath())) shelf.takeEarlierLibrary();
  } catch (const std::exception&) {
    // The library stays where it is and is read as it was; the manager says why.
  }
  auto* group = new QActionGroup(Biblije1);
  for (const builder::ShelfEntry& entry : shelf.entries()) {
    const QString name = QString::fromStdString(entry.name);
    QAction* bible = addMenuChoice(*Biblije1, *group, name, entry.active);
    connect(bible, &QAction::triggered, this,
            [this, id = QString::fromStdString(entry.id), name, active = entry.active] {
              if (!active) useBible(id, name);
            });
  }
  if (group->actions().isEmpty())
    Biblije1->addAction(QStringLiteral("Nema Biblija; napravite ih u biblioteci"))->setEnabled(false);
}

void TForm1::useBible(const QString& id, const QString& name) {
  if (isInstalledProgramFolder(ProgramFolder, QCoreApplication::applicationDirPath())) {
    showErrorMessage(this, kInstalledFolder);
    return;
  }
  try {
    shelfIn(ProgramFolder).use(id.toStdString());
  } catch (const std::exception& error) {
    showErrorMessage(this, QStringLiteral("Biblija %1 nije izabrana: %2").arg(name, failureReason(error)));
    return;
  }
  LibraryReplaced();
}

void TForm1::watchShelf() {
  auto* watcher = new QFileSystemWatcher(this);
  // The program folder sees "Biblija" renamed over; the shelf folder, made
  // with the first Bible, sees the Bibles' descriptions written anew.
  const auto watchShelfFolder = [this, watcher] {
    const QString shelfFolder = QDir(ProgramFolder).filePath(QString::fromLatin1(builder::kShelfFolderName));
    if (QFileInfo(shelfFolder).isDir() && !watcher->directories().contains(shelfFolder)) watcher->addPath(shelfFolder);
  };
  watcher->addPath(ProgramFolder);
  watchShelfFolder();
  connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this, watchShelfFolder] {
    watchShelfFolder();
    if (QFileInfo(libraryFolder(ProgramFolder)).symLinkTarget() != ShownLibrary)
      LibraryReplaced();
    else
      showActiveBible();
    if (auto* manager = findChild<LibraryManagerDialog*>(); manager && !manager->busy()) manager->listShelf();
  });
}

void TForm1::showActiveBible() {
  ShownLibrary = QFileInfo(libraryFolder(ProgramFolder)).symLinkTarget();
  const std::optional<builder::ShelfEntry> active = shelfIn(ProgramFolder).active();
  setWindowTitle(active ? QStringLiteral("Versokalmin Biblije - %1").arg(QString::fromStdString(active->name))
                        : QStringLiteral("Versokalmin Biblije"));
}

void TForm1::LibraryReplaced() {
  forgetWordIndex();
  showActiveBible();
  showSecondBible();
  Session.markCriteriaChanged();
  Panel1->CheckListBox1->setHitCounts({});
  ReaderLoaded = false;
  if (Panel2->isVisible()) ToolButton2Click();  // the page shown came from the old library
  // The browser keeps the page it shows in memory, and would show it again
  // when asked for the same address.
  WebBrowser& browser = *Panel2->WebBrowser1;
  if (browser.source().isValid()) browser.reload();
}
