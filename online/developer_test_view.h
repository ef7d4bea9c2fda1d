// The developer test screen of the backend (debug builds only): the account and table test
// handlers as buttons, with the input fields they read, over the options window.
#pragma once

#ifndef NDEBUG

class GameObject;
class Scene;

// "DeveloperTestWindow": a hidden window with the fields "Fields/Id", "Fields/Password",
// "Fields/Reason", "Fields/Nickname", "Fields/Email", "Fields/OldPassword",
// "Fields/NewPassword", and one button per handler under "Panel/List/Content", named after it.
// Finds the handler components in the scene and links their input fields.
GameObject* BuildDeveloperTestView(Scene& scene, GameObject* canvas);

inline constexpr const char* kDeveloperButtonsPath =
    "Canvas/DeveloperTestWindow/Panel/List/Content/";

#endif  // NDEBUG
