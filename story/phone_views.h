// The phone's windows: the phone in its frame over the main screen, with its home page, the
// contact window, the call window, the feed and their popups.
#pragma once

#include "platform/object.h"

#include <string_view>

#include "platform/geometry.h"

class Button;
class Image;
class PhoneManager;
class Scene;

namespace phone_view {

// Where the phone's screen sits on the canvas: every page of the phone fills it.
inline constexpr float kScreenX = 68, kScreenY = 110, kScreenW = 584, kScreenH = 1040;
inline constexpr float kHeaderHeight = 68;
RectTransform Screen();
// A rectangle given relative to the screen's top-left corner, for objects placed on the canvas.
RectTransform OnScreen(float x, float y, float w, float h);
// A square photo shown round: a mask over its corners in the colour of the ground it stands on.
Image* RoundPhoto(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                  Color ground);
// A hidden page of the phone: an opaque panel over its screen with a back button "BackButton"
// (returned in `back`) and a title.
GameObject* Page(Scene& scene, GameObject* window, const char* name, const char* title,
                 Button** back);

}  // namespace phone_view

// "Canvas/PhoneWindow" and everything in it, hidden.
void BuildPhoneView(Scene& scene, PhoneManager& phone);
// The feed window and its popups in the phone window.
void BuildPhoneFeedView(Scene& scene, GameObject* window, PhoneManager& phone);
