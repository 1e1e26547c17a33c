// The two movies the build draws beside the programs.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMovie>

namespace {

// Opens both built movies with QMovie and checks that each is a file under 1 MiB whose first frame
// is 448 by 460. The animated flag then decides between more than ten frames looping forever and
// exactly one frame.
struct ProgramMovie {
  const char* name;
  bool animated;
};
// GoogleTest finds this by its signature, and the suite below names its tests with it; such names
// take no dot, so the file name would not do.
void PrintTo(const ProgramMovie& m, std::ostream* os) { *os << (m.animated ? "Versokalmin" : "Stop"); }

class ProgramMovieTest : public ::testing::TestWithParam<ProgramMovie> {};

TEST_P(ProgramMovieTest, IsAMovieOfThePlayerSizeAndSmall) {
  const QString path = QStringLiteral(MOVIE_DIR "/") + QString::fromLatin1(GetParam().name);
  ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
  EXPECT_LT(QFileInfo(path).size(), 1024 * 1024);
  QMovie movie(path);
  ASSERT_TRUE(movie.isValid());
  ASSERT_TRUE(movie.jumpToFrame(0));
  EXPECT_EQ(movie.currentImage().size(), QSize(448, 460));
  if (GetParam().animated) {
    EXPECT_GT(movie.frameCount(), 10);
    EXPECT_EQ(movie.loopCount(), -1);
  } else {
    EXPECT_EQ(movie.frameCount(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, ProgramMovieTest,
                         ::testing::Values(ProgramMovie{"Versokalmin.swf", true}, ProgramMovie{"Stop.swf", false}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
