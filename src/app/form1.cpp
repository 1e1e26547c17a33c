#include "app/form1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include "app/client_area.h"
#include "app/info_panel.h"
#include "app/menu_focus.h"
#include "app/notes_panel.h"
#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/reader_panel.h"
#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "controls/window_style.h"
#include "library/catalogue.h"
#include "reader/shockwave_flash.h"
#include "selection/check_list_box.h"
#include "selection/save_dialog.h"

using namespace biblija;

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      SaveDialog1([this](const QString& offered) { return runSaveDialog(this, offered); },
                  [this](const QString& message) { showErrorMessage(this, message); }) {
  setObjectName(QStringLiteral("Form1"));
  setFont(timesFont(15));
  // The menu bar shows the desktop's menu font, not the window's.
  menuBar()->setFont(QGuiApplication::font());

  auto* client = new ClientArea(this);
  setCentralWidget(client);
  ToolBar1 = client->toolBar;
  Panel1 = client->searchPanel;
  Panel2 = client->readerPanel;
  Panel3 = client->infoPanel;
  Panel6 = client->notesPanel;

  bindMainMenu();
  bindToolButtons();
  bindContextMenus();
  bindControls();
  bindReferenceBar();
  giveKeyboardBackAfterMenus(*this);
  bindLocationBar();

  ProgramFolder = currentProgramFolder();
  showActiveBible();
  showSecondBible();
  watchShelf();
  placeOnScreen();
  Panel1->Edit3->setFocus();
  FormCreate();
}

void TForm1::placeOnScreen() {
  resize(ClientArea::kDesignSize.width(), ClientArea::kDesignSize.height() + menuBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
  }
}

void TForm1::FormCreate() {
  Session.markCriteriaChanged();
  if (!holdsInfoMovie(ProgramFolder)) {
    showMessageBox(this, {MessageBoxRequest::Kind::Confirmation, QStringLiteral("Confirm"),
                          QStringLiteral("Nedostaju fajlovi potrebni za rad programa!")});
    close();
    return;
  }
  ReaderLoaded = false;
  for (int row = 0; row < kBookCount; ++row) Panel1->CheckListBox1->setChecked(row, true);
  // LastQuery starts as six empty texts: the session is new.
  ShockwaveFlash2Movie = programFile(ProgramFolder, QString::fromLatin1(kIdleMovie));
  bookTable();
  openNotes();
  started_ = true;
}

void TForm1::ShowMode(QWidget* panel) {
  // The new panel first, so that a focus that leaves a hidden panel finds a
  // visible control.
  panel->show();
  for (QWidget* other : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                         static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel6)})
    if (other != panel) other->hide();
}

void TForm1::LoadIdleMovie() { Panel3->ShockwaveFlash1->setMovie(ShockwaveFlash2Movie); }

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (qobject_cast<QLineEdit*>(watched)) return Edit1KeyPress(key);
    if (watched == static_cast<QObject*>(Panel1->ListBox1)) return ListBox1KeyPress(key);
  }
  return QMainWindow::eventFilter(watched, event);
}
