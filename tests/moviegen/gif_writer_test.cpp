// The GIF writer behind the test movies and the program's movies, read back by Qt.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include "moviegen/gif_writer.h"
#include "test_movies.h"

namespace {

// Writes small animations to a temporary folder and reads them back through QImageReader, so a
// separate decoder judges the writer. readBack gathers a file's frames, delays and loop count in a
// ReadBack, with the frames as RGB32 to compare pixel for pixel. The last test calls
// moviegen::writeAnimatedGif itself, whose result must not be empty when it cannot write.
struct ReadBack {
  QList<QImage> frames;
  QList<int> delaysMs;
  int loopCount = 0;
};

ReadBack readBack(const QString& path) {
  QImageReader reader(path);
  ReadBack result;
  result.loopCount = reader.loopCount();
  QImage frame;
  // Ends after the last frame and equally at one that fails to decode, so a damaged movie shows as
  // too few frames.
  while (reader.read(&frame)) {
    result.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    result.delaysMs.push_back(reader.nextImageDelay());
  }
  return result;
}

// The frame comes by value: painting detaches the copy, and the caller's ground stays plain for
// the next square.
QImage withSquare(QImage frame, QPoint at) {
  QPainter(&frame).fillRect(QRect(at, QSize(5, 5)), QColor(0xd8, 0xb0, 0x4c));
  return frame;
}

TEST(GifWriterTest, FramesComeBackExactlyAndARepeatedFrameLengthensTheOneBefore) {
  QTemporaryDir dir;
  const QImage ground = plainFrame({40, 30}, QColor(0x1a, 0x2a, 0x5c));
  const QImage first = withSquare(ground, {10, 10});
  const QImage second = withSquare(ground, {20, 15});
  const QString path = dir.filePath("movie.gif");
  // Four frames of 50 ms go in and three come out: the second showing of first adds its 50 ms to
  // the one before, giving 50, 100, 50.
  writeTestMovie(path, {ground, first, first, second}, 50);

  const ReadBack movie = readBack(path);
  ASSERT_EQ(movie.frames.size(), 3);
  EXPECT_EQ(movie.frames[0], ground.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(movie.frames[1], first.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(movie.frames[2], second.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(movie.delaysMs, (QList<int>{50, 100, 50}));
  EXPECT_EQ(movie.loopCount, -1);  // forever
}

TEST(GifWriterTest, AMovieWithoutTheLoopBlockPlaysOnce) {
  QTemporaryDir dir;
  const QString path = dir.filePath("once.gif");
  writeTestMovie(path, {plainFrame({4, 4}, Qt::red), plainFrame({4, 4}, Qt::blue)}, 20, false);
  EXPECT_EQ(readBack(path).loopCount, 0);
}

TEST(GifWriterTest, AGradientOfManyColoursStaysClose) {
  QImage gradient(256, 16, QImage::Format_RGB32);
  // Red differs in each column and green in each row of a column, so the 4096 pixels have 4096
  // colours. A GIF palette holds 256, hence a bound on the mean error per channel instead of
  // equality.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) gradient.setPixel(x, y, qRgb(x, (x * 3 + y * 7) % 256, 255 - x / 2));
  QTemporaryDir dir;
  const QString path = dir.filePath("gradient.gif");
  writeTestMovie(path, {gradient});

  const ReadBack movie = readBack(path);
  ASSERT_EQ(movie.frames.size(), 1);
  double total = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) {
      const QRgb a = gradient.pixel(x, y);
      const QRgb b = movie.frames[0].pixel(x, y);
      total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  EXPECT_LT(total / (256 * 16 * 3), 6.0);
}

TEST(GifWriterTest, RefusesWhatItCannotWrite) {
  QTemporaryDir dir;
  const QImage small = plainFrame({4, 4}, Qt::red);
  EXPECT_FALSE(moviegen::writeAnimatedGif(dir.filePath("none.gif"), {}).isEmpty());
  EXPECT_FALSE(moviegen::writeAnimatedGif(dir.filePath("sizes.gif"), {{small, plainFrame({5, 4}, Qt::red)}})
                   .isEmpty());
  EXPECT_FALSE(moviegen::writeAnimatedGif(dir.filePath("no/such/folder.gif"), {{small}}).isEmpty());
}

}  // namespace
