// The windows' building blocks in the game's look: cream panels with rounded corners, plum text,
// blush buttons (one primary per window), and modal popups over a dimmed screen.
#pragma once

#include <functional>
#include <string_view>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/text_engine.h"
#include "ui/palette.h"

class Button;
class Image;
class InputField;
class Scene;
class Scrollbar;
class ScrollRect;
class Slider;
class Text;

namespace ViewKit {

// A rectangle given as fractions of the parent (0,0 top-left, 1,1 bottom-right).
RectTransform Area(float left, float top, float right, float bottom);
// A box of w x h whose top-left corner sits at (x, y) from the parent's top-left corner.
RectTransform Px(float x, float y, float w, float h);
// The colour with another alpha.
Color WithAlpha(Color c, float alpha);

// An object with a placement and nothing else.
GameObject* Node(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect);
// A plain or sprite image; rounded when `radius` > 0.
Image* Panel(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
             Color color, float radius = kRadius);
// A text label in the game's typeface (not a tap target).
Text* Label(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
            std::string_view text, int size = kBodySize,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = kPlum);
// A rounded button with one centred label: primary (rose, white bold text) or secondary (cream
// with plum text).
Button* TextButton(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                   std::string_view text, bool primary, int size = kBodySize);
// A vertical scrollbar in the game's colours that scrolls `view` and follows it.
Scrollbar* ScrollBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                     ScrollRect& view);
// The same, tied to no view: its listeners alone say what it moves.
Scrollbar* ScrollBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect);
// A horizontal slider in the game's colours.
Slider* SliderBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect);
// A one-line text entry on a rounded panel of `face`, typed in plum.
InputField* TextField(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                      Color face, float radius);
// A hidden modal popup: a full-screen dimmed blocker that takes taps, with a rounded cream panel
// `panel` (placed by `panelRect`) named "Panel" under it. Returns the popup object.
GameObject* Popup(Scene& scene, GameObject* parent, std::string_view name, RectTransform panelRect);
GameObject* PanelOf(GameObject* popup);
// A hidden full-screen cream window with its title at the top and its close button
// "BackButton" ("닫기") at the top right.
struct TitledWindow {
  GameObject* window;
  Text* title;
  Button* backButton;
};
TitledWindow BuildTitledWindow(Scene& scene, GameObject* parent, std::string_view name,
                               std::string_view title);
// Adds `onTap` to the click handlers of the button at `path` from the scene's root, which
// another window built.
void BindButton(Scene& scene, std::string_view path, std::function<void()> onTap);
// A flower of five round petals around a heart, centred at `centre` in the parent's space.
void Flower(Scene& scene, GameObject* parent, Vec2 centre, float r, Color petals, Color heart);

}  // namespace ViewKit
