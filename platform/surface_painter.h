// Filled rectangles and rounded rectangles painted straight into an ARGB8888 surface, with
// anti-aliased corners. The software renderer blends large translucent areas and small
// triangles slowly; this keeps an off-screen frame of many panels well within its budget.
#pragma once

#include <SDL.h>

// Paints `rect` (pixels) inside `clip` with corners of `radius` pixels.
void PaintRoundedRect(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, float radius,
                      SDL_Color color);
