#include <algorithm>
#include <cmath>

#include "moviegen/movies.h"
#include "moviegen/scene.h"

namespace moviegen {
namespace {

constexpr int kFrameMs = 100;

// 0 before start, 1 after end, eased in and out between.
double ease(double seconds, double start, double end) {
  const double t = std::clamp((seconds - start) / (end - start), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The timeline, in seconds: closed 0-0.8, opening 0.8-3.0 with the light
// rising 2.0-3.0, title fading in 2.4-3.6, a light over the letters 4.0-5.2,
// still until 7.4, title and light fading 7.4-8.4, closing 8.4-10.0.
constexpr double kLength = 10.0;

Scene sceneAt(double s) {
  Scene scene;
  const double fading = ease(s, 7.4, 8.4);
  scene.bookOpening = ease(s, 0.8, 3.0) - ease(s, 8.4, 10.0);
  // The light covers much of the picture: it changes five times a second only.
  const double lightTime = std::floor(s * 5) / 5;
  scene.glow = ease(lightTime, 2.0, 3.0) * (1 - ease(lightTime, 7.4, 8.4));
  scene.titleOpacity = ease(s, 2.4, 3.6) * (1 - fading);
  if (s >= 4.0 && s <= 5.2) scene.shimmer = (s - 4.0) / 1.2;
  return scene;
}

}  // namespace

Animation titleMovie() {
  Animation movie{{}, kFrameMs, true};
  const int frames = static_cast<int>(kLength * 1000 / kFrameMs);
  for (int i = 0; i < frames; ++i) movie.frames.push_back(drawScene(sceneAt(i * kFrameMs / 1000.0)));
  return movie;
}

}  // namespace moviegen
