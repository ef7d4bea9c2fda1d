// The game's look in numbers: the flower-shop palette (cream, blush pink, rose, sage green, deep
// plum for text), the typeface and its sizes on the 720-unit-wide canvas, corner radius and
// margin, and the colours of sliders and scrollbars.
#pragma once

#include "platform/geometry.h"

namespace ViewKit {

inline constexpr Color kCream = Color::Rgb(0xFFF8F0);
inline constexpr Color kBlush = Color::Rgb(0xF4C2C2);
inline constexpr Color kRose = Color::Rgb(0xE8A0A8);
inline constexpr Color kSage = Color::Rgb(0xB5C9A8);
inline constexpr Color kPlum = Color::Rgb(0x4A2C40);
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
inline constexpr Color kDim = Color{0.29f, 0.17f, 0.25f, 0.55f};

inline constexpr Color kSliderTrack = Color::Rgb(0xE8D5D0);
inline constexpr Color kSliderFill = Color::Rgb(0xD98CA0);
inline constexpr Color kScrollTrack = Color::Rgb(0xEFE3DC);
inline constexpr Color kScrollHandle = Color::Rgb(0xC9A3B0);

// Every text of the game is set in NanumBarunGothic (see ui/fonts.h).
inline constexpr const char* kFont = "NanumBarunGothic";
inline constexpr int kBodySize = 30;
inline constexpr int kSmallSize = 24;
inline constexpr int kTitleSize = 40;
inline constexpr float kRadius = 28;
inline constexpr float kMargin = 40;

}  // namespace ViewKit
