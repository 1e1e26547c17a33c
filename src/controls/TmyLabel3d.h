#pragma once
// TmyLabel3d: a text label that draws its caption plain, recessed, raised or with a
// shadow, shows a caption its bounds cut off whole in a tool tip (unless it has a
// tool tip of its own), and emits mouseOut() when the pointer leaves it (detected
// by holding the pointer capture while the pointer is over it).
#include <QString>
#include <QWidget>

#include "controls/TColor.h"

class QPainter;

enum T3DEffect : int { Normal3d = 0, Resit3d = 1, Raised3d = 2, Shadowed3d = 3 };
enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The published properties' values that the label adds or starts differently from a
// plain label, plus the label settings it draws with. The label holds one;
// constructorValues() and storedDefaults() are the two reference sets: a saved form
// leaves out a property whose value equals its stored default.
struct TmyLabel3dProperties {
  T3DEffect aStyle3D;
  TColor aShadeRightBottom;
  TColor aShadeLeftTop;
  int aHShadeOffSet;
  int aVShadeOffSet;
  bool aShadeLTSet;
  bool transparent;
  bool parentColor;
  TColor color;
  TAlignment alignment;
  bool autoSize;
  bool wordWrap;  // used by automatic sizing only; painting always breaks words
  bool showAccelChar;
  QString caption;
  TColor fontColor;  // the colour of Font, which QFont itself does not carry

  friend bool operator==(const TmyLabel3dProperties&, const TmyLabel3dProperties&) = default;
};

class TmyLabel3d : public QWidget {
  Q_OBJECT

 public:
  explicit TmyLabel3d(QWidget* parent = nullptr);

  static const TmyLabel3dProperties& constructorValues();
  static const TmyLabel3dProperties& storedDefaults();
  const TmyLabel3dProperties& properties() const { return props_; }

  T3DEffect aStyle3D() const { return props_.aStyle3D; }
  TColor aShadeRightBottom() const { return props_.aShadeRightBottom; }
  TColor aShadeLeftTop() const { return props_.aShadeLeftTop; }
  int aHShadeOffSet() const { return props_.aHShadeOffSet; }
  int aVShadeOffSet() const { return props_.aVShadeOffSet; }
  bool aShadeLTSet() const { return props_.aShadeLTSet; }
  bool transparent() const { return props_.transparent; }
  bool parentColor() const { return props_.parentColor; }
  TColor color() const { return props_.color; }
  TAlignment alignment() const { return props_.alignment; }
  bool autoSize() const { return props_.autoSize; }
  bool wordWrap() const { return props_.wordWrap; }
  bool showAccelChar() const { return props_.showAccelChar; }
  const QString& caption() const { return props_.caption; }
  TColor fontColor() const { return props_.fontColor; }

  // The effect properties schedule a repaint only when the value changes.
  void setAStyle3D(T3DEffect style);
  void setAShadeRightBottom(TColor color);
  void setAShadeLeftTop(TColor color);  // ignored while AShadeLTSet is on
  void setAHShadeOffSet(int offset);
  void setAVShadeOffSet(int offset);
  void setAShadeLTSet(bool locked);  // always schedules a repaint

  void setTransparent(bool transparent);
  void setParentColor(bool follow);
  void setColor(TColor color);  // turns ParentColor off
  void setAlignment(TAlignment alignment);
  void setAutoSize(bool autoSize);
  void setWordWrap(bool wordWrap);
  void setShowAccelChar(bool show);
  void setCaption(const QString& caption);
  void setFontColor(TColor color);

 signals:
  void mouseOut();  // OnMouseOut

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  template <typename T>
  bool writeAndUpdate(T& field, const T& value);
  void adjustBounds();
  // How the caption is drawn: broken to the width, from the top; without the
  // accelerator flag every "&" is drawn as it is.
  int paintFlags() const;
  // The caption with its shade copies, in rect with the given text flags.
  void DrawText3D(QPainter& painter, const QRect& rect, int flags) const;

  TmyLabel3dProperties props_;
  TColor SavedLeftTop;  // AShadeLeftTop as it was when AShadeLTSet was last turned on
};
