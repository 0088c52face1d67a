#pragma once

#include <SDL.h>

#include "platform/draw/Bitmap.h"

namespace wm {

/// Copies a surface of any format and frees it. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace wm
