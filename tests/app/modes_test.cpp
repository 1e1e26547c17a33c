// The three modes, the movies of the information player and the function
// keys, which work in every mode whatever has the focus.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/program_folder.h"
#include "library/catalogue.h"
#include "reader/shockwave_flash.h"
#include "selection/check_list_box.h"
#include "window_fixture.h"

namespace biblija::testing {
namespace {

class ModesTest : public WindowTest {
 protected:
  void SetUp() override { startWindow(); }

  TShockwaveFlash& player() const { return *control<TShockwaveFlash>("ShockwaveFlash1"); }
  QString movie(const char* name) const { return QString::fromStdString((folder.path() / name).string()); }
  void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

  // The one panel shown.
  QString mode() const {
    QString shown;
    for (const char* panel : {"Panel1", "Panel2", "Panel3"})
      if (control(panel)->isVisible()) shown += QString::fromLatin1(panel);
    return shown;
  }

  int checkedBooks() const {
    const CheckListBox& books = *control<CheckListBox>("CheckListBox1");
    int count = 0;
    for (int row = 0; row < kBookCount; ++row) count += books.isChecked(row);
    return count;
  }

  // Waits until the movie has run past its second frame.
  void letPlay() const { ASSERT_TRUE(QTest::qWaitFor([this] { return player().currentFrame() > 1; })); }
  // Whether the frame changes within three frame lengths of the movie.
  bool frameMovesOn() const {
    const int frame = player().currentFrame();
    return QTest::qWaitFor([this, frame] { return player().currentFrame() != frame; }, 300);
  }
  // A movie started from its first frame shows that frame, or already the
  // second: a player that never ran loads the next frame as it starts.
  static constexpr int kJustStarted = 1;
};

TEST_F(ModesTest, TheInformationModePlaysItsMovieFromTheFirstFrameWithTheFocus) {
  click("ToolButton8");
  EXPECT_EQ(mode(), "Panel3");
  EXPECT_EQ(player().movie(), movie(kInfoMovie));
  EXPECT_TRUE(player().isPlaying());
  EXPECT_EQ(QApplication::focusWidget(), &player());

  letPlay();
  click("ToolButton8");  // again: from the first frame
  EXPECT_LE(player().currentFrame(), kJustStarted);
  EXPECT_TRUE(player().isPlaying());
}

// The help of the information mode tells of the window's commands by the
// keys and captions the window really has.
TEST_F(ModesTest, TheHelpTextNamesTheCommandsByTheirKeysAndCaptions) {
  pressKey(Qt::Key_F4);
  const QString help = control<QPlainTextEdit>("Memo2")->toPlainText();
  for (const char* name :
       {"IdiNaStih1", "ObicnoSlovo1", "SledecaGlava1", "PrethodnaGlava1", "StampajGlavu1", "Obrisireci1"}) {
    const QAction* action = control<QAction>(name);
    ASSERT_NE(action, nullptr);
    const QString key = action->shortcut().toString(QKeySequence::PortableText);
    EXPECT_FALSE(key.isEmpty()) << name;
    EXPECT_TRUE(help.contains(key)) << name << " " << key.toStdString();
  }
  for (const char* name : {"SlobodnaPretraga1", "Biblioteka1", "IdiNaStih1", "GlavaPdf1"}) {
    const QAction* action = control<QAction>(name);
    ASSERT_NE(action, nullptr);
    const QString caption = action->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(help.contains(caption)) << name << " " << caption.toStdString();
  }
  for (const char* text : {"Ctrl+plus", "Ctrl+minus", "Uporedo sa", "Biblije", "polic"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
  // What the program no longer asks: Cyrillic alone, and its own folder.
  for (const char* text : {"cirilicom", "iz svoje fascikle"})
    EXPECT_FALSE(help.contains(QString::fromUtf8(text))) << text;
}

TEST_F(ModesTest, LeavingThePlayerStopsTheMovieUntilAResizeRestartsIt) {
  click("ToolButton8");
  letPlay();
  QTest::mouseClick(control<QPlainTextEdit>("Memo2")->viewport(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), control("Memo2"));
  EXPECT_FALSE(player().isPlaying());
  ASSERT_GT(player().currentFrame(), 1);
  EXPECT_FALSE(frameMovesOn());

  form->resize(form->width() + 10, form->height());
  QCoreApplication::processEvents();
  EXPECT_LE(player().currentFrame(), kJustStarted);
  EXPECT_TRUE(player().isPlaying());
}

TEST_F(ModesTest, TheSearchToolButtonPutsTheIdleMovieBackButF1OnlySwitches) {
  click("ToolButton8");
  pressKey(Qt::Key_F1);
  EXPECT_EQ(mode(), "Panel1");
  EXPECT_EQ(player().movie(), movie(kInfoMovie));
  EXPECT_FALSE(player().isPlaying());  // the player lost the focus as its panel was hidden

  click("ToolButton8");
  click("ToolButton1");
  EXPECT_EQ(mode(), "Panel1");
  EXPECT_EQ(player().movie(), movie(kIdleMovie));
}

TEST_F(ModesTest, FunctionKeysWorkInEveryModeWhateverHasTheFocus) {
  const std::pair<const char*, std::function<void()>> starts[] = {
      {"search mode, field", [this] { pressKey(Qt::Key_F1); }},
      {"search mode, result list", [this] { control("ListBox1")->setFocus(); }},
      {"information mode, player", [this] { click("ToolButton8"); }},
      {"information mode, help text",
       [this] {
         click("ToolButton8");
         control("Memo2")->setFocus();
       }},
      {"reader mode, browser",
       [this] {
         pressKey(Qt::Key_F2);
         control("WebBrowser1")->setFocus();
       }},
  };

  for (const auto& [where, enter] : starts) {
    SCOPED_TRACE(where);
    enter();
    pressKey(Qt::Key_F11);
    EXPECT_EQ(mode(), "Panel1");
    EXPECT_EQ(checkedBooks(), 39);

    enter();
    pressKey(Qt::Key_F12);
    EXPECT_EQ(mode(), "Panel1");
    EXPECT_EQ(checkedBooks(), 27);

    enter();
    QSignalSpy clearSelection(form->findChild<QAction*>(QStringLiteral("Obrisiselektovaneknjige1")),
                              &QAction::triggered);
    pressKey(Qt::Key_F10);
    EXPECT_EQ(clearSelection.count(), 1);  // the command ran once, as the key's own
    EXPECT_EQ(checkedBooks(), 0);
    EXPECT_EQ(form->menuBar()->activeAction(), nullptr);  // F10 does not open the menu bar
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    enter();
    pressKey(Qt::Key_F9);
    EXPECT_EQ(mode(), "Panel1");
    EXPECT_EQ(checkedBooks(), 66);
    EXPECT_EQ(player().movie(), movie(kIdleMovie));

    enter();
    control<QLineEdit>("Edit4")->setText(QStringLiteral("реч"));
    pressKey(Qt::Key_F8);
    EXPECT_EQ(control<QLineEdit>("Edit4")->text(), "");

    enter();
    pressKey(Qt::Key_F2);
    EXPECT_EQ(mode(), "Panel2");
    EXPECT_EQ(player().movie(), movie(kIdleMovie));

    enter();
    pressKey(Qt::Key_F3);
    EXPECT_EQ(mode(), "Panel2");

    enter();
    pressKey(Qt::Key_F4);
    EXPECT_EQ(mode(), "Panel3");
    EXPECT_EQ(player().movie(), movie(kInfoMovie));

    pressKey(Qt::Key_F1);
    EXPECT_EQ(mode(), "Panel1");
  }
}

// A menu of the menu bar closed with Escape gives the keyboard back to the
// control that had it: the next key types there.
TEST_F(ModesTest, EscapeClosesAMenuAndGivesTheKeyboardBack) {
  QMenuBar& bar = *form->menuBar();
  const std::pair<const char*, std::function<void(QWidget*)>> opens[] = {
      {"clicked", [&](QWidget*) {
         QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(bar.actions()[1]).center());
       }},
      {"access key", [&](QWidget* focus) { QTest::keyClick(focus, Qt::Key_P, Qt::AltModifier); }},
  };
  for (const char* name : {"ListBox1", "Edit3"})
    for (const auto& [how, open] : opens) {
      SCOPED_TRACE(std::string(name) + ", " + how);
      QWidget* before = control(name);
      before->setFocus();
      open(before);
      ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == before; }, 500))
          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
      EXPECT_EQ(bar.activeAction(), nullptr);
    }
  // Keys typed into the window go to the field again.
  auto* field = control<QLineEdit>("Edit3");
  field->clear();
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_B}) QTest::keyClick(form->windowHandle(), key);
  EXPECT_EQ(field->text(), "ab");
}

// The movies in capitals and mixed case: found as the start-up check finds them.
class MovieNamesTest : public WindowTest {};

TEST_F(MovieNamesTest, BothMoviesAreFoundWhateverTheirLetterCase) {
  const std::filesystem::path info = folder.path() / "VERSOKALMIN.SWF";
  const std::filesystem::path idle = folder.path() / "stop.SWF";
  std::filesystem::rename(folder.path() / kInfoMovie, info);
  std::filesystem::rename(folder.path() / kIdleMovie, idle);
  startWindow();
  EXPECT_EQ(form->idleMovie().toStdString(), idle.string());

  TShockwaveFlash& player = *control<TShockwaveFlash>("ShockwaveFlash1");
  QTest::mouseClick(control("ToolButton8"), Qt::LeftButton);
  EXPECT_EQ(player.movie().toStdString(), info.string());
  EXPECT_GE(player.currentFrame(), 0);  // a movie is loaded
  QTest::mouseClick(control("ToolButton1"), Qt::LeftButton);
  EXPECT_EQ(player.movie().toStdString(), idle.string());
  EXPECT_GE(player.currentFrame(), 0);
}

TEST_F(ModesTest, IzlazClosesTheWindow) {
  QAction* exit = form->findChild<QAction*>(QStringLiteral("Izlaz1"));
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace biblija::testing
