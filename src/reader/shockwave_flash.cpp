#include "reader/shockwave_flash.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QMovie>
#include <QPainter>

namespace {

// Where a frame of the given size goes in the widget's rectangle.
QRectF placeFrame(QSizeF frame, QRectF area, TShockwaveFlash::ScaleMode mode) {
  QSizeF size = frame;
  switch (mode) {
    case TShockwaveFlash::ScaleMode::ShowAll:
      size.scale(area.size(), Qt::KeepAspectRatio);
      break;
    case TShockwaveFlash::ScaleMode::NoBorder:
      size.scale(area.size(), Qt::KeepAspectRatioByExpanding);
      break;
    case TShockwaveFlash::ScaleMode::ExactFit:
      size = area.size();
      break;
    case TShockwaveFlash::ScaleMode::NoScale:
      break;
  }
  QRectF target(QPointF(), size);
  target.moveCenter(area.center());
  return target;
}

}  // namespace

TShockwaveFlash::TShockwaveFlash(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::ClickFocus); }

TShockwaveFlash::~TShockwaveFlash() = default;

void TShockwaveFlash::setMovie(const QString& absolutePath) {
  movieText_ = absolutePath;
  movie_.reset();
  // QMovie picks the decoder by the file's content, so the ".swf" name does no harm.
  if (QFileInfo(absolutePath).isFile()) {
    auto movie = std::make_unique<QMovie>(absolutePath);
    if (movie->isValid()) {
      movie_ = std::move(movie);
      connect(movie_.get(), &QMovie::frameChanged, this, &TShockwaveFlash::frameShown);
      connect(movie_.get(), &QMovie::finished, this, &TShockwaveFlash::movieEnded);
      if (playOnLoad_)
        play();
      else
        movie_->jumpToFrame(0);
    }
  }
  update();
}

void TShockwaveFlash::play() {
  if (!movie_) return;
  if (!loop_ && atLastFrame()) movie_->jumpToFrame(0);
  if (movie_->state() == QMovie::Paused)
    movie_->setPaused(false);
  else if (movie_->state() == QMovie::NotRunning)
    movie_->start();
}

void TShockwaveFlash::stop() {
  if (movie_ && movie_->state() == QMovie::Running) movie_->setPaused(true);
}

void TShockwaveFlash::rewind() {
  if (movie_) movie_->jumpToFrame(0);
}

void TShockwaveFlash::stopPlay() { stop(); }

void TShockwaveFlash::setQuality(Quality quality) {
  quality_ = quality;
  update();
}

void TShockwaveFlash::setScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  update();
}

void TShockwaveFlash::setLoop(bool loop) { loop_ = loop; }

void TShockwaveFlash::setPlayOnLoad(bool playOnLoad) { playOnLoad_ = playOnLoad; }

bool TShockwaveFlash::isPlaying() const { return movie_ && movie_->state() == QMovie::Running; }

int TShockwaveFlash::currentFrame() const { return movie_ ? movie_->currentFrameNumber() : -1; }

bool TShockwaveFlash::atLastFrame() const {
  return movie_->frameCount() > 0 && movie_->currentFrameNumber() == movie_->frameCount() - 1;
}

void TShockwaveFlash::frameShown(int /*frame*/) {
  // A movie file that loops by itself would run on past its last frame.
  if (!loop_ && atLastFrame() && movie_->frameCount() > 1) movie_->setPaused(true);
  update();
}

void TShockwaveFlash::movieEnded() {
  // The file asked to be played once (or its loops ran out); a single
  // picture has nothing to loop.
  if (loop_ && movie_->frameCount() > 1) movie_->start();
}

void TShockwaveFlash::paintEvent(QPaintEvent* /*event*/) {
  if (!movie_) return;
  const QPixmap frame = movie_->currentPixmap();
  if (frame.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, quality_ == Quality::High);
  painter.drawPixmap(placeFrame(frame.size(), rect(), scaleMode_), frame, frame.rect());
}

void TShockwaveFlash::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Switching to another window or opening a menu leaves the focus here.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    emit focusExited();
}
