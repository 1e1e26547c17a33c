/*
 * Builds single-colour frames and encodes frame lists through moviegen's GIF writer, turning a
 * returned error text into a test failure.
 */
#include "test_movies.h"

#include <gtest/gtest.h>

#include "moviegen/gif_writer.h"

QImage plainFrame(QSize size, QColor colour) {
  QImage frame(size, QImage::Format_RGB32);
  frame.fill(colour);
  return frame;
}

void writeTestMovie(const QString& path, const QList<QImage>& frames, int frameDelayMs, bool loopForever) {
  const QString error = moviegen::writeAnimatedGif(path, {frames, frameDelayMs, loopForever});
  // A failed ASSERT_TRUE returns from this function only; the calling test runs on.
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}
