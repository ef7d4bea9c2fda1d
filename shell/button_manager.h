// Turns the back key into a tap on one named button, and pulses buttons when pressed.
//
// The back key acts on the topmost thing shown. Every popup, board and window that has a back
// target of its own names it once (SetBackTarget): while it shows, the back key presses that
// target, and when it closes the one under it (or the screen's) takes over again, so nothing is
// handed back by hand. A window with no target (a choice that must be answered, the play-out, an
// event) makes the back key do nothing while it is on top. Under every such window the back key
// presses the screen's own button, currentBackButton (the title's or the main screen's).
#pragma once

#include <utility>
#include <vector>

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
  void DeclareLinks(LinkList& links) const override;

  // The screen's own target, pressed when no window with a target of its own shows.
  void SetCurrentBackButton(Button* _currentBackButton);
  // Names (or renames) the back target of `window`; null: the back key does nothing over it.
  void SetBackTarget(GameObject* window, Button* target);
  // What the back key presses now: the target of the topmost window shown that has one named,
  // else currentBackButton. Null: nothing.
  Button* BackTarget() const;
  // Runs every handler of that target when the back key went down this frame, whether or not
  // the button is visible or interactable.
  void Update() override;
  void ButtonEffectFunc(GameObject* _OnclickButton);

 private:
  Routine ButtonEffectIE(GameObject* target);
  float PulseScale(float t) const;
  const std::pair<GameObject*, Button*>* TopmostShown(
      GameObject* object, const std::pair<GameObject*, Button*>* top) const;

  std::vector<std::pair<GameObject*, Button*>> windows_;
};
