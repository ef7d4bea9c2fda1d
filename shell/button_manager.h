// Turns the back key into a tap on one named button, and pulses buttons when pressed.
#pragma once

#include "platform/object.h"
#include "platform/routine.h"

class Button;
class FadeManager;

class ButtonManager : public Component {
 public:
  Button* currentBackButton = nullptr;
  float effectScale = 3;
  float effectTime = 2;
  // While a fade shows, the back key is swallowed like a tap would be.
  FadeManager* fadeM = nullptr;

  void SetCurrentBackButton(Button* _currentBackButton);
  // Runs every handler of currentBackButton when the back key went down this frame, whether or
  // not the button is visible or interactable.
  void Update() override;
  void ButtonEffectFunc(GameObject* _OnclickButton);

 private:
  Routine ButtonEffectIE(GameObject* target);
  float PulseScale(float t) const;
};
