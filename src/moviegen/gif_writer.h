#pragma once
// Writes a run of equally sized frames as one animated GIF (GIF89a).
#include <QImage>
#include <QList>
#include <QString>

namespace moviegen {

struct Animation {
  QList<QImage> frames;  // opaque, all of one size
  int frameDelayMs = 100;  // GIF keeps hundredths of a second
  bool loopForever = true;  // adds the NETSCAPE2.0 loop block
};

// All frames share one palette of 255 colours. After the first frame each
// frame stores only the rectangle that changed, its unchanged pixels
// transparent, and a frame equal to the one before only lengthens that one's
// delay: a slow animation over a still background stays small.
// Returns an empty text on success, otherwise why the file was not written.
QString writeAnimatedGif(const QString& path, const Animation& animation);

}  // namespace moviegen
