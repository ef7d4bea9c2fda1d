// The shell windows' building blocks in the game's look: cream panels with rounded corners,
// plum text, blush buttons (one primary per window), and modal popups over a dimmed screen.
#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/text_engine.h"

class Button;
class Image;
class Scene;
class Text;

namespace ViewKit {

inline constexpr Color kCream = Color::Rgb(0xFFF8F0);
inline constexpr Color kBlush = Color::Rgb(0xF4C2C2);
inline constexpr Color kRose = Color::Rgb(0xE8A0A8);
inline constexpr Color kSage = Color::Rgb(0xB5C9A8);
inline constexpr Color kPlum = Color::Rgb(0x4A2C40);
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
inline constexpr Color kDim = Color{0.29f, 0.17f, 0.25f, 0.55f};

inline constexpr int kBodySize = 30;
inline constexpr int kSmallSize = 24;
inline constexpr int kTitleSize = 40;
inline constexpr float kRadius = 28;
inline constexpr float kMargin = 40;

// A rectangle given as fractions of the parent (0,0 top-left, 1,1 bottom-right).
RectTransform Area(float left, float top, float right, float bottom);

// An object with a placement and nothing else.
GameObject* Node(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect);
// A plain or sprite image; rounded when `radius` > 0.
Image* Panel(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
             Color color, float radius = kRadius);
// A text label (not a tap target).
Text* Label(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
            std::string_view text, int size = kBodySize,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = kPlum);
// A rounded button with one centred label: primary (rose, white bold text) or secondary (cream
// with plum text).
Button* TextButton(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                   std::string_view text, bool primary, int size = kBodySize);
// A hidden modal popup: a full-screen dimmed blocker that takes taps, with a rounded cream panel
// `panel` (placed by `panelRect`) named "Panel" under it. Returns the popup object.
GameObject* Popup(Scene& scene, GameObject* parent, std::string_view name, RectTransform panelRect);
GameObject* PanelOf(GameObject* popup);
// A flower of five round petals around a heart, centred at `centre` in the parent's space.
void Flower(Scene& scene, GameObject* parent, Vec2 centre, float r, Color petals, Color heart);

}  // namespace ViewKit
