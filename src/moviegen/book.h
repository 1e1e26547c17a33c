#pragma once
// The book seen from the front and a little above, lying on a dark ground.
#include <QPainter>

namespace moviegen {

// Draws the book centred on centreX; opening goes from 0 (closed, burgundy
// cover up) to 1 (cover and first half of the pages laid over to the left,
// spine on centreX). The cover swings about the spine in true perspective.
void drawBook(QPainter& painter, double centreX, double opening);

}  // namespace moviegen
