#include "controls/TmyLabel3d.h"

#include <QEvent>
#include <QHelpEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

Qt::Alignment horizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
  }
  return Qt::AlignLeft;
}

int accelCharFlag(bool showAccelChar) { return showAccelChar ? Qt::TextShowMnemonic : 0; }

}  // namespace

const TmyLabel3dProperties& TmyLabel3d::constructorValues() {
  static const TmyLabel3dProperties values{
      Normal3d, clGray,        clWhite, 5,    -5,   false, true, false,
      clBtnFace, taLeftJustify, true,    false, true, QString(), clWindowText};
  return values;
}

const TmyLabel3dProperties& TmyLabel3d::storedDefaults() {
  static const TmyLabel3dProperties values{
      Normal3d, clGray,        clWhite, 5,    -5,   true, false, true,
      clBtnFace, taLeftJustify, true,    false, true, QString(), clWindowText};
  return values;
}

TmyLabel3d::TmyLabel3d(QWidget* parent)
    : QWidget(parent), props_(constructorValues()), SavedLeftTop(clWhite) {
  // Pointer moves must arrive without a pressed button to notice the pointer leaving.
  setMouseTracking(true);
  resize(65, 17);
}

template <typename T>
bool TmyLabel3d::writeAndUpdate(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  update();
  return true;
}

void TmyLabel3d::setAStyle3D(T3DEffect style) { writeAndUpdate(props_.aStyle3D, style); }
void TmyLabel3d::setAShadeRightBottom(TColor color) { writeAndUpdate(props_.aShadeRightBottom, color); }
void TmyLabel3d::setAHShadeOffSet(int offset) { writeAndUpdate(props_.aHShadeOffSet, offset); }
void TmyLabel3d::setAVShadeOffSet(int offset) { writeAndUpdate(props_.aVShadeOffSet, offset); }

void TmyLabel3d::setAShadeLeftTop(TColor color) {
  if (!props_.aShadeLTSet) writeAndUpdate(props_.aShadeLeftTop, color);
}

void TmyLabel3d::setAShadeLTSet(bool locked) {
  if (locked != props_.aShadeLTSet) {
    if (locked) {
      SavedLeftTop = props_.aShadeLeftTop;
      props_.aShadeLeftTop = clWhite;
    } else {
      props_.aShadeLeftTop = SavedLeftTop;
    }
    props_.aShadeLTSet = locked;
  }
  update();
}

void TmyLabel3d::setTransparent(bool transparent) { writeAndUpdate(props_.transparent, transparent); }
void TmyLabel3d::setParentColor(bool follow) { writeAndUpdate(props_.parentColor, follow); }
void TmyLabel3d::setAlignment(TAlignment alignment) { writeAndUpdate(props_.alignment, alignment); }
void TmyLabel3d::setFontColor(TColor color) { writeAndUpdate(props_.fontColor, color); }

void TmyLabel3d::setColor(TColor color) {
  if (writeAndUpdate(props_.color, color)) props_.parentColor = false;
}

void TmyLabel3d::setAutoSize(bool autoSize) {
  if (writeAndUpdate(props_.autoSize, autoSize)) adjustBounds();
}
void TmyLabel3d::setWordWrap(bool wordWrap) {
  if (writeAndUpdate(props_.wordWrap, wordWrap)) adjustBounds();
}
void TmyLabel3d::setShowAccelChar(bool show) {
  if (writeAndUpdate(props_.showAccelChar, show)) adjustBounds();
}
void TmyLabel3d::setCaption(const QString& caption) {
  if (writeAndUpdate(props_.caption, caption)) adjustBounds();
}

void TmyLabel3d::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustBounds();
}

// Automatic sizing measures the plain caption, breaking words only when WordWrap is
// on; an empty caption (or a lone accelerator mark) is measured as one blank. A
// right-justified label keeps its right edge.
void TmyLabel3d::adjustBounds() {
  if (!props_.autoSize) return;
  QString text = props_.caption;
  if (text.isEmpty() || (props_.showAccelChar && text == QLatin1String("&"))) text += u' ';
  const int flags = Qt::TextExpandTabs | accelCharFlag(props_.showAccelChar) |
                    (props_.wordWrap ? Qt::TextWordWrap : 0);
  const QRect room(0, 0, props_.wordWrap ? width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QRect needed = fontMetrics().boundingRect(room, flags, text);
  const int left = props_.alignment == taRightJustify ? x() + width() - needed.width() : x();
  setGeometry(left, y(), needed.width(), needed.height());
}

void TmyLabel3d::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!props_.transparent) {
    const QWidget* parent = parentWidget();
    const QColor fill = props_.parentColor && parent
                            ? parent->palette().color(parent->backgroundRole())
                            : resolveColor(props_.color, palette());
    painter.fillRect(rect(), fill);
  }
  DrawText3D(painter, rect(), paintFlags());
}

// Words always break to the width, and the text starts at the top.
int TmyLabel3d::paintFlags() const {
  return horizontalAlignment(props_.alignment) | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap |
         accelCharFlag(props_.showAccelChar);
}

bool TmyLabel3d::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QWidget::event(event);
  // A caption cut off by the label's bounds shows whole in its tool tip.
  const QRect needed = fontMetrics().boundingRect(rect(), paintFlags(), props_.caption);
  if (rect().contains(needed))
    QToolTip::hideText();
  else
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), props_.caption, this);
  return true;
}

void TmyLabel3d::DrawText3D(QPainter& painter, const QRect& rect, int flags) const {
  painter.setFont(font());
  const auto drawCopy = [&](int dx, int dy, TColor color) {
    painter.setPen(resolveColor(color, palette()));
    painter.drawText(rect.translated(dx, dy), flags, props_.caption);
  };
  switch (props_.aStyle3D) {
    case Resit3d:
      drawCopy(1, 1, props_.aShadeLeftTop);
      drawCopy(-1, -1, props_.aShadeRightBottom);
      break;
    case Raised3d:
      drawCopy(1, 1, props_.aShadeRightBottom);
      drawCopy(-1, -1, props_.aShadeLeftTop);
      break;
    case Shadowed3d:
      drawCopy(props_.aHShadeOffSet, props_.aVShadeOffSet, props_.aShadeRightBottom);
      break;
    case Normal3d:
      break;
  }
  drawCopy(0, 0, isEnabled() ? props_.fontColor : clGrayText);
}

// The pointer capture is taken on the first move over the label and given back, with
// one mouseOut(), on the first move outside it; (Width, y) and (x, Height) count as
// inside. Moves are not passed on: the label raises no mouse-move event of its own.
void TmyLabel3d::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (mouseGrabber() != this) grabMouse();
  if (mouseGrabber() != this) return;
  if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height()) {
    releaseMouse();
    emit mouseOut();
  }
}
