/*
 * Makes fonts sized in pixels from a family and its substitutes, and recolours a widget through
 * its palette.
 */
#include "controls/window_style.h"

#include <QPalette>
#include <QWidget>

namespace biblija {
namespace {

QFont fontOf(const QString& family, const QStringList& substitutes, int pixelHeight) {
  QFont font(family);
  font.setFamilies(QStringList{family} + substitutes);
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace

QFont arialFont(int pixelHeight) {
  return fontOf(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}, pixelHeight);
}

QFont timesFont(int pixelHeight) {
  return fontOf(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")}, pixelHeight);
}

void setBaseColor(QWidget& widget, const QColor& color) {
  // Changing a copy of the widget's palette leaves its other colour roles as they were.
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, color);
  widget.setPalette(palette);
}

}  // namespace biblija
