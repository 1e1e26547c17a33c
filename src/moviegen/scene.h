#pragma once
// One picture of the title piece: an open or opening book on a deep blue
// ground, the light that rises from its pages, and the gilded title above.
#include <QImage>
#include <QSize>

namespace moviegen {

inline constexpr QSize kMovieSize(448, 460);

struct Scene {
  double bookOpening = 0;  // 0: closed, cover up; 1: lying open
  double glow = 0;  // strength of the light over the open pages, 0 to 1
  double titleOpacity = 0;  // 0: no title; 1: fully gilded
  double shimmer = -1;  // where a bright band crosses the title, 0 to 1 left to right; outside: none
};

QImage drawScene(const Scene& scene);

}  // namespace moviegen
