#include "moviegen/movies.h"
#include "moviegen/scene.h"

namespace moviegen {

Animation stillMovie() {
  Scene closed;
  closed.titleOpacity = 0.6;
  return Animation{{drawScene(closed)}, 1000, false};
}

}  // namespace moviegen
