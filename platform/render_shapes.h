// Rounded rectangles for the SDL renderer, in pixels: filled panels and textured (sprite) ones,
// with a one-pixel soft rim at the corners.
#pragma once

#include <SDL.h>

// Pixel edges of a rectangle, rounded to whole pixels so neighbouring pieces meet exactly.
SDL_Rect SnapToPixels(float x, float y, float w, float h);

// The corner radius in whole pixels that a rounded rectangle of `radius` pixels gets: at most
// half its shorter side; 0 draws square corners.
int CornerPixels(const SDL_Rect& rect, float radius);

// A filled rectangle; corners of the given radius (pixels) when it is at least one pixel.
void FillRoundedRect(SDL_Renderer* renderer, const SDL_Rect& rect, float radius, SDL_Color color);

// A texture stretched over a rounded rectangle, modulated by the colour.
void DrawRoundedTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& rect,
                        float radius, SDL_Color color);
