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

// Where a row of a corner's arc lies: the pixels [rim, full) on the rim get their own coverage
// and [full, ...) lie wholly inside, for the corner at `edge` (its centre's column) reached
// towards smaller columns; the other side mirrors it. Bounds are kept a hair inside the
// exact ones, so every pixel left to the rim is one the coverage formula also gives 0 or 1.
struct ArcRow {
  int rim;
  int full;
};
constexpr double kBoundMargin = 1e-3;

ArcRow LeftArc(int edge, float dy, float r) {
  const double inner = static_cast<double>(r) - 0.5, outer = static_cast<double>(r) + 0.5;
  const double dy2 = static_cast<double>(dy) * dy;
  const double reachIn = inner * inner - dy2, reachOut = outer * outer - dy2;
  const double centre = edge - 0.5;
  const int full =
      reachIn < 0 ? edge : static_cast<int>(std::ceil(centre - std::sqrt(reachIn) + kBoundMargin));
  const int rim =
      static_cast<int>(std::floor(centre - std::sqrt(std::max(reachOut, 0.0)) - kBoundMargin));
  return {rim, std::min(full, edge)};
}

ArcRow RightArc(int edge, float dy, float r) {
  // Mirrored: column x on the right is column (2 * edge - 1 - x) on the left.
  const ArcRow left = LeftArc(edge, dy, r);
  return {2 * edge - left.rim, 2 * edge - left.full};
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
  const int x0 = area.x, x1 = area.x + area.w;
  float r = static_cast<float>(rad);
  for (int y = area.y; y < area.y + area.h; ++y) {
    bool cornerRow = y < top || y >= bottom;
    if (!cornerRow) {
      p.Span(y, x0, x1);
      continue;
    }
    // Rows of the corners: what lies wholly inside the arcs in one span, then the rim pixels on
    // both sides, each with its coverage.
    float dy = (static_cast<float>(y) + 0.5f) - static_cast<float>(y < top ? top : bottom);
    const ArcRow l = LeftArc(left, dy, r), rr = RightArc(right, dy, r);
    p.Span(y, std::max(x0, l.full), std::min(x1, rr.full));
    for (int x = std::max({x0, rect.x, l.rim}); x < std::min(x1, l.full); ++x)
      p.Pixel(x, y, Coverage(static_cast<float>(left) - (static_cast<float>(x) + 0.5f), dy, r));
    for (int x = std::max(x0, rr.full); x < std::min({x1, rect.x + rect.w, rr.rim}); ++x)
      p.Pixel(x, y, Coverage(static_cast<float>(x) + 0.5f - static_cast<float>(right), dy, r));
  }
}

namespace {

// An ABGR8888 pixel as ARGB8888.
inline uint32_t ToArgb(uint32_t abgr) {
  return (abgr & 0xff00ff00u) | (abgr & 0xffu) << 16 | ((abgr >> 16) & 0xffu);
}

// One channel of SDL's blend of a translucent pixel: the difference scaled by alpha / 256.
inline uint32_t BlendChannel(uint32_t source, uint32_t destination, uint32_t alpha) {
  const int s = static_cast<int>(source & 0xff), d = static_cast<int>(destination & 0xff);
  return static_cast<uint32_t>((((s - d) * static_cast<int>(alpha)) >> 8) + d) & 0xff;
}

inline uint32_t Blend(uint32_t argb, uint32_t d, uint32_t alpha) {
  const uint32_t a = alpha + (((d >> 24) * (255 - alpha)) >> 8);
  return a << 24 | BlendChannel(argb >> 16, d >> 16, alpha) << 16 |
         BlendChannel(argb >> 8, d >> 8, alpha) << 8 | BlendChannel(argb, d, alpha);
}

// An ABGR8888 picture's pixel over an ARGB8888 one.
inline uint32_t Over(uint32_t abgr, uint32_t d) {
  const uint32_t alpha = abgr >> 24;
  if (alpha == 0) return d;
  return alpha == 255 ? ToArgb(abgr) : Blend(ToArgb(abgr), d, alpha);
}

// One row of an ABGR8888 picture over the frame, four pixels at a time where all four are clear
// or all opaque, which most of a picture is.
void PaintPictureRow(const uint32_t* from, uint32_t* to, int x, int end) {
  for (; x + 4 <= end; x += 4) {
    Pixels4 s;
    std::memcpy(&s, from + x, sizeof s);
    const Pixels4 alpha = s >> 24;
    if ((alpha[0] | alpha[1] | alpha[2] | alpha[3]) == 0) continue;
    if ((alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 255) {
      const Pixels4 argb = (s & 0xff00ff00u) | (s & 0xffu) << 16 | ((s >> 16) & 0xffu);
      std::memcpy(to + x, &argb, sizeof argb);
      continue;
    }
    for (int i = 0; i < 4; ++i) to[x + i] = Over(from[x + i], to[x + i]);
  }
  for (; x < end; ++x) to[x] = Over(from[x], to[x]);
}

}  // namespace

bool PaintPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect,
                  const SDL_Surface* picture, bool opaque) {
  const Uint32 format = picture->format->format;
  const bool copies = opaque && format == target->format->format;
  if ((!copies && format != SDL_PIXELFORMAT_ABGR8888) || picture->w != rect.w ||
      picture->h != rect.h)
    return false;
  SDL_Rect area{};
  if (!SDL_IntersectRect(&rect, &clip, &area)) return true;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                          (y - rect.y) * picture->pitch) -
        rect.x;
    auto* to =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
    if (copies)
      std::memcpy(to + area.x, from + area.x, static_cast<size_t>(area.w) * 4);
    else
      PaintPictureRow(from, to, area.x, area.x + area.w);
  }
  return true;
}
