// Span filling for off-screen frames: whole rows are filled or blended at once, and only the
// pixels of the four corner squares compute their coverage of the arc.
#include "platform/surface_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

typedef uint32_t Pixels4 __attribute__((vector_size(16)));

// A colour at some coverage, prepared for source-over blending onto ARGB8888 pixels: two
// channels are mixed per multiplication (red with blue, alpha with green), since
// source * a + destination * (255 - a) never exceeds 16 bits per channel.
struct Ink {
  uint32_t redBlue;     // (r, b) * a
  uint32_t alphaGreen;  // (255, g) * a
  uint32_t keep;        // 255 - a

  Ink(SDL_Color c, uint32_t a)
      : redBlue((uint32_t{c.r} << 16 | c.b) * a),
        alphaGreen((0xffu << 16 | c.g) * a),
        keep(255 - a) {}

  // For one pixel, or four at once (GCC vector extension: plain SIMD on any target).
  template <class P>
  P Over(P dst) const {
    P rb = (dst & 0xff00ff) * keep + redBlue;
    P ag = ((dst >> 8) & 0xff00ff) * keep + alphaGreen;
    rb = ((rb + 0x800080 + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;  // divide by 255, rounded
    ag = (ag + 0x800080 + ((ag >> 8) & 0xff00ff)) & 0xff00ff00;
    return rb | ag;
  }
};

// Applies `paint` to the pixels x0..x1 of a row, four at a time where it can.
template <class Paint>
void PaintRow(uint32_t* p, int x0, int x1, const Paint& paint) {
  int x = x0;
  for (; x + 4 <= x1; x += 4) {
    Pixels4 d;
    std::memcpy(&d, p + x, sizeof d);
    d = paint(d);
    std::memcpy(p + x, &d, sizeof d);
  }
  for (; x < x1; ++x) p[x] = paint(p[x]);
}

struct Painter {
  SDL_Surface* target;
  SDL_Color color;
  uint32_t opaque;
  Ink ink;

  uint32_t* Row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
  }
  void Span(int y, int x0, int x1) const {
    if (color.a == 255)
      PaintRow(Row(y), x0, x1, [this]<class P>(P) { return P{} + opaque; });
    else
      PaintRow(Row(y), x0, x1, [this]<class P>(P d) { return ink.Over(d); });
  }
  void Pixel(int x, int y, float coverage) const {
    auto a = static_cast<uint32_t>(coverage * static_cast<float>(color.a) + 0.5f);
    if (a == 0) return;
    uint32_t* p = Row(y) + x;
    *p = a == 255 ? opaque : Ink(color, a).Over(*p);
  }
};

// How much of the pixel whose centre is (dx, dy) from a corner's centre lies inside its arc.
inline float Coverage(float dx, float dy, float radius) {
  return std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
}

}  // namespace

void PaintRoundedRect(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, float radius,
                      SDL_Color color) {
  SDL_Rect area{};
  if (color.a == 0 || !SDL_IntersectRect(&rect, &clip, &area)) return;
  int rad = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(rect.w, rect.h) / 2);
  Painter p{target, color, 0xff000000u | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b,
            Ink(color, color.a)};
  int left = rect.x + rad, right = rect.x + rect.w - rad;
  int top = rect.y + rad, bottom = rect.y + rect.h - rad;
  float r = static_cast<float>(rad);
  for (int y = area.y; y < area.y + area.h; ++y) {
    bool cornerRow = y < top || y >= bottom;
    if (!cornerRow) {
      p.Span(y, area.x, area.x + area.w);
      continue;
    }
    // Rows of the corners: the straight middle, then the arc pixels on both sides.
    p.Span(y, std::max(area.x, left), std::min(area.x + area.w, right));
    float dy = (static_cast<float>(y) + 0.5f) - static_cast<float>(y < top ? top : bottom);
    for (int x = std::max(area.x, rect.x); x < std::min(area.x + area.w, left); ++x)
      p.Pixel(x, y, Coverage(static_cast<float>(left) - (static_cast<float>(x) + 0.5f), dy, r));
    for (int x = std::max(area.x, right); x < std::min(area.x + area.w, rect.x + rect.w); ++x)
      p.Pixel(x, y, Coverage(static_cast<float>(x) + 0.5f - static_cast<float>(right), dy, r));
  }
}
