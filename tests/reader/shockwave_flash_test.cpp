// TShockwaveFlash driven on the offscreen platform with movies the tests write.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "reader/shockwave_flash.h"
#include "test_movies.h"

namespace {

using ScaleMode = TShockwaveFlash::ScaleMode;
using Quality = TShockwaveFlash::Quality;

// Small movies are written to a temporary directory and played, then judged in two ways: by the
// state the player reports, and by the pixels of its panel grabbed as an image.
// AnimationPlayerTest supplies the directory, a 100 x 100 stage and the player, and most
// parameterised suites build on it. The scaling and quality tests add a stage of another size, and
// the focus test builds a window of its own. Frames advance only while events are processed, so
// the tests wait with qWaitFor for a state to arrive.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kPanel(0x67, 0x67, 0x67);  // the colour of the player's panel
// An upper limit, not a pause: qWaitFor returns as soon as its condition holds, so the full time
// is spent only when a test fails.
constexpr int kWaitMs = 5000;

// Each channel may be off by up to 8, which leaves room for small rounding in scaling and
// painting: a red of 247 passes for 255, and 246 does not.
bool near(QColor actual, QColor expected) {
  return std::abs(actual.red() - expected.red()) <= 8 && std::abs(actual.green() - expected.green()) <= 8 &&
         std::abs(actual.blue() - expected.blue()) <= 8;
}

// The player filling a panel of the panel colour, as on the information panel.
struct Stage {
  QWidget panel;
  // Owned by the panel, its parent, which deletes it. The panel is declared first because the
  // player's construction needs it.
  TShockwaveFlash* player;

  explicit Stage(QSize size) : player(new TShockwaveFlash(&panel)) {
    panel.resize(size);
    // Makes the panel paint its own colour beneath the player, so a spot the movie leaves
    // uncovered reads as kPanel.
    panel.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, kPanel);
    panel.setPalette(palette);
    // Taken from the panel's size once, so it has to follow the resize above.
    player->setGeometry(panel.rect());
  }

  // grab() renders the panel with its children even though the stage is never shown. Each call
  // paints anew, so it gives the picture of that moment.
  QColor colourAt(QPoint point) { return panel.grab().toImage().pixelColor(point); }
};

class AnimationPlayerTest : public ::testing::Test {
 protected:
  // Three plain frames, red, green and blue, 20 ms each.
  QString threeColours(bool loopForever = true) {
    return write("colours.swf", {plainFrame({20, 10}, kRed), plainFrame({20, 10}, kGreen),
                                 plainFrame({20, 10}, kBlue)},
                 loopForever);
  }

  QString write(const QString& name, const QList<QImage>& frames, bool loopForever = true) {
    const QString path = dir_.filePath(name);
    // 20 is the length of each frame in milliseconds; the 100 ms wait in frameMovesOn() is five of
    // these.
    writeTestMovie(path, frames, 20, loopForever);
    return path;
  }

  // Whether the frame changes within five frame lengths: waits for the change
  // itself and returns as soon as it comes.
  bool frameMovesOn() const {
    // Kept by value, so the wait compares against the frame at the start. When nothing moves, the
    // call takes the full 100 ms before it returns false.
    const int frame = player_.currentFrame();
    return QTest::qWaitFor([this, frame] { return player_.currentFrame() != frame; }, 100);
  }

  // Declared before the stage and so destroyed after it: the player is gone before its movie files
  // are removed.
  QTemporaryDir dir_;
  Stage stage_{{100, 100}};
  // Bound to the player inside stage_, which therefore has to be declared first.
  TShockwaveFlash& player_ = *stage_.player;
};

TEST_F(AnimationPlayerTest, CreatedEmptyWithTheCommonSettings) {
  EXPECT_TRUE(player_.movie().isEmpty());
  // -1 means that there is no frame; the first frame of a movie is 0.
  EXPECT_EQ(player_.currentFrame(), -1);
  EXPECT_EQ(player_.quality(), Quality::High);
  EXPECT_EQ(player_.scaleMode(), ScaleMode::ShowAll);
  EXPECT_TRUE(player_.loop());
  EXPECT_TRUE(player_.playOnLoad());
  EXPECT_EQ(player_.focusPolicy(), Qt::ClickFocus);
}

TEST_F(AnimationPlayerTest, SetMovieShowsItsFirstFrameAndGivesThePathBack) {
  // Set before the movie is loaded, because with the default the movie would start at once and
  // might leave frame 0 before the checks.
  player_.setPlayOnLoad(false);
  const QString path = threeColours();
  player_.setMovie(path);
  EXPECT_EQ(player_.movie(), path);
  EXPECT_EQ(player_.currentFrame(), 0);
  EXPECT_FALSE(player_.isPlaying());
  // The 20 x 10 frame is scaled to 100 x 50 and centred, covering rows 25 to 74, so the middle of
  // the stage lies inside it.
  EXPECT_TRUE(near(stage_.colourAt({50, 50}), kRed));
}

TEST_F(AnimationPlayerTest, SetMovieDropsTheMovieBefore) {
  player_.setPlayOnLoad(false);
  player_.setMovie(threeColours());
  player_.play();
  // The old movie has to be running and away from frame 0, otherwise the checks after the second
  // setMovie would hold without any reset.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() == 2; }, kWaitMs));
  player_.setMovie(write("yellow.swf", {plainFrame({20, 10}, kYellow)}));
  EXPECT_EQ(player_.currentFrame(), 0);
  // The first movie was playing when it was replaced, so the running state must not carry over
  // while playOnLoad is off.
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_TRUE(near(stage_.colourAt({50, 50}), kYellow));
}

struct PlayOnLoadCase {
  bool playOnLoad;
};
void PrintTo(const PlayOnLoadCase& c, std::ostream* os) { *os << (c.playOnLoad ? "On" : "Off"); }

// WithParamInterface adds the parameter to a fixture that is not itself parameterised; the suites
// below do the same.
class PlayOnLoadTest : public AnimationPlayerTest, public ::testing::WithParamInterface<PlayOnLoadCase> {};

TEST_P(PlayOnLoadTest, DecidesWhetherANewMovieRuns) {
  player_.setPlayOnLoad(GetParam().playOnLoad);
  player_.setMovie(threeColours());
  EXPECT_EQ(player_.isPlaying(), GetParam().playOnLoad);
  if (GetParam().playOnLoad)
    EXPECT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() > 0; }, kWaitMs));
  else {
    // Waits out five frame lengths first, so a movie that started late would be noticed before the
    // frame is checked.
    EXPECT_FALSE(frameMovesOn());
    EXPECT_EQ(player_.currentFrame(), 0);
  }
}

// The test names come from PrintTo through PrintToString, so what PrintTo writes must be usable as
// a name: here "On" and "Off".
INSTANTIATE_TEST_SUITE_P(OnAndOff, PlayOnLoadTest, ::testing::Values(PlayOnLoadCase{true}, PlayOnLoadCase{false}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(AnimationPlayerTest, PlayRunsOnFromTheCurrentFrameAndStopHalts) {
  player_.setPlayOnLoad(false);
  // With looping off in the file and in the player, frame 2 is where the movie ends, so the last
  // wait of this test cannot miss it.
  player_.setMovie(threeColours(false));
  player_.setLoop(false);
  player_.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() == 1; }, kWaitMs));
  player_.stop();
  // Called on a player that stop() has already halted: the second call must leave the state and
  // the frame as they are.
  player_.stopPlay();
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_FALSE(frameMovesOn());
  EXPECT_EQ(player_.currentFrame(), 1);
  EXPECT_TRUE(near(stage_.colourAt({50, 50}), kGreen));

  player_.play();  // on from the green frame, not from the start
  EXPECT_TRUE(player_.isPlaying());
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() == 2; }, kWaitMs));
}

TEST_F(AnimationPlayerTest, RewindShowsTheFirstFrameAndKeepsThePlayingState) {
  player_.setPlayOnLoad(false);
  player_.setMovie(threeColours());
  player_.play();
  // The last frame is as far from the start as this movie goes, and the wait also proves that it
  // was running.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() == 2; }, kWaitMs));
  player_.stop();
  player_.rewind();
  EXPECT_EQ(player_.currentFrame(), 0);
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_TRUE(near(stage_.colourAt({50, 50}), kRed));

  player_.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() == 2; }, kWaitMs));
  // This time the movie is running when it is rewound, so it has to go on from frame 0 and reach
  // frame 1 without another play().
  player_.rewind();
  EXPECT_EQ(player_.currentFrame(), 0);
  EXPECT_TRUE(player_.isPlaying());
  EXPECT_TRUE(QTest::qWaitFor([&] { return player_.currentFrame() == 1; }, kWaitMs));
}

struct LoopCase {
  bool fileLoops;  // the GIF carries the loop-forever block
  bool playerLoops;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << (c.fileLoops ? "FileLoops" : "FilePlaysOnce") << (c.playerLoops ? "_PlayerLoops" : "_PlayerPlaysOnce");
}

class LoopTest : public AnimationPlayerTest, public ::testing::WithParamInterface<LoopCase> {};

// The player's setting wins over the file's: a file that loops forever still halts at frame 2 when
// the player does not loop, and a file meant to play once starts over when it does.
TEST_P(LoopTest, ThePlayerSettingDecidesWhatFollowsTheLastFrame) {
  player_.setLoop(GetParam().playerLoops);
  player_.setMovie(threeColours(GetParam().fileLoops));
  if (GetParam().playerLoops) {
    // A frame below 2 proves a new round only after the last frame has been seen, since the first
    // round begins with such frames too.
    bool sawLast = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          sawLast = sawLast || player_.currentFrame() == 2;
          return sawLast && player_.currentFrame() < 2;
        },
        kWaitMs));
    EXPECT_TRUE(player_.isPlaying());
  } else {
    // Nobody calls stop() here: the player has to end its playing state by itself after the last
    // frame, and keep showing that frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player_.isPlaying(); }, kWaitMs));
    EXPECT_FALSE(frameMovesOn());
    EXPECT_EQ(player_.currentFrame(), 2);
    player_.play();  // at the end: from the start again
    EXPECT_TRUE(player_.isPlaying());
    EXPECT_LT(player_.currentFrame(), 2);
  }
}

// All four combinations, so each player setting is tried with both kinds of file.
INSTANTIATE_TEST_SUITE_P(FileAndPlayer, LoopTest,
                         ::testing::Values(LoopCase{true, true}, LoopCase{false, true}, LoopCase{true, false},
                                           LoopCase{false, false}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(AnimationPlayerTest, ASinglePictureStaysStill) {
  // playOnLoad is left on, so the picture stays still even though the player was free to run it.
  player_.setMovie(write("still.swf", {plainFrame({20, 10}, kBlue)}, false));
  EXPECT_FALSE(frameMovesOn());
  EXPECT_EQ(player_.currentFrame(), 0);
  EXPECT_TRUE(near(stage_.colourAt({50, 50}), kBlue));
}

struct EmptyCase {
  const char* what;
  // Makes the path while the test runs, because the temporary directory belongs to the fixture. A
  // plain function pointer is enough, as the lambdas capture nothing.
  QString (*make)(const QTemporaryDir&);
};
// Test names may not contain spaces, so "not a picture" becomes "notapicture".
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << QString::fromLatin1(c.what).remove(' ').toStdString(); }

class EmptyPlayerTest : public AnimationPlayerTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyPlayerTest, ShowsNothingAndRaisesNothing) {
  player_.setMovie(threeColours());  // the movie before is dropped
  const QString path = GetParam().make(dir_);
  player_.setMovie(path);
  // The path is given back even though nothing could be loaded from it, so only the frame number
  // tells that the player is empty.
  EXPECT_EQ(player_.movie(), path);
  EXPECT_EQ(player_.currentFrame(), -1);
  EXPECT_FALSE(player_.isPlaying());
  // With no frame to show, each of these calls must be harmless, and play() must not claim to be
  // playing.
  player_.rewind();
  player_.play();
  EXPECT_FALSE(player_.isPlaying());
  player_.stop();
  player_.stopPlay();
  // The panel shows through in the middle, where the movie before would have left its colour.
  EXPECT_TRUE(near(stage_.colourAt({50, 50}), kPanel));
}

INSTANTIATE_TEST_SUITE_P(
    Files, EmptyPlayerTest,
    ::testing::Values(EmptyCase{"missing", [](const QTemporaryDir& dir) { return dir.filePath("Stop.swf"); }},
                      EmptyCase{"folder",
                                [](const QTemporaryDir& dir) {
                                  // The path exists and has a movie's name, but it is a folder and
                                  // cannot be read as a file.
                                  QDir(dir.path()).mkdir("Versokalmin.swf");
                                  return dir.filePath("Versokalmin.swf");
                                }},
                      EmptyCase{"not a picture",
                                [](const QTemporaryDir& dir) {
                                  QFile file(dir.filePath("text.swf"));
                                  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                                  // The text reaches the disk when the local QFile is destroyed on
                                  // return, before the player opens the path.
                                  file.write("no picture here\n");
                                  return file.fileName();
                                }}),
    [](const auto& info) { return ::testing::PrintToString(info.param); });

// A 20 x 10 frame in four upright stripes: red, green, blue, yellow.
QImage stripes() {
  // A new QImage holds undefined pixels; no fill is needed because the four stripes of 5 pixels
  // cover all 20 columns.
  QImage frame(20, 10, QImage::Format_RGB32);
  QPainter painter(&frame);
  const QColor colours[] = {kRed, kGreen, kBlue, kYellow};
  for (int i = 0; i < 4; ++i) painter.fillRect(i * 5, 0, 5, 10, colours[i]);
  return frame;
}

struct ScaleCase {
  const char* name;
  ScaleMode mode;
  QSize size;
  // Points of the stage, each with the colour expected there; kPanel marks a place the frame must
  // not cover.
  QList<std::pair<QPoint, QColor>> expected;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleModeTest : public AnimationPlayerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleModeTest, PlacesTheFrame) {
  // A stage of the case's own size beside the fixture's, which serves here only for its directory
  // and write().
  Stage stage(GetParam().size);
  stage.player->setScaleMode(GetParam().mode);
  stage.player->setMovie(write("stripes.swf", {stripes()}));
  for (const auto& [point, colour] : GetParam().expected)
    EXPECT_TRUE(near(stage.colourAt(point), colour))
        << "at " << point.x() << "," << point.y() << ": " << stage.colourAt(point).name().toStdString();
}

// ShowAll takes the smaller factor: 100 / 20 = 5 against 100 / 10 = 10 makes stripes 25 wide, so x
// = 37 is green. NoBorder takes the larger, 10: stripes 50 wide, with 50 columns cut from each
// side, leave green up to x = 49 and blue from 50. ExactFit stretches by 5 across and 10 down.
// NoScale keeps 20 x 10 at columns 40 to 59 and rows 45 to 54, so x = 42 is red and y = 40 is
// panel.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScaleModeTest,
    ::testing::Values(
        // 100 x 50 in the middle, bands of the panel above and below.
        ScaleCase{"ShowAllTall", ScaleMode::ShowAll, {100, 100},
                  {{{10, 50}, kRed}, {{90, 50}, kYellow}, {{50, 10}, kPanel}, {{50, 90}, kPanel}, {{37, 30}, kGreen}}},
        // 40 x 20 in the middle, bands left and right.
        ScaleCase{"ShowAllWide", ScaleMode::ShowAll, {100, 20},
                  {{{10, 10}, kPanel}, {{90, 10}, kPanel}, {{33, 10}, kRed}, {{67, 10}, kYellow}}},
        // 200 x 100, the outer stripes cut off.
        ScaleCase{"NoBorder", ScaleMode::NoBorder, {100, 100},
                  {{{10, 50}, kGreen}, {{90, 50}, kBlue}, {{10, 2}, kGreen}, {{90, 97}, kBlue}}},
        ScaleCase{"ExactFit", ScaleMode::ExactFit, {100, 100},
                  {{{10, 2}, kRed}, {{90, 97}, kYellow}, {{37, 50}, kGreen}}},
        ScaleCase{"NoScale", ScaleMode::NoScale, {100, 100},
                  {{{42, 50}, kRed}, {{58, 50}, kYellow}, {{30, 50}, kPanel}, {{50, 40}, kPanel}}}),
    [](const auto& info) { return ::testing::PrintToString(info.param); });

struct QualityCase {
  Quality quality;
  bool blends;  // whether the edge between black and white passes through grey
};
void PrintTo(const QualityCase& c, std::ostream* os) { *os << (c.quality == Quality::High ? "High" : "Low"); }

class QualityTest : public AnimationPlayerTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityTest, SmoothsTheScaledFrameOnlyWhenHigh) {
  // One black and one white pixel, so the stretched picture has a single edge, in the middle at x
  // = 50.
  QImage frame = plainFrame({2, 1}, Qt::black);
  frame.setPixelColor(1, 0, Qt::white);
  Stage stage({100, 50});
  // The frame must fill the whole row: the panel's own colour has a grey level of 103 and would be
  // counted as blending.
  stage.player->setScaleMode(ScaleMode::ExactFit);
  stage.player->setQuality(GetParam().quality);
  stage.player->setMovie(write("edge.swf", {frame}));
  const QImage picture = stage.panel.grab().toImage();
  bool grey = false;
  for (int x = 0; x < 100; ++x) {
    const int level = qGray(picture.pixel(x, 25));
    // The limits keep slightly impure black and white from counting as grey; one level between
    // them is enough.
    grey = grey || (level > 40 && level < 215);
  }
  EXPECT_EQ(grey, GetParam().blends);
}

INSTANTIATE_TEST_SUITE_P(LowAndHigh, QualityTest,
                         ::testing::Values(QualityCase{Quality::Low, false}, QualityCase{Quality::High, true}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// How the focus leaves the player, and whether that counts as leaving it.
struct FocusCase {
  const char* name;
  // Gets all three widgets, so each case can use the one it needs to take the focus away.
  void (*leave)(QWidget& window, QWidget& panel, QLineEdit& field);
  bool exits;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

// Stands apart from AnimationPlayerTest: it needs no movie, but a window that is shown and can be
// active.
class FocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusTest, ReportsWhenTheFocusLeavesThePlayer) {
  QWidget window;
  window.resize(300, 200);
  auto* panel = new QWidget(&window);
  panel->setGeometry(0, 0, 200, 200);
  auto* player = new TShockwaveFlash(panel);
  player->setGeometry(panel->rect());
  auto* field = new QLineEdit(&window);
  field->setGeometry(210, 10, 80, 24);
  window.show();
  window.activateWindow();
  // Focus is given only inside the active window, so the click below would prove nothing before
  // this holds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::mouseClick(player, Qt::LeftButton);  // click focus
  ASSERT_TRUE(player->hasFocus());
  // Made after the player has the focus, so it counts only what leave() causes.
  QSignalSpy exits(player, &TShockwaveFlash::focusExited);
  GetParam().leave(window, *panel, *field);
  // An exact count, so leaving once must not be reported twice.
  EXPECT_EQ(exits.count(), GetParam().exits ? 1 : 0);
}

// Another field taking the focus, by click or by call, and the hiding of the panel count as
// leaving. Switching to another window and back does not, as the focus then stays with the player
// inside its own window.
INSTANTIATE_TEST_SUITE_P(
    Ways, FocusTest,
    ::testing::Values(FocusCase{"ClickIntoAField", [](QWidget&, QWidget&, QLineEdit& field) {
                                  QTest::mouseClick(&field, Qt::LeftButton);
                                },
                                true},
                      FocusCase{"FocusGivenToAField", [](QWidget&, QWidget&, QLineEdit& field) { field.setFocus(); },
                                true},
                      FocusCase{"PanelHidden", [](QWidget&, QWidget& panel, QLineEdit&) { panel.hide(); }, true},
                      FocusCase{"OtherWindowActivated",
                                [](QWidget& window, QWidget&, QLineEdit&) {
                                  QWidget other;
                                  other.show();
                                  other.activateWindow();
                                  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
                                  // Coming back is part of the case: neither the way out nor the
                                  // return may send the signal.
                                  window.activateWindow();
                                  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
                                },
                                false}),
    [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
