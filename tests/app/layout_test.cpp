// Places, sizes, tool tips and focus order of the window's controls.
#include <map>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "window_fixture.h"

namespace biblija::testing {
namespace {

// Checks where the window's controls sit, how they follow a resize, and how tool tips, the Tab
// key, menus and right clicks behave. Both fixtures start a window before each test, so no size,
// focus or open menu carries over from one test to the next. Controls and actions are found by
// object name, so renaming one breaks the tests that ask for it. Tests that resize let Qt handle
// the pending events before they measure, and the expected numbers are the design's own or are
// worked out from the client size.
class LayoutTest : public WindowTest {
 protected:
  void SetUp() override { startWindow(); }

  // Resizes the window so that its client area (below the menu bar) has size.
  void resizeClient(QSize size) const {
    // The form's size includes the menu bar, so its height is added to leave the central widget
    // exactly the size asked for.
    form->resize(size.width(), size.height() + form->menuBar()->height());
    QCoreApplication::processEvents();
    // Stops a minimum size or a late layout from passing unseen: all sums that follow start from
    // this size. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(form->centralWidget()->size(), size);
  }
  // The rectangle is relative to the control's parent, not to the window: a control at y 2 in a
  // panel at y 62 is 64 below the top of the client area.
  QRect place(const char* name) const { return control(name)->geometry(); }
};

TEST_F(LayoutTest, EveryControlHasItsPlaceAtDesignSize) {
  EXPECT_EQ(form->windowTitle(), "Versokalmin Biblije");
  EXPECT_EQ(form->centralWidget()->size(), QSize(792, 526));
  // Each place is x, y, width, height. The heights add up: the tool bar's 62 and a panel's 464
  // make 526, and the location bar's 26 and the browser's 438 make 464. The lists open with 20
  // whole rows each, 300 being 20 times 15 and 280 being 20 times 14.
  const struct {
    const char* name;
    QRect place;
  } expected[] = {
      {"ToolBar1", {0, 0, 792, 62}},         {"Panel1", {0, 62, 792, 464}},
      {"Panel2", {0, 62, 792, 464}},         {"Panel3", {0, 62, 792, 464}},
      {"GIFImage1", {2, 2, 788, 450}},       {"ProgressBar1", {2, 452, 788, 10}},
      {"Label1", {552, 422, 217, 15}},       {"Edit3", {48, 50, 137, 23}},
      {"Edit31", {48, 79, 137, 23}},         {"Edit1", {216, 50, 137, 23}},
      {"Edit2", {216, 79, 137, 23}},         {"Edit4", {384, 50, 137, 23}},
      {"Edit41", {384, 79, 137, 23}},        {"SpeedButton1", {575, 16, 162, 105}},
      {"SpeedButton2", {696, 72, 41, 49}},   {"ListBox1", {24, 136, 505, 300}},
      {"CheckListBox1", {552, 136, 220, 280}}, {"Panel4", {2, 2, 448, 460}},
      {"Panel5", {450, 2, 340, 460}},        {"ShockwaveFlash1", {0, 0, 448, 460}},
      {"Memo2", {0, 0, 340, 460}},           {"LocationBar1", {0, 0, 792, 26}},
      {"WebBrowser1", {0, 26, 792, 438}},
  };
  for (const auto& [name, rect] : expected) EXPECT_EQ(place(name), rect) << name;

  // The column labels are as wide as their texts (within a pixel or two of
  // the design's Arial widths) and one text line high.
  const struct {
    const char* name;
    QPoint at;
    int designWidth;
  } labels[] = {{"Label4", {48, 30}, 122}, {"Label2", {216, 30}, 124}, {"Label5", {384, 30}, 89}};
  for (const auto& [name, at, designWidth] : labels) {
    EXPECT_EQ(place(name).topLeft(), at) << name;
    EXPECT_EQ(place(name).height(), 15) << name;
    EXPECT_NEAR(place(name).width(), designWidth, 3) << name;
  }
  // The three panels share one rectangle, so geometry can't tell which is in front; just the
  // search panel may show at the start.
  EXPECT_TRUE(control("Panel1")->isVisible());
  EXPECT_FALSE(control("Panel2")->isVisible());
  EXPECT_FALSE(control("Panel3")->isVisible());
}

TEST_F(LayoutTest, AnchoredControlsFollowTheEdgesAndListsKeepWholeRows) {
  // 100 more than the design size each way, so a control either grows by 100, moves by 100 or
  // stays, depending on the edges it is anchored to. The book list moves right and keeps its width
  // of 220, while the result list widens from 505 to 605.
  resizeClient({892, 626});
  EXPECT_EQ(place("ListBox1"), QRect(24, 136, 605, 390));  // 400 cut to 26 rows of 15
  EXPECT_EQ(place("CheckListBox1"), QRect(652, 136, 220, 378));  // 380 cut to 27 rows of 14
  EXPECT_EQ(place("Label1"), QRect(652, 522, 217, 15));
  EXPECT_EQ(place("GIFImage1"), QRect(2, 2, 888, 550));
  EXPECT_EQ(place("ProgressBar1"), QRect(2, 552, 888, 10));
  EXPECT_EQ(place("Panel5"), QRect(550, 2, 340, 560));
  EXPECT_EQ(place("ShockwaveFlash1"), QRect(0, 0, 548, 560));
  EXPECT_EQ(place("LocationBar1"), QRect(0, 0, 892, 26));
  EXPECT_EQ(place("WebBrowser1"), QRect(0, 26, 892, 538));
  // The fields, the column labels and the picture buttons stay where they were.
  EXPECT_EQ(place("Edit3"), QRect(48, 50, 137, 23));
  EXPECT_EQ(place("Edit41"), QRect(384, 79, 137, 23));
  EXPECT_EQ(place("Label5").topLeft(), QPoint(384, 30));
  EXPECT_EQ(place("SpeedButton1"), QRect(575, 16, 162, 105));
  EXPECT_EQ(place("SpeedButton2"), QRect(696, 72, 41, 49));

  // The sizes lie around the points where a row is gained or lost. At 540 high the panel has 478:
  // the result list gets 314, still 20 rows, but the book list gets 294, exactly 21. At 100 high
  // the panel has 38, less than the lists' top at 136, so both heights must be 0.
  for (const QSize client : {QSize(700, 400), QSize(1000, 777), QSize(792, 527), QSize(792, 540),
                             QSize(600, 250), QSize(300, 100)}) {
    resizeClient(client);
    const int panelHeight = client.height() - 62;
    const int listHeight = place("ListBox1").height();
    const int booksHeight = place("CheckListBox1").height();
    EXPECT_EQ(listHeight % 15, 0) << client.height();
    EXPECT_EQ(booksHeight % 14, 0) << client.height();
    // 136 is the list's top and 28 the space kept below it; dividing and multiplying by 15 drops
    // the part row. Without max a small window would give a negative height to expect.
    EXPECT_EQ(listHeight, std::max(0, panelHeight - 136 - 28) / 15 * 15) << client.height();
    EXPECT_EQ(booksHeight, std::max(0, panelHeight - 136 - 48) / 14 * 14) << client.height();
    // 24 is the left margin and 263 what stays free on the right: 792 - 24 - 263 = 505.
    EXPECT_EQ(place("ListBox1").width(), std::max(0, client.width() - 24 - 263));
  }
}

TEST_F(LayoutTest, ToolButtonsShareTheWindowsWidth) {
  // One tenth of the width the window would have in a frame of 4 pixels a
  // side, less 1, whatever frame it really has (none offscreen).
  const struct {
    int clientWidth;
    int buttonWidth;
  } cases[] = {{792, 79}, {632, 63}, {784, 78}, {1001, 99}, {1002, 100}};
  // Worked through: 792 + 8 = 800, a tenth is 80, less 1 is 79. The division drops the remainder,
  // so 1001 gives 1009 / 10 - 1 = 99 and one pixel more gives 100.
  for (const auto& [clientWidth, buttonWidth] : cases) {
    // The opening width is measured without a resize, which shows that the buttons are right
    // before any resize happens. This case has to stay first, as the others change the width.
    if (clientWidth == 792) {
      EXPECT_EQ(form->centralWidget()->width(), 792);  // the window as it opens
    } else {
      form->resize(clientWidth, form->height());
      QCoreApplication::processEvents();
      ASSERT_EQ(form->centralWidget()->width(), clientWidth);
    }
    EXPECT_EQ(place("ToolButton1"), QRect(0, 0, buttonWidth, 62)) << clientWidth;
    // Nine widths lie before this button, so its place also proves that what stands between takes
    // nine equal shares. At 792 it starts at 711 and ends at 790.
    EXPECT_EQ(place("ToolButton7"), QRect(9 * buttonWidth, 0, buttonWidth, 62)) << clientWidth;
  }
  // The gap is disabled for the whole run; the first one holds the notes mode.
  EXPECT_TRUE(control("ToolButton3")->isEnabled());
  EXPECT_FALSE(control("ToolButton9")->isEnabled());
}

TEST_F(LayoutTest, ToolTipsOnlyWhereListed) {
  const std::map<QString, QString> tips = {
      {"SpeedButton1", "Pretrazi"},           {"SpeedButton2", "Obrisi reci"},
      {"Edit1", "Sadrzi rec"},                {"ToolButton1", "Versokalmin"},
      {"ToolButton2", "Biblija"},             {"ToolButton4", "Sadrzaj"},
      {"ToolButton3", "Beleske"},
      {"ToolButton8", "Informacije"},         {"ToolButton10", "Selektuj sve knjige"},
      {"ToolButton5", "Obrisi selekciju"},    {"ToolButton6", "Selektuj Stari Zavet"},
      {"ToolButton7", "Selektuj Novi Zavet"},
  };
  std::map<QString, QString> found;
  // The search goes through nested widgets too, and comparing whole maps catches an extra tip as
  // well as a missing one. A widget with a tip but no name would show up under an empty key.
  for (const QWidget* widget : form->findChildren<QWidget*>())
    if (!widget->toolTip().isEmpty()) found[widget->objectName()] = widget->toolTip();
  EXPECT_EQ(found, tips);
}

TEST_F(LayoutTest, TabVisitsTheSixFieldsInOrderAndPassesTheListsBy) {
  EXPECT_EQ(QApplication::focusWidget(), control("Edit3"));
  // Each press starts from the field the last one reached: down a column, then on to the next. The
  // closing Edit3 shows that the round wraps.
  for (const char* next : {"Edit31", "Edit1", "Edit2", "Edit4", "Edit41", "Edit3"}) {
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control(next)) << next;
  }
  // From a list clicked into, Tab goes on to a field and never to the other list.
  for (const char* list : {"ListBox1", "CheckListBox1"}) {
    control(list)->setFocus(Qt::MouseFocusReason);
    // Seven presses are one more than the six fields, so a full round is covered with the step
    // back to its start.
    for (int i = 0; i < 7; ++i) {
      pressKey(Qt::Key_Tab);
      EXPECT_NE(QApplication::focusWidget(), control("ListBox1"));
      EXPECT_NE(QApplication::focusWidget(), control("CheckListBox1"));
    }
  }
}

}  // namespace
}  // namespace biblija::testing

namespace biblija::testing {
namespace {

class MenuTest : public WindowTest {
 protected:
  void SetUp() override { startWindow(); }

  // A function that returns a value can't use ASSERT, so a missing action is reported by name and
  // null goes back to the caller.
  QAction* action(const char* name) const {
    QAction* found = form->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // A caption as shown, without the access key mark.
  static QString caption(const QAction& action) { return QString(action.text()).remove(QLatin1Char('&')); }

  // A right click as the desktop delivers it, at a point of a control.
  void rightClick(QWidget* control) const {
    // The click is sent to the native window, hence the mapping to the form's coordinates. Qt
    // makes the context menu event from mouse input arriving there; a click sent straight to the
    // widget would bring just the press and release.
    const QPoint at = control->mapTo(form.get(), control->rect().center());
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
  }
};

TEST_F(MenuTest, MainMenuItemsHaveTheirCaptionsAndFunctionKeys) {
  // An empty key means that the item must have no shortcut. Spaces at the end of a caption count.
  // Zoom and print use Qt's standard keys, so the expected shortcut follows the platform.
  const struct {
    const char* name;
    const char* caption;
    QKeySequence key;
  } items[] = {
      {"Pretrazivanje1", "Versokalmin  ", QKeySequence(Qt::Key_F1)},
      {"Citanje1", "Biblija", QKeySequence(Qt::Key_F2)},
      {"SadrzajSvetogPisma1", "Sadrzaj", QKeySequence(Qt::Key_F3)},
      {"Informacije1", "Informacije", QKeySequence(Qt::Key_F4)},
      {"Beleske2", "Beleske", QKeySequence(Qt::Key_F5)},
      {"Izlaz1", "Izlaz", {}},
      {"Iskopiraj2", "Iskopiraj", {}},
      {"Snimanje1", "Snimi rezultat", {}},
      {"SnimanjeIzbora1", "Snimi izbor", {}},
      {"Obrisireci1", "Obrisi reci", QKeySequence(Qt::Key_F8)},
      {"Selektujsveknjige1", "Selektuj sve knjige  ", QKeySequence(Qt::Key_F9)},
      {"Obrisiselektovaneknjige1", "Obrisi selekciju", QKeySequence(Qt::Key_F10)},
      {"SelektujStariZavet1", "Selektuj Stari Zavet", QKeySequence(Qt::Key_F11)},
      {"SelektujNoviZavet1", "Selektuj Novi Zavet  ", QKeySequence(Qt::Key_F12)},
      {"StampajRezultat1", "Stampaj rezultat...", {}},
      {"StampajIzbor1", "Stampaj izbor...", {}},
      {"RezultatPdf1", "Sacuvaj rezultat kao PDF...", {}},
      {"IzborPdf1", "Sacuvaj izbor kao PDF...", {}},
      {"VeceSlovo1", "Vece slovo", QKeySequence(QKeySequence::ZoomIn)},
      {"ManjeSlovo1", "Manje slovo", QKeySequence(QKeySequence::ZoomOut)},
      {"ObicnoSlovo1", "Obicna velicina slova", QKeySequence(Qt::CTRL | Qt::Key_0)},
      {"SledecaGlava1", "Sledeca glava", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
      {"PrethodnaGlava1", "Prethodna glava", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
      {"StampajGlavu1", "Stampaj glavu...", QKeySequence(QKeySequence::Print)},
      {"GlavaPdf1", "Sacuvaj glavu kao PDF...", {}},
  };
  for (const auto& [name, text, key] : items) {
    EXPECT_EQ(caption(*action(name)), QString::fromLatin1(text)) << name;
    EXPECT_EQ(action(name)->shortcut(), key) << name;
    EXPECT_TRUE(action(name)->text().contains(QLatin1Char('&'))) << name;  // an access key
  }
  QStringList menus;
  for (const QAction* menu : form->menuBar()->actions()) menus << caption(*menu);
  EXPECT_EQ(menus, QStringList({"Program", "Rezultat", "Selekcija knjiga", "Prikaz"}));
  // Compares the action itself, not its caption: the menu must end with the very item that F8
  // triggers.
  EXPECT_EQ(form->menuBar()->findChild<QMenu*>("Izbor1")->actions().constLast(), action("Obrisireci1"));
}

TEST_F(MenuTest, RightClicksOpenTheContextMenusWithShowVerseInBold) {
  rightClick(control("ListBox1"));
  // Looks right after the click, so the menu has to open without holding up the caller until it
  // closes.
  ASSERT_EQ(QApplication::activePopupWidget(), form->PopupMenu1);
  QStringList captions;
  for (const QAction* item : form->PopupMenu1->actions()) captions << caption(*item);
  // A separator is an action with an empty caption, so adding one to the menu would change this
  // list.
  EXPECT_EQ(captions, QStringList({"Prikazi stih", "Iskopiraj", "Beleske"}));
  EXPECT_EQ(form->PopupMenu1->defaultAction(), action("PrikaziuSvetomPismu1"));
  // Whether a default action is drawn bold depends on the style, so the font is checked as well.
  EXPECT_TRUE(action("PrikaziuSvetomPismu1")->font().bold());
  // An open popup takes the mouse input, so the next right click would not reach the book list.
  form->PopupMenu1->close();

  rightClick(control("CheckListBox1"));
  ASSERT_EQ(QApplication::activePopupWidget(), form->PopupMenu2);
  captions.clear();
  for (const QAction* item : form->PopupMenu2->actions()) captions << caption(*item);
  // Two captions lack the end spaces of their main menu namesakes, so these are actions of their
  // own, and a caption changed there does not change here.
  EXPECT_EQ(captions, QStringList({"Selektuj sve knjige", "Obrisi selekciju", "Selektuj Stari Zavet",
                                   "Selektuj Novi Zavet", "Prikazi knjigu"}));
  form->PopupMenu2->close();
}

}  // namespace
}  // namespace biblija::testing
