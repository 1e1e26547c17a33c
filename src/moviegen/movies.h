#pragma once
// The two movies of the information mode.
#include "moviegen/gif_writer.h"

namespace moviegen {

// Versokalmin.swf: the book opens, light rises from it and the gilded title
// appears, a light runs over the letters, then all closes again; it loops.
Animation titleMovie();

// Stop.swf: the closed book under the quiet title, a single picture.
Animation stillMovie();

}  // namespace moviegen
