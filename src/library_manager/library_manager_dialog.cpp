/*
 * Runs the window in which a Bible is chosen, fetched, built into a library and found again on the
 * shelf. Slow work goes through run(), which starts it in the background and then calls one of two
 * handlers, for success or for failure. The work touches no control itself: what it needs is
 * copied out of the controls beforehand, and its progress is posted back to the window. A build
 * passes from build() through the questions of consent and placement to importFrom(), and ends in
 * importDone(). updateButtons() sets the buttons anew from the current tab, the chosen rows and
 * whether work runs, so it has to follow each change of these.
 */
#include "library_manager/library_manager_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "library/catalogue.h"
#include "library_manager/failure_reason.h"
#include "library_manager/import_report.h"
#include "library_manager/repository_consent.h"
#include "library_manager/typed_repositories.h"
#include "sword/sword_loader.h"

namespace biblija {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A path (or a repository, which may be a folder) as the file system spells it.
std::string fileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QTreeWidget* bibleList(const char* name) {
  auto* list = new QTreeWidget;
  list->setObjectName(QString::fromLatin1(name));
  list->setHeaderLabels({QStringLiteral("Biblija"), QStringLiteral("Jezik"), QStringLiteral("Opis")});
  list->setRootIsDecorated(false);
  list->setAllColumnsShowFocus(true);
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->header()->setStretchLastSection(true);
  return list;
}

// "sr (српски)": the code as SWORD gives it, and the language's own name where Qt knows it.
QString languageText(const std::string& code) {
  const QString given = text(code);
  const QLocale locale(given);
  // Qt turns a code it does not know into the C locale, which stands for no real language, so such
  // a code is shown bare, without brackets.
  if (locale.language() == QLocale::C || given.isEmpty()) return given;
  return QStringLiteral("%1 (%2)").arg(given, locale.nativeLanguageName());
}

// Fills the list, Serbian Bibles first, and makes the first row current.
void fillBibleList(QTreeWidget& list, std::vector<sword::SwordModuleInfo> bibles) {
  // A stable partition keeps the given order within both groups: English A, Serbian B, German C,
  // Serbian D become B, D, A, C.
  std::stable_partition(bibles.begin(), bibles.end(), sword::isSerbian);
  list.clear();
  // Each item is made with the list as its parent, which shows it there and hands it over to the
  // list to delete.
  for (const sword::SwordModuleInfo& bible : bibles)
    new QTreeWidgetItem(&list, {text(bible.name), languageText(bible.language), text(bible.description)});
  if (list.topLevelItemCount()) list.setCurrentItem(list.topLevelItem(0));
}

// The module chosen in the list, named on the shelf by its description.
ImportSource moduleSource(const QTreeWidget& list) {
  const QTreeWidgetItem* item = list.currentItem();
  if (!item) return {ImportSource::Kind::SwordModule, {}, {}};
  // Reads the columns that fillBibleList wrote: 0 is the module's name, which must stay exact
  // since the module is opened by it, and 2 the description. An empty description leaves the title
  // empty, and importLibrary then uses the module's name.
  return {ImportSource::Kind::SwordModule, item->text(0).toStdString(), item->text(2).trimmed().toStdString()};
}

QPushButton* button(const char* name, const char* caption) {
  auto* made = new QPushButton(QString::fromUtf8(caption));
  made->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Return would then click
  // one of them.
  made->setAutoDefault(false);
  return made;
}

// Tells a repository on a network from a local folder by "://" alone. withConsent asks its
// question just for the former.
bool isAddress(const QString& repository) { return repository.contains(QStringLiteral("://")); }

// The bar counts the books read: "12 od 66 knjiga".
void countBooks(QProgressBar& bar, int booksRead) {
  // Sets the range and format each time, because a download leaves the bar in bytes and per cent,
  // and the reading of a list leaves it without a range. The range comes before the value, as
  // QProgressBar ignores a value outside its range.
  bar.setRange(0, kBookCount);
  bar.setFormat(QStringLiteral("%v od %m knjiga"));
  bar.setValue(booksRead);
}

}  // namespace

LibraryManagerDialog::LibraryManagerDialog(const QString& library, QWidget* parent)
    : QDialog(parent), library_(library), work_(this) {
  setObjectName(QStringLiteral("LibraryManager"));
  setWindowTitle(QStringLiteral("Biblioteka"));
  // Has to come first: the calls below write to the label and the lists made here.
  buildControls();
  const bool present = QDir(library_).exists();
  showStatus(present ? QStringLiteral("Nova biblioteka zamenice dosadasnju tek kada bude cela napravljena; "
                                       "dosadasnja ostaje na kartici \"Biblije\".")
                     : QStringLiteral("Program jos nema biblioteku. Izaberite Bibliju iz jednog od tri izvora "
                                      "i pritisnite \"Napravi biblioteku\"."));
  listShelf();
  // Returns at once; the list is filled when the background work ends, and the status set above
  // may then give way to a hint or an error.
  listInstalledBibles();
}

// Makes the controls, then fills the repository box, and connects the signals last. updateButtons
// reads controls from several tabs, so they must all exist before a signal can reach it; filling
// the box before connecting also keeps its first text from setting off the handlers.
void LibraryManagerDialog::buildControls() {
  auto* intro =
      new QLabel(QStringLiteral("Biblioteka programa je fascikla %1").arg(QDir::toNativeSeparators(library_)));
  intro->setWordWrap(true);
  intro->setTextInteractionFlags(Qt::TextSelectableByMouse);

  InstalledList = bibleList("InstalledList");
  auto* installed = new QWidget;
  auto* installedLayout = new QVBoxLayout(installed);
  installedLayout->addWidget(new QLabel(QStringLiteral("Biblije instalirane za SWORD na ovom racunaru:")));
  installedLayout->addWidget(InstalledList);

  RepositoryBox = new QComboBox;
  RepositoryBox->setObjectName(QStringLiteral("RepositoryBox"));
  RepositoryBox->setEditable(true);
  RepositoryBox->setInsertPolicy(QComboBox::NoInsert);
  RepositoryBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  RefreshButton = button("RefreshButton", "Prikazi spisak");
  RepositoryList = bibleList("RepositoryList");
  auto* repository = new QWidget;
  auto* repositoryLayout = new QVBoxLayout(repository);
  auto* repositoryRow = new QHBoxLayout;
  repositoryRow->addWidget(new QLabel(QStringLiteral("Spremiste:")));
  repositoryRow->addWidget(RepositoryBox);
  repositoryRow->addWidget(RefreshButton);
  repositoryLayout->addLayout(repositoryRow);
  repositoryLayout->addWidget(RepositoryList);
  auto* repositoryNote =
      new QLabel(QStringLiteral("Izabrana Biblija se preuzima i instalira za SWORD (i drugi SWORD programi je vide), "
                                "pa se od nje pravi biblioteka."));
  repositoryNote->setWordWrap(true);
  repositoryLayout->addWidget(repositoryNote);

  FileEdit = new QLineEdit;
  FileEdit->setObjectName(QStringLiteral("FileEdit"));
  ChooseFileButton = button("ChooseFileButton", "Izaberi...");
  auto* file = new QWidget;
  auto* fileLayout = new QVBoxLayout(file);
  auto* fileNote = new QLabel(
      QStringLiteral("Tekst Biblije u UTF-8, jedan stih u redu: knjiga, glava, stih i tekst, razdvojeni tabulatorom; "
                     "knjige su oznacene brojevima od 1 do 66."));
  fileNote->setWordWrap(true);
  fileLayout->addWidget(fileNote);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(FileEdit);
  fileRow->addWidget(ChooseFileButton);
  fileLayout->addLayout(fileRow);
  fileLayout->addStretch();

  Sources = new QTabWidget;
  Sources->setObjectName(QStringLiteral("Sources"));
  // The tabs must be added in the order of the Source enum, since currentIndex() is compared with
  // its values: Installed is 0, Repository 1, TextFile 2 and Bibles 3.
  Sources->addTab(installed, QStringLiteral("Na ovom racunaru"));
  Sources->addTab(repository, QStringLiteral("Sa interneta"));
  Sources->addTab(file, QStringLiteral("Iz fajla"));
  Sources->addTab(shelfTab(), QStringLiteral("Biblije"));

  StatusLabel = new QLabel;
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusLabel->setWordWrap(true);
  ProgressBar = new QProgressBar;
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  countBooks(*ProgressBar, 0);
  ReportText = new QPlainTextEdit;
  ReportText->setObjectName(QStringLiteral("ReportText"));
  ReportText->setReadOnly(true);
  ReportText->setMaximumHeight(110);
  ReportText->hide();

  BuildButton = button("BuildButton", "Napravi biblioteku");
  CancelButton = button("CancelButton", "Otkazi");
  CloseButton = button("CloseButton", "Zatvori");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BuildButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(CloseButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(Sources, 1);
  layout->addWidget(StatusLabel);
  layout->addWidget(ProgressBar);
  layout->addWidget(ReportText);
  layout->addLayout(buttons);
  resize(640, 480);

  try {
    // The item shows caption and address together, while its data holds the bare address;
    // repositoryAddress() returns the data, and rememberIfTyped tells known repositories from
    // typed ones by this difference.
    for (const sword::SwordRepository& known : sword::knownRepositoriesViaPlugin())
      RepositoryBox->addItem(QStringLiteral("%1 (%2)").arg(text(known.caption), text(known.address)),
                             text(known.address));
  } catch (const sword::SwordError&) {
    // Without the plug-in's list the box still offers one repository, and the window opens as
    // usual.
    RepositoryBox->addItem(QString::fromLatin1(sword::kCrossWireRepository),
                           QString::fromLatin1(sword::kCrossWireRepository));
  }
  // A typed address that is already in the box, as the data of a known repository for example, is
  // not added a second time.
  for (const QString& typed : typedRepositories())
    if (RepositoryBox->findData(typed) < 0) RepositoryBox->addItem(typed, typed);

  connect(Sources, &QTabWidget::currentChanged, this, &LibraryManagerDialog::updateButtons);
  connect(Sources, &QTabWidget::currentChanged, this, [this](int source) {
    if (source == Bibles) listShelf();  // the command line or another window may have changed it
    if (source == Repository && !RepositoryList->topLevelItemCount())
      showStatus(QStringLiteral("Izaberite spremiste ili upisite njegovu adresu, pa pritisnite \"Prikazi spisak\"."));
  });
  connect(InstalledList, &QTreeWidget::currentItemChanged, this, &LibraryManagerDialog::updateButtons);
  connect(RepositoryList, &QTreeWidget::currentItemChanged, this, &LibraryManagerDialog::updateButtons);
  connect(FileEdit, &QLineEdit::textChanged, this, &LibraryManagerDialog::updateButtons);
  // The rows belong to the repository they were read from. importFrom takes the address from the
  // box and the module from the list, so rows left over from another address would ask the wrong
  // repository for a module.
  connect(RepositoryBox, &QComboBox::currentTextChanged, RepositoryList, &QTreeWidget::clear);
  connect(InstalledList, &QTreeWidget::itemDoubleClicked, this, &LibraryManagerDialog::build);
  connect(RepositoryList, &QTreeWidget::itemDoubleClicked, this, &LibraryManagerDialog::build);
  connect(RefreshButton, &QPushButton::clicked, this, [this] { withConsent([this] { listRepositoryBibles(); }); });
  // keyPressEvent of the dialog drops Return, so the address box gets its own way to start the
  // listing.
  connect(RepositoryBox->lineEdit(), &QLineEdit::returnPressed, RefreshButton, &QPushButton::click);
  connect(ChooseFileButton, &QPushButton::clicked, this, &LibraryManagerDialog::chooseFile);
  connect(BuildButton, &QPushButton::clicked, this, &LibraryManagerDialog::build);
  // Cancelling is a request: the work goes on until it next asks cancelRequested(). The button
  // goes off at once to show that the request was taken.
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    work_.requestCancel();
    CancelButton->setEnabled(false);
  });
  connect(CloseButton, &QPushButton::clicked, this, &LibraryManagerDialog::reject);
  updateButtons();
}

void LibraryManagerDialog::updateButtons() {
  const bool idle = !busy();
  bool chosen = false;
  switch (Sources->currentIndex()) {
    case Installed:
      chosen = InstalledList->currentItem();
      break;
    case Repository:
      chosen = RepositoryList->currentItem();
      break;
    case TextFile:
      chosen = !FileEdit->text().trimmed().isEmpty();
      break;
    default:
      break;
  }
  const QTreeWidgetItem* onShelf = ShelfList->currentItem();
  // The bold font of the name is what marks the Bible in use here, so a change to how the shelf
  // list looks can change which buttons are on. That Bible can be renamed, but neither chosen
  // again nor removed.
  const bool inUse = onShelf && onShelf->font(0).bold();
  UseButton->setEnabled(idle && onShelf && !inUse);
  RenameButton->setEnabled(idle && onShelf);
  RemoveButton->setEnabled(idle && onShelf && !inUse);
  BuildButton->setVisible(Sources->currentIndex() != Bibles);
  BuildButton->setText(Sources->currentIndex() == Repository ? QStringLiteral("Preuzmi i napravi biblioteku")
                                                             : QStringLiteral("Napravi biblioteku"));
  BuildButton->setEnabled(idle && chosen);
  CancelButton->setEnabled(!idle && !work_.cancelRequested());
  // With the tabs off, the chosen tab, row and address stay as they were when the work began;
  // importFrom relies on this when it looks at the current tab again after the import.
  Sources->setEnabled(idle);
  CloseButton->setEnabled(idle);
}

void LibraryManagerDialog::showStatus(const QString& status) { StatusLabel->setText(status); }

// The work runs in the background, while the two handlers change controls and so belong to the
// window's thread. Work reports failure by throwing.
void LibraryManagerDialog::run(std::function<void()> work, std::function<void()> succeeded,
                               std::function<void(const QString&)> failed) {
  if (busy()) return;  // one piece of work at a time; the buttons are off meanwhile
  work_.start(std::move(work),
              [this, succeeded = std::move(succeeded), failed = std::move(failed)](std::exception_ptr error) {
                try {
                  if (error) std::rethrow_exception(error);
                  // Called inside the try, so an exception thrown by the success handler also ends
                  // in failed, with its reason.
                  succeeded();
                } catch (const ImportCancelled&) {
                  failed({});
                } catch (const sword::SwordCancelled&) {
                  failed({});
                } catch (const std::exception& e) {
                  failed(failureReason(e));
                }
                // Comes after the handlers, because they may have filled a list or changed the
                // chosen row.
                updateButtons();
                if (closeWhenStopped_) QDialog::reject();
              });
  updateButtons();
}

void LibraryManagerDialog::reject() {
  if (!busy()) {
    QDialog::reject();
    return;
  }
  // The flag makes the end of the work close the dialog, however the work ends: if it succeeds
  // before noticing the request, the dialog closes all the same. A second call while it is still
  // stopping changes nothing more.
  closeWhenStopped_ = true;
  work_.requestCancel();
  updateButtons();
}

void LibraryManagerDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  // Other keys keep their usual meaning; Escape reaches QDialog here, which calls reject() and so
  // cancels running work first.
  QDialog::keyPressEvent(event);
}

void LibraryManagerDialog::listInstalledBibles() {
  // The work fills the vector and the success handler empties it later, after this method has
  // returned, so the two share ownership of it. listRepositoryBibles does the same.
  auto bibles = std::make_shared<std::vector<sword::SwordModuleInfo>>();
  run([bibles] { *bibles = sword::installedSwordBiblesViaPlugin(); },
      [this, bibles] {
        fillBibleList(*InstalledList, std::move(*bibles));
        // The hint appears just when there is neither an installed Bible nor a library; otherwise
        // the status set in the constructor stays.
        if (!InstalledList->topLevelItemCount() && !QDir(library_).exists())
          showStatus(
              QStringLiteral("Na ovom racunaru nema Biblija za SWORD. Preuzmite jednu sa interneta "
                             "ili izaberite fajl sa tekstom Biblije."));
      },
      [this](const QString& reason) {
        showStatus(QStringLiteral("Instalirane Biblije ne mogu da se procitaju: %1").arg(reason));
      });
}

QString LibraryManagerDialog::repositoryAddress() const {
  const int index = RepositoryBox->currentIndex();
  // In an editable box the current index can stay on an item while its text is being changed by
  // hand. The item's data counts only while the text still matches; otherwise the typed text
  // itself is the address.
  if (index >= 0 && RepositoryBox->currentText() == RepositoryBox->itemText(index))
    return RepositoryBox->itemData(index).toString();
  return RepositoryBox->currentText().trimmed();
}

// next may run before this returns or much later, after the answer, so callers must not do
// anything after the call that depends on it.
void LibraryManagerDialog::withConsent(const std::function<void()>& next) {
  if (ConsentQuestion) return;  // asked already; the combo box passes on its Return twice
  if (!isAddress(repositoryAddress()) || savedRepositoryConsent()) {
    next();
    return;
  }
  ConsentQuestion = new QMessageBox(
      QMessageBox::Question, QStringLiteral("Internet"),
      QStringLiteral("Da bi prikazao Biblije sa interneta, program ce se povezati sa spremistem SWORD modula "
                     "(%1), preuzeti spisak Biblija, a zatim i Bibliju koju izaberete.\n\n"
                     "Da li se slazete? Program ce zapamtiti vas odgovor.")
          .arg(repositoryAddress()),
      QMessageBox::Yes | QMessageBox::No, this);
  ConsentQuestion->setObjectName(QStringLiteral("ConsentQuestion"));
  ConsentQuestion->setAttribute(Qt::WA_DeleteOnClose);
  // next is captured by value, because the caller's function object is gone by the time the user
  // answers.
  connect(ConsentQuestion, &QMessageBox::finished, this, [this, next](int answer) {
    // The box deletes itself when closed, so the pointer is cleared first; while it is set,
    // further calls are ignored.
    ConsentQuestion = nullptr;
    if (answer != QMessageBox::Yes) {
      showStatus(QStringLiteral("Bez vase saglasnosti program se ne povezuje sa internetom."));
      return;
    }
    saveRepositoryConsent();
    next();
  });
  ConsentQuestion->open();
}

void LibraryManagerDialog::rememberIfTyped(const QString& repository) {
  const int listed = RepositoryBox->findData(repository);
  // A known repository's item reads "caption (address)"; one typed before reads its address.
  if (listed >= 0 && RepositoryBox->itemText(listed) != repository) return;
  // A repository typed earlier is passed on again but not added to the box twice. A new one gets
  // its address as both text and data, which is how it is known as a typed one next time.
  rememberTypedRepository(repository);
  if (listed < 0) RepositoryBox->addItem(repository, repository);
}

void LibraryManagerDialog::listRepositoryBibles() {
  // The address is read from the box here, before the work starts, and the work gets a copy in the
  // file system's encoding, since the repository may be a folder.
  const QString repository = repositoryAddress();
  const std::string address = fileSystemName(repository);
  auto bibles = std::make_shared<std::vector<sword::SwordModuleInfo>>();
  showStatus(QStringLiteral("Citanje spiska Biblija iz spremista %1...").arg(repository));
  // A range from 0 to 0 makes the bar a busy indicator, as the length of this work is not known.
  // Both handlers bring back the count of books.
  ProgressBar->setRange(0, 0);
  run(
      [this, address, bibles] {
        sword::InstallProgress progress;
        progress.cancelled = [this] { return work_.cancelRequested(); };
        *bibles = sword::repositoryBiblesViaPlugin(address, progress);
      },
      [this, bibles, repository] {
        rememberIfTyped(repository);
        countBooks(*ProgressBar, 0);
        fillBibleList(*RepositoryList, std::move(*bibles));
        showStatus(RepositoryList->topLevelItemCount()
                       ? QStringLiteral("Izaberite Bibliju i pritisnite \"Preuzmi i napravi biblioteku\".")
                       : QStringLiteral("U ovom spremistu nema Biblija."));
      },
      [this](const QString& reason) {
        countBooks(*ProgressBar, 0);
        showStatus(reason.isEmpty() ? QStringLiteral("Citanje spiska je otkazano.")
                                    : QStringLiteral("Spisak Biblija ne moze da se procita: %1").arg(reason));
      });
}

void LibraryManagerDialog::chooseFile() {
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Tekst Biblije"), FileEdit->text(),
                                                    QStringLiteral("Tekst Biblije (*.tsv *.txt);;Svi fajlovi (*)"));
  // An empty name means the file dialog was cancelled; the path chosen before then stays.
  if (!file.isEmpty()) FileEdit->setText(QDir::toNativeSeparators(file));
}

void LibraryManagerDialog::build() {
  // A double click on a row comes here without passing the button, so the button's state is asked
  // instead: it is on only when no work runs and the current tab has something chosen.
  if (!BuildButton->isEnabled()) return;
  switch (Sources->currentIndex()) {
    case Installed:
      placeThenImport(moduleSource(*InstalledList));
      break;
    case Repository:
      // The download may connect too, so consent is checked again; once it is saved, the import
      // goes on without a question.
      withConsent([this] { placeThenImport(moduleSource(*RepositoryList)); });
      break;
    case TextFile:
      // The path goes back to forward slashes and the file system's encoding. No title is given,
      // so importLibrary names the library after the file: sveto.tsv becomes "sveto".
      placeThenImport(
          {ImportSource::Kind::TextFile, fileSystemName(QDir::fromNativeSeparators(FileEdit->text().trimmed()))});
  }
}

void LibraryManagerDialog::importFrom(const ImportSource& source, const ShelfPlacement& placement) {
  // The tab decides whether to download, since a module from a repository and an installed one are
  // both of the kind SwordModule.
  const bool download = Sources->currentIndex() == Repository;
  const std::string repository = fileSystemName(repositoryAddress());
  const QString name = QString::fromStdString(source.name);
  ReportText->hide();
  countBooks(*ProgressBar, 0);
  showStatus(download ? QStringLiteral("Preuzimanje Biblije %1...").arg(name)
                      : QStringLiteral("Citanje knjiga iz %1...").arg(name));
  run(
      [this, source, placement, download, repository] {
        if (download) {
          sword::InstallProgress progress;
          // Called during the download, off the window's thread, so the change to the bar is
          // posted. With 1000000 of 4000000 bytes done the bar shows 25%. A total of 0 gives the
          // range 0 to 0, a busy bar, and a count above the total is held to the total.
          progress.onBytes = [this](unsigned long total, unsigned long done) {
            work_.post([this, total, done] {
              ProgressBar->setFormat(QStringLiteral("%p%"));
              ProgressBar->setRange(0, int(std::min<unsigned long>(total, INT_MAX)));
              ProgressBar->setValue(int(std::min(done, total)));
            });
          };
          progress.cancelled = [this] { return work_.cancelRequested(); };
          sword::installSwordModuleViaPlugin(repository, source.name, progress);
          // Posted before the import starts, so that the bar is back to counting books when the
          // first count arrives: a count set against the range of bytes would hardly show.
          work_.post([this, name = QString::fromStdString(source.name)] {
            countBooks(*ProgressBar, 0);
            showStatus(QStringLiteral("Citanje knjiga iz %1...").arg(name));
          });
        }
        // Written by the work and read by importDone, which runs only after the work has ended.
        report_ = importLibrary(
            source, fileSystemName(library_),
            [this](int booksRead) {
              work_.post([this, booksRead] { ProgressBar->setValue(booksRead); });
              // False makes importLibrary throw ImportCancelled, which run() turns into an empty
              // reason for the failure handler below.
              return !work_.cancelRequested();
            },
            placement);
      },
      [this, name] {
        importDone(name);
        // The download has also installed the module for SWORD, so the list of installed Bibles is
        // read again.
        if (Sources->currentIndex() == Repository) listInstalledBibles();
      },
      [this](const QString& reason) {
        countBooks(*ProgressBar, 0);
        // The old library is mentioned only if there is one; a first import that fails has nothing
        // to keep.
        const QString kept =
            QDir(library_).exists() ? QStringLiteral(" Dosadasnja biblioteka je ostala kakva je bila.") : QString();
        showStatus(reason.isEmpty()
                       ? QStringLiteral("Otkazano.") + kept
                       : QStringLiteral("Biblioteka nije napravljena.") + kept + QStringLiteral("\nRazlog: ") + reason);
      });
}

void LibraryManagerDialog::importDone(const QString& sourceName) {
  countBooks(*ProgressBar, kBookCount);
  showStatus(QStringLiteral("Biblioteka je napravljena iz %1: %2.").arg(sourceName, importSizeText(report_.size)));
  QStringList lines = leftOutLines(report_);
  ReportText->setPlainText(lines.isEmpty() ? QString()
                                           : QStringLiteral("Izostavljeno:\n") + lines.join(QLatin1Char('\n')));
  // The report box is shown just when something was left out, and a complete import hides what an
  // earlier one wrote.
  ReportText->setVisible(!lines.isEmpty());
  ShelfList->setCurrentItem(nullptr);  // the library in use becomes the chosen one
  listShelf();
  // Exactly one signal goes out for each import: libraryReplaced when the program now reads the
  // new library, shelfChanged when it was merely put on the shelf.
  if (report_.inUse) {
    emit libraryReplaced();
  } else {
    // Adds to the status set at the top of this method, so the size of the new library stays in
    // view.
    showStatus(StatusLabel->text() +
               QStringLiteral(" Program i dalje cita dosadasnju Bibliju; nova je na kartici \"Biblije\"."));
    emit shelfChanged();
  }
}

}  // namespace biblija
