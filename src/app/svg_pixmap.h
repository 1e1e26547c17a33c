#pragma once
// The program's pictures are SVG resources, drawn into pixmaps at the size
// their place needs.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace biblija {

// The picture of a resource (":/images/...") drawn at size, for a device
// pixel ratio of dpr. A transparent pixmap when the resource is missing.
QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr = 1.0);

}  // namespace biblija
