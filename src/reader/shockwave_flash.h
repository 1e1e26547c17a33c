#pragma once
// TShockwaveFlash: the animation player of the information panel. It plays
// any animated picture that QMovie recognises by its content (the program's
// movies are animated GIF under the names "Versokalmin.swf" and "Stop.swf"),
// scaled into the widget by the scale mode, and offers the calls the window
// makes of a Flash player: Movie, Play, Stop, Rewind and StopPlay.
#include <QString>
#include <QWidget>

#include <memory>

class QMovie;

class TShockwaveFlash : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString movie READ movie WRITE setMovie)
  Q_PROPERTY(Quality quality READ quality WRITE setQuality)
  Q_PROPERTY(ScaleMode scaleMode READ scaleMode WRITE setScaleMode)
  Q_PROPERTY(bool loop READ loop WRITE setLoop)
  Q_PROPERTY(bool playOnLoad READ playOnLoad WRITE setPlayOnLoad)

 public:
  // High smooths the scaled frames; Low scales by nearest pixel.
  enum class Quality { Low, High };
  Q_ENUM(Quality)
  // ShowAll: the whole frame, aspect kept, centred, the parent showing in the
  // bands beside it. NoBorder: the widget filled, aspect kept, the overflow
  // cut off. ExactFit: stretched to the widget. NoScale: natural size, centred.
  enum class ScaleMode { ShowAll, NoBorder, ExactFit, NoScale };
  Q_ENUM(ScaleMode)

  // No movie; quality High, ShowAll, looping, play-on-load on; takes the focus by click.
  explicit TShockwaveFlash(QWidget* parent = nullptr);
  ~TShockwaveFlash() override;

  // The text last given to setMovie, whether or not a movie could be loaded.
  QString movie() const { return movieText_; }
  // Drops the current movie and loads the one at absolutePath, showing its
  // first frame (and playing it when play-on-load is on). A missing or
  // unreadable file leaves the player empty; nothing is reported.
  void setMovie(const QString& absolutePath);

  // Runs on from the current frame; a movie that does not loop and stands at
  // its last frame starts again from the first.
  void play();
  // Halts on the current frame.
  void stop();
  // Goes to the first frame and shows it; playback goes on if it was running.
  void rewind();
  // Halts, like stop(); the window always calls it right after stop().
  void stopPlay();

  Quality quality() const { return quality_; }
  void setQuality(Quality quality);
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode);
  // Whether playback starts again from the first frame after the last one,
  // whatever the movie file itself asks for.
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // Whether a newly given movie starts playing by itself.
  bool playOnLoad() const { return playOnLoad_; }
  void setPlayOnLoad(bool playOnLoad);

  bool isPlaying() const;
  // The frame shown, counted from 0; -1 without a movie.
  int currentFrame() const;

 signals:
  // The keyboard focus went to another control of the window, or the player
  // lost it by being hidden; not when the whole window is deactivated.
  void focusExited();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void frameShown(int frame);
  void movieEnded();
  bool atLastFrame() const;

  QString movieText_;
  std::unique_ptr<QMovie> movie_;  // null while no movie is loaded
  Quality quality_ = Quality::High;
  ScaleMode scaleMode_ = ScaleMode::ShowAll;
  bool loop_ = true;
  bool playOnLoad_ = true;
};
