// Small value types of the UI: points, rectangles and colours in canvas units (y grows downward).
#pragma once

#include <algorithm>
#include <cstdint>

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool Contains(const RectF& r) const {
    return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h;
  }
  // The part of this rectangle inside `r` (empty: zero width or height).
  RectF Intersection(const RectF& r) const {
    const float x0 = std::max(x, r.x), y0 = std::max(y, r.y);
    const float x1 = std::min(x + w, r.x + r.w), y1 = std::min(y + h, r.y + r.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

// Colour with components from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

// The reference canvas: every layout is made for 720 x 1280 units.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;
