// Rounded rectangles from plain rectangles and small triangle fans. The straight parts are drawn
// as rectangles because the software renderer fills them far faster than large triangles.
#include "platform/render_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float kPixelsPerSegment = 3;
constexpr int kMinSegments = 3;
constexpr int kMaxSegments = 24;

int ArcSegments(float radius) {
  int n = static_cast<int>(std::ceil(radius * std::numbers::pi_v<float> / 2 / kPixelsPerSegment));
  return std::clamp(n, kMinSegments, kMaxSegments);
}

SDL_Vertex Vertex(float x, float y, SDL_Color c) {
  return SDL_Vertex{SDL_FPoint{x, y}, c, SDL_FPoint{0, 0}};
}

// The four corner centres, clockwise from top-left, with the angle where each corner's arc starts.
struct Corner {
  float cx;
  float cy;
  float startAngle;
};
std::array<Corner, 4> Corners(const SDL_Rect& r, int rad) {
  constexpr float kPi = std::numbers::pi_v<float>;
  float left = static_cast<float>(r.x + rad), right = static_cast<float>(r.x + r.w - rad);
  float top = static_cast<float>(r.y + rad), bottom = static_cast<float>(r.y + r.h - rad);
  return {
      {{left, top, kPi}, {right, top, 1.5f * kPi}, {right, bottom, 0}, {left, bottom, kPi / 2}}};
}

// Appends a quarter disc as a fan plus its soft rim: opaque to radius - 1, clear at radius.
void AppendCorner(std::vector<SDL_Vertex>& v, const Corner& c, int rad, SDL_Color color) {
  SDL_Color clear = color;
  clear.a = 0;
  int n = ArcSegments(static_cast<float>(rad));
  float inner = static_cast<float>(rad) - 1, outer = static_cast<float>(rad);
  auto at = [&](int i, float radius, SDL_Color col) {
    float a = c.startAngle + (std::numbers::pi_v<float> / 2) * static_cast<float>(i) / n;
    return Vertex(c.cx + radius * std::cos(a), c.cy + radius * std::sin(a), col);
  };
  SDL_Vertex centre = Vertex(c.cx, c.cy, color);
  for (int i = 0; i < n; ++i) {
    SDL_Vertex p0 = at(i, inner, color), p1 = at(i + 1, inner, color);
    SDL_Vertex q0 = at(i, outer, clear), q1 = at(i + 1, outer, clear);
    v.insert(v.end(), {centre, p0, p1, p0, q0, p1, p1, q0, q1});
  }
}

}  // namespace

int CornerPixels(const SDL_Rect& r, float radius) {
  return std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(r.w, r.h) / 2);
}

SDL_Rect SnapToPixels(float x, float y, float w, float h) {
  int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
  int x1 = static_cast<int>(std::lround(x + w)), y1 = static_cast<int>(std::lround(y + h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void FillRoundedRect(SDL_Renderer* renderer, const SDL_Rect& r, float radius, SDL_Color color) {
  if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
  int rad = CornerPixels(r, radius);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (rad == 0) {
    SDL_RenderFillRect(renderer, &r);
    return;
  }
  // Middle band full height, then the two side bands between the corners: no overlaps, so a
  // translucent panel is blended once everywhere.
  SDL_Rect bands[3] = {{r.x + rad, r.y, r.w - 2 * rad, r.h},
                       {r.x, r.y + rad, rad, r.h - 2 * rad},
                       {r.x + r.w - rad, r.y + rad, rad, r.h - 2 * rad}};
  SDL_RenderFillRects(renderer, bands, 3);
  std::vector<SDL_Vertex> v;
  for (const Corner& c : Corners(r, rad)) AppendCorner(v, c, rad, color);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void DrawRoundedTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& r,
                        float radius, SDL_Color color) {
  if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
  int rad = CornerPixels(r, radius);
  if (rad == 0) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer, texture, nullptr, &r);
    return;
  }
  // The corner fans and the five rectangles between them, as triangles whose texture
  // coordinates follow their place in the rectangle; vertex colours do the tinting.
  std::vector<SDL_Vertex> v;
  std::array<Corner, 4> corners = Corners(r, rad);
  for (const Corner& c : corners) AppendCorner(v, c, rad, color);
  float xs[4] = {static_cast<float>(r.x), corners[0].cx, corners[1].cx,
                 static_cast<float>(r.x + r.w)};
  float ys[4] = {static_cast<float>(r.y), corners[0].cy, corners[2].cy,
                 static_cast<float>(r.y + r.h)};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row != 1 && col != 1) continue;  // a corner
      SDL_Vertex a = Vertex(xs[col], ys[row], color), b = Vertex(xs[col + 1], ys[row], color);
      SDL_Vertex c = Vertex(xs[col + 1], ys[row + 1], color);
      SDL_Vertex d = Vertex(xs[col], ys[row + 1], color);
      v.insert(v.end(), {a, b, c, a, c, d});
    }
  }
  for (SDL_Vertex& p : v) {
    p.tex_coord = {(p.position.x - static_cast<float>(r.x)) / static_cast<float>(r.w),
                   (p.position.y - static_cast<float>(r.y)) / static_cast<float>(r.h)};
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}
