// Filled rectangles and rounded rectangles painted straight into an ARGB8888 surface, with
// anti-aliased corners. The software renderer blends large translucent areas and small
// triangles slowly; this keeps an off-screen frame of many panels well within its budget.
#pragma once

#include <SDL.h>

// Paints `rect` (pixels) inside `clip` with corners of `radius` pixels.
void PaintRoundedRect(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, float radius,
                      SDL_Color color);

// Paints a picture of exactly the rectangle's size (pixels) inside `clip` as SDL's own blit of it
// with blending would, only faster: an ABGR8888 picture (the format pictures are loaded in) with
// the very arithmetic of that blit, fully clear pixels skipped and opaque ones copied; an opaque
// ARGB8888 picture copied row by row. False, painting nothing, for any other picture.
bool PaintPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect,
                  const SDL_Surface* picture, bool opaque);
