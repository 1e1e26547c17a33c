#pragma once
// TALProgressBar: a bar that fills from Min to Max along one of four directions,
// in one colour, a two- or three-colour gradient or a tiled picture, with an
// optional two-colour frame and a centred position text. Every property write
// paints at once (QWidget::repaint), so a loop that never returns to the event loop
// still shows its progress; a Position write reuses the cached bar picture.
#include <QImage>
#include <QString>
#include <QWidget>

#include "controls/ProgressBarTypes.h"
#include "controls/TColor.h"

class QPainter;

// The published properties' values. The control holds one; constructorValues() and
// storedDefaults() are the two reference sets: a saved form leaves out a property
// whose value equals its stored default.
struct TALProgressBarProperties {
  TColor backgroundColor;
  QImage barBitmap;
  TColor barColor1;
  TColor barColor2;
  TColor barColor3;
  TBarColorStyle barColorStyle;
  TColor borderColor1;
  TColor borderColor2;
  TProgressDirection direction;
  int max;
  int min;
  int position;
  QString posTextPrefix;
  QString posTextSuffix;
  bool showBorder;
  bool showPosText;
  TColor fontColor;  // the colour of Font, which QFont itself does not carry

  friend bool operator==(const TALProgressBarProperties&, const TALProgressBarProperties&) = default;
};

class TALProgressBar : public QWidget {
  Q_OBJECT

 public:
  explicit TALProgressBar(QWidget* parent = nullptr);

  static const TALProgressBarProperties& constructorValues();
  static const TALProgressBarProperties& storedDefaults();
  const TALProgressBarProperties& properties() const { return props_; }

  TColor backgroundColor() const { return props_.backgroundColor; }
  const QImage& barBitmap() const { return props_.barBitmap; }
  TColor barColor1() const { return props_.barColor1; }
  TColor barColor2() const { return props_.barColor2; }
  TColor barColor3() const { return props_.barColor3; }
  TBarColorStyle barColorStyle() const { return props_.barColorStyle; }
  TColor borderColor1() const { return props_.borderColor1; }
  TColor borderColor2() const { return props_.borderColor2; }
  TProgressDirection direction() const { return props_.direction; }
  int max() const { return props_.max; }
  int min() const { return props_.min; }
  int position() const { return props_.position; }
  const QString& posTextPrefix() const { return props_.posTextPrefix; }
  const QString& posTextSuffix() const { return props_.posTextSuffix; }
  bool showBorder() const { return props_.showBorder; }
  bool showPosText() const { return props_.showPosText; }
  TColor fontColor() const { return props_.fontColor; }

  // Each stores the value without comparing and paints at once; a control not on
  // screen yet only stores it and shows it at its first paint.
  void setBackgroundColor(TColor color);
  void setBarBitmap(const QImage& image);  // copies the picture
  void setBarColor1(TColor color);
  void setBarColor2(TColor color);
  void setBarColor3(TColor color);
  void setBarColorStyle(TBarColorStyle style);
  void setBorderColor1(TColor color);
  void setBorderColor2(TColor color);
  void setDirection(TProgressDirection direction);
  void setMax(int value);  // no check against Min or Position
  void setMin(int value);  // no check against Max or Position
  void setPosTextPrefix(const QString& text);
  void setPosTextSuffix(const QString& text);
  void setShowBorder(bool show);
  void setShowPosText(bool show);
  void setFontColor(TColor color);  // a change of Font: paints at once

  // Ignored when equal to the current value or outside Min..Max; otherwise paints at
  // once from the cached bar picture.
  void setPosition(int value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  template <typename T>
  void writeAndPaint(T& field, const T& value);
  void composeFrame();
  void drawBar(QPainter& painter);
  void drawFrame(QPainter& painter) const;
  void drawPosText(QPainter& painter) const;

  TALProgressBarProperties props_;
  QImage FrameBitmap;  // the whole picture, composed off screen and copied out at once
  QImage BarImage;     // the bar as last rebuilt (gradient or tiles)
  bool RebuildBar = true;  // false only while a Position write paints
};
