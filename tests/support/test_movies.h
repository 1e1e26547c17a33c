#pragma once
// Small animated GIFs that the tests write for themselves.
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A frame of one colour.
QImage plainFrame(QSize size, QColor colour);

// Writes the frames as an animated GIF at path; fails the current test when it cannot.
void writeTestMovie(const QString& path, const QList<QImage>& frames, int frameDelayMs = 20,
                    bool loopForever = true);
