#pragma once
// The library manager: builds the program's library from a Bible installed
// for SWORD on this computer, from one in a SWORD repository (downloaded and
// installed for SWORD first), or from a Bible text file. The work runs off
// the window's thread with a progress bar and can be cancelled; the old
// library stays until the new one is complete. Every library built stays on
// the shelf, whose tab chooses the one the program reads, renames and
// removes them.
#include <QDialog>

#include "library_manager/background_work.h"
#include "library_manager/library_import.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace biblija {
namespace builder {
class Shelf;
}

class LibraryManagerDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds libraries as the folder `library`, the one the program reads.
  explicit LibraryManagerDialog(const QString& library, QWidget* parent = nullptr);

  // The tabs of the three sources and of the shelf, in this order.
  enum Source { Installed, Repository, TextFile, Bibles };

  QTabWidget* Sources;
  QTreeWidget* InstalledList;   // name, language, description
  QComboBox* RepositoryBox;     // the known repositories, then the last ones typed; an address or folder may be typed
  QPushButton* RefreshButton;   // lists the repository's Bibles
  QTreeWidget* RepositoryList;  // name, language, description
  QLineEdit* FileEdit;
  QPushButton* ChooseFileButton;
  QTreeWidget* ShelfList;  // name, source, date; the Bible in use in bold
  QPushButton* UseButton;
  QPushButton* RenameButton;
  QPushButton* RemoveButton;
  QLabel* StatusLabel;
  QProgressBar* ProgressBar;
  QPlainTextEdit* ReportText;  // what the last import left out
  QPushButton* BuildButton;
  QPushButton* CancelButton;
  QPushButton* CloseButton;

  // Whether work runs: a list being read, a download or a build.
  bool busy() const { return work_.running(); }

 // Closing while work runs cancels it first; the dialog closes once it stopped.
  void reject() override;

  // Lists the shelf, having taken a library from before it onto it: also
  // when the command line or another window changed it.
  void listShelf();

 signals:
  // Another library is in place: a new one, or another from the shelf.
  void libraryReplaced();
  // A Bible on the shelf was renamed or removed.
  void shelfChanged();

 protected:
  // Return and Enter start nothing but the list in the address box: QDialog
  // would click the default button of any dialog inside this one, such as
  // the consent question's "Da".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  QWidget* shelfTab();
  // The shelf beside the library the dialog builds.
  builder::Shelf shelf() const;
  QString chosenShelfEntry() const;  // the id, or empty
  void useChosenBible();
  void renameChosenBible();
  void removeChosenBible();
  void updateButtons();
  void showStatus(const QString& text);
  // Starts work with the buttons set for it, unless work runs; failed gets the
  // reason of an error, or an empty text when the work was cancelled.
  void run(std::function<void()> work, std::function<void()> succeeded,
           std::function<void(const QString& reason)> failed);

  void listInstalledBibles();
  // The repository address or folder chosen or typed.
  QString repositoryAddress() const;
  // Runs next at once for a local folder; for an address once the user
  // agreed to connect, asking once and remembering the answer.
  void withConsent(const std::function<void()>& next);
  void listRepositoryBibles();
  // Keeps a repository typed by hand, once its list was read, for later runs.
  void rememberIfTyped(const QString& repository);
  void chooseFile();
  void build();
  // Asks where the new library goes on the shelf, then imports it: in place
  // of one built from the same source, beside it, or not at all; and whether
  // the program reads it from then on or keeps the one it reads.
  void placeThenImport(const ImportSource& source);
  void askUseThenImport(const ImportSource& source);
  // A question with the answers given, the last one also the Escape key's;
  // answered gets the index of the answer chosen.
  void ask(const char* name, const QString& question, const QStringList& answers,
           const std::function<void(int answer)>& answered);
  // The import run on the work's thread, its progress posted to the bar.
  void importFrom(const ImportSource& source, const ShelfPlacement& placement);
  void importDone(const QString& sourceName);

  QString library_;
  ImportReport report_;
  bool closeWhenStopped_ = false;
  QMessageBox* ConsentQuestion = nullptr;
  QMessageBox* RemoveQuestion = nullptr;
  QMessageBox* PlacementQuestion = nullptr;  // the one asked before a build
  BackgroundWork work_;  // last: it waits for running work before the controls go
};

}  // namespace biblija
