// Which command each menu item, tool button, context menu item and control
// event runs.
#include "app/form1.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "app/flat_image_button.h"
#include "app/info_panel.h"
#include "app/main_menu.h"
#include "app/reader_panel.h"
#include "app/result_list_view.h"
#include "app/search_choice_settings.h"
#include "app/search_panel.h"
#include "app/tool_bar.h"
#include "app/view_commands.h"
#include "reader/shockwave_flash.h"
#include "reader/web_browser.h"
#include "selection/check_list_box.h"

using namespace biblija;

namespace {

using Handler = void (TForm1::*)();

// One row of a command table. A row that leaves out the key keeps Qt::Key_unknown, which stands
// for "no shortcut" until addCommands translates it.
struct Command {
  const char* name;
  const char* caption;
  Handler handler;
  Qt::Key key = Qt::Key_unknown;
};

// Adds the rows in table order and ties each action to its handler on the form. The form is the
// receiver of the connection, so Qt drops it when the form is destroyed. The handlers take no
// argument, so the checked state that triggered() carries is discarded.
void addCommands(QMenu& menu, TForm1& form, std::initializer_list<Command> commands) {
  for (const Command& command : commands) {
    // Qt::Key_unknown must become an empty sequence here: a QKeySequence built from it would not
    // be empty and would count as a shortcut.
    const QKeySequence key = command.key == Qt::Key_unknown ? QKeySequence() : QKeySequence(command.key);
    QAction* action = addMenuCommand(menu, command.name, QString::fromUtf8(command.caption), key);
    QObject::connect(action, &QAction::triggered, &form, command.handler);
  }
}

// The bar owns the menu it returns, so callers fill it but never delete it. The object name is set
// apart from the caption, so the caption can change without affecting lookups by name.
QMenu* addMenu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// A checkable item before the menu's last one.
QAction* insertSwitch(QMenu& menu, const char* name, const char* caption) {
  auto* item = new QAction(QString::fromLatin1(caption), &menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setCheckable(true);
  // The menu must already hold an item, since constLast() needs one. Each call inserts directly
  // before that last item, so switches added one after another keep the order of the calls.
  // insertAction() does not take ownership; the menu owns the item as its parent.
  menu.insertAction(menu.actions().constLast(), item);
  return item;
}

// Opens menu at a point of widget, on the context menu request of the widget.
void giveContextMenu(QWidget& widget, QMenu* menu) {
  // With this policy the widget emits customContextMenuRequested instead of handling the request
  // itself; without it the connection below would never fire.
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  // The point arrives in the widget's own coordinates, while popup() wants screen coordinates. The
  // menu is the receiver, so the connection ends with it.
  QObject::connect(&widget, &QWidget::customContextMenuRequested, menu,
                   [&widget, menu](const QPoint& at) { menu->popup(widget.mapToGlobal(at)); });
}

}  // namespace

// Must run before bindControls, which sets SlobodnaPretraga1 and, through bindFormsSearch,
// SviOblici1, and before bindContextMenus, which calls Prikaz1. All three are created here.
void TForm1::bindMainMenu() {
  QMenuBar& bar = *menuBar();
  bar.setObjectName(QStringLiteral("MainMenu1"));
  QMenu& program = *addMenu(bar, "Program1", "Program");
  addCommands(program, *this,
              {{"Pretrazivanje1", "Versokalmin  ", &TForm1::Pretrazivanje1Click, Qt::Key_F1},
               {"Citanje1", "Biblija", &TForm1::Citanje1Click, Qt::Key_F2},
               {"SadrzajSvetogPisma1", "Sadrzaj", &TForm1::Button9Click, Qt::Key_F3},
               {"Informacije1", "Informacije", &TForm1::ToolButton8Click, Qt::Key_F4},
               {"Beleske2", "Beleske", &TForm1::ToolButton3Click, Qt::Key_F5},
               {"Izlaz1", "Izlaz", &TForm1::Izlaz1Click}});
  // Everything from here to Biblioteka1 goes in before the last item, Izlaz1. The menu therefore
  // reads Beleske2, SlobodnaPretraga1, SviOblici1, Biblije1, Biblioteka1, Izlaz1, and the exit
  // stays at the bottom. Appending Izlaz1 later would break that rule.
  SlobodnaPretraga1 = insertSwitch(program, "SlobodnaPretraga1", "Slobodna pretraga");
  SviOblici1 = insertSwitch(program, "SviOblici1", "Svi oblici reci");
  auto* library = new QAction(QStringLiteral("Biblioteka..."), &program);
  library->setObjectName(QStringLiteral("Biblioteka1"));
  Biblije1 = new QMenu(QStringLiteral("Biblije"), &program);
  Biblije1->setObjectName(QStringLiteral("Biblije1"));
  program.insertMenu(program.actions().constLast(), Biblije1);
  // The submenu starts empty and is rebuilt just before each opening, so it shows the shelf as it
  // is at that moment.
  connect(Biblije1, &QMenu::aboutToShow, this, &TForm1::fillBibleMenu);
  program.insertAction(program.actions().constLast(), library);
  connect(library, &QAction::triggered, this, &TForm1::Biblioteka1Click);
  addCommands(*addMenu(bar, "Izbor1", "Rezultat"), *this,
              {{"Iskopiraj2", "Iskopiraj", &TForm1::Iskopiraj1Click},
               {"Snimanje1", "Snimi rezultat", &TForm1::Button6Click},
               {"SnimanjeIzbora1", "Snimi izbor", &TForm1::Button7Click},
               {"Obrisireci1", "Obrisi reci", &TForm1::Button8Click, Qt::Key_F8}});
  addCommands(*addMenu(bar, "Selekcijaknjiga1", "Selekcija knjiga"), *this,
              {{"Selektujsveknjige1", "Selektuj sve knjige  ", &TForm1::Button2Click, Qt::Key_F9},
               {"Obrisiselektovaneknjige1", "Obrisi selekciju", &TForm1::Button4Click, Qt::Key_F10},
               {"SelektujStariZavet1", "Selektuj Stari Zavet", &TForm1::Button5Click, Qt::Key_F11},
               {"SelektujNoviZavet1", "Selektuj Novi Zavet  ", &TForm1::Button3Click, Qt::Key_F12}});
  Uporedo1 = new QMenu(QStringLiteral("Uporedo sa"), this);
  Uporedo1->setObjectName(QStringLiteral("Uporedo1"));
  // As with Biblije1, the entries are made on opening, so nothing has to update this menu in
  // between.
  connect(Uporedo1, &QMenu::aboutToShow, this, &TForm1::fillSecondBibleMenu);
  Prikaz1 = new ViewCommands(*this);
  // Comes last so that the menus and items added above are in place when the access keys are given
  // out.
  assignAccessKeys(bar);
}

// Most buttons share their handler with a menu command, so a change to such a handler affects
// both. ToolButton1 differs from Pretrazivanje1: its handler loads the idle movie before it shows
// the search panel.
void TForm1::bindToolButtons() {
  struct Button {
    const char* name;
    int image;  // -1: a disabled gap
    const char* tip;
    Handler handler;
  };
  static const Button buttons[] = {
      {"ToolButton1", 0, "Versokalmin", &TForm1::ToolButton1Click},
      {"ToolButton2", 1, "Biblija", &TForm1::ToolButton2Click},
      {"ToolButton3", 8, "Beleske", &TForm1::ToolButton3Click},
      {"ToolButton4", 2, "Sadrzaj", &TForm1::Button9Click},
      {"ToolButton8", 3, "Informacije", &TForm1::ToolButton8Click},
      {"ToolButton9", -1, "", nullptr},
      {"ToolButton10", 6, "Selektuj sve knjige", &TForm1::Button2Click},
      {"ToolButton5", 7, "Obrisi selekciju", &TForm1::Button4Click},
      {"ToolButton6", 4, "Selektuj Stari Zavet", &TForm1::Button5Click},
      {"ToolButton7", 5, "Selektuj Novi Zavet", &TForm1::Button3Click},
  };
  for (const Button& button : buttons) {
    FlatImageButton* added = ToolBar1->addButton(button.name, button.image, QString::fromLatin1(button.tip));
    // The gap's row has a null handler, and a null member pointer must not be connected, as the
    // click would call through it.
    if (button.handler) connect(added, &QAbstractButton::clicked, this, button.handler);
  }
}

// Needs Prikaz1 from bindMainMenu. The handlers are those of the main menu where the commands are
// the same, so the two cannot drift apart.
void TForm1::bindContextMenus() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  addCommands(*PopupMenu1, *this,
              {{"PrikaziuSvetomPismu1", "Prikazi stih", &TForm1::PrikaziuSvetomPismu1Click},
               {"Iskopiraj1", "Iskopiraj", &TForm1::Iskopiraj1Click}});
  // The default item, in bold.
  QAction* showVerse = PopupMenu1->actions().constFirst();
  PopupMenu1->setDefaultAction(showVerse);
  QFont bold = showVerse->font();
  bold.setBold(true);
  showVerse->setFont(bold);
  // Creates Beleske1, so it has to precede both addMenu calls that hang that submenu into
  // PopupMenu1 and into the reader's menu. One submenu can serve both because its commands ask
  // notesTarget, when they run, which verse is meant.
  bindNotes();
  PopupMenu1->addMenu(Beleske1);
  assignAccessKeys(*PopupMenu1);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  addCommands(*PopupMenu2, *this,
              {{"Selektujsveknjige2", "Selektuj sve knjige", &TForm1::Button2Click},
               {"Obrisiselekciju1", "Obrisi selekciju", &TForm1::Button4Click},
               {"SelektujStariZavet2", "Selektuj Stari Zavet", &TForm1::Button5Click},
               {"SelektujNoviZavet2", "Selektuj Novi Zavet", &TForm1::Button3Click},
               {"Prikazi1", "Prikazi knjigu", &TForm1::Prikazi1Click}});
  assignAccessKeys(*PopupMenu2);

  giveContextMenu(*Panel1->ListBox1, PopupMenu1);
  giveContextMenu(*Panel2, PopupMenu1);
  QMenu* reader = Prikaz1->readerMenu(showVerse);
  reader->addMenu(Beleske1);
  Panel2->WebBrowser1->setPopupMenu(reader);
  Panel1->CheckListBox1->setPopupMenu(PopupMenu2);
}

void TForm1::bindControls() {
  SearchPanel& search = *Panel1;
  // The window receives the events of these six fields before the fields do, in its eventFilter.
  for (QLineEdit* field : {search.Edit3, search.Edit31, search.Edit1, search.Edit2, search.Edit4, search.Edit41})
    field->installEventFilter(this);
  connect(search.SpeedButton1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
  connect(search.SpeedButton2, &QAbstractButton::clicked, this, &TForm1::Button8Click);
  const bool loose = savedLooseSearch();
  // Both switches get the saved value before their signals are connected, so restoring it at the
  // start does not run CheckBox1Click as if the user had made a choice.
  search.CheckBox1->setChecked(loose);
  SlobodnaPretraga1->setChecked(loose);
  connect(search.CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
  connect(SlobodnaPretraga1, &QAction::toggled, this, &TForm1::CheckBox1Click);
  bindFormsSearch();
  search.ListBox1->installEventFilter(this);
  connect(search.ListBox1, &ResultListView::listDoubleClicked, this, &TForm1::ListBox1DblClick);
  // Ctrl+C and Ctrl+Insert copy as "Iskopiraj" does, every selected line with
  // its CR LF, not the item view's one current line.
  auto* copy = new QAction(search.ListBox1);
  copy->setShortcuts(QKeySequence::Copy);
  // The shortcut works only while the list itself has the focus, so Ctrl+C in a search field still
  // copies that field's text.
  copy->setShortcutContext(Qt::WidgetShortcut);
  // Being the action's parent is not enough: a shortcut is active only once the action has been
  // added to a widget.
  search.ListBox1->addAction(copy);
  connect(copy, &QAction::triggered, this, &TForm1::Iskopiraj1Click);
  connect(search.CheckListBox1, &CheckListBox::rowSelectedByUser, this, &TForm1::CheckListBox1Click);
  connect(search.CheckListBox1, &CheckListBox::checkToggledByList, this, &TForm1::CheckListBox1ClickCheck);
  connect(Panel3->ShockwaveFlash1, &TShockwaveFlash::focusExited, this, &TForm1::ShockwaveFlash1Exit);
}
