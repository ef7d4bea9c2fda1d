// The back key and the button pulse.
#include "shell/button_manager.h"

#include "platform/links.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/fade_manager.h"

void ButtonManager::SetCurrentBackButton(Button* _currentBackButton) {
  currentBackButton = _currentBackButton;
}

void ButtonManager::SetBackTarget(GameObject* window, Button* target) {
  if (window == nullptr) return;
  for (auto& entry : windows_) {
    // A window keeps a single entry, so naming it again replaces its target.
    if (entry.first == window) {
      entry.second = target;
      return;
    }
  }
  windows_.emplace_back(window, target);
}

// Tree order is drawing order: the last window shown in a walk of the active tree is on top.
const std::pair<GameObject*, Button*>* ButtonManager::TopmostShown(
    GameObject* object, const std::pair<GameObject*, Button*>* top) const {
  // A hidden object ends the walk of its whole branch, so a window still marked active under a
  // closed parent does not count.
  if (!object->activeSelf() || object->destroyed()) return top;
  for (const auto& entry : windows_) {
    if (entry.first == object) top = &entry;
  }
  // Children and later siblings are visited after, and their match replaces the earlier one.
  for (size_t i = 0; i < object->childCount(); ++i) top = TopmostShown(object->GetChild(i), top);
  return top;
}

Button* ButtonManager::BackTarget() const {
  const auto* top = windows_.empty() ? nullptr : TopmostShown(scene().root(), nullptr);
  // A shown window registered with a null target gives null here and does not fall back to
  // currentBackButton.
  return top != nullptr ? top->second : currentBackButton;
}

void ButtonManager::Update() {
  if (!scene().backKeyDown()) return;
  // A press during a fade is dropped, not kept for later.
  if (fadeM != nullptr && fadeM->IsShowing()) return;
  if (Button* target = BackTarget()) target->Invoke();
}

void ButtonManager::ButtonEffectFunc(GameObject* _OnclickButton) {
  if (_OnclickButton != nullptr) StartRoutine(ButtonEffectIE(_OnclickButton));
}

float ButtonManager::PulseScale(float t) const {
  // At half time the scale is midway between 1 and effectScale: with 3 and 2, 1 + 2 * 1 / 2 = 2.
  // An effectTime of 0 gives 1 and avoids the division.
  return effectTime > 0 ? 1 + (effectScale - 1) * t / effectTime : 1;
}

// Grows from 1 over half the effect time, shrinks back, and ends at exactly 1.
Routine ButtonManager::ButtonEffectIE(GameObject* target) {
  Vec2& scale = target->transform.localScale;
  float t = 0;
  while (t < effectTime / 2) {
    scale = {PulseScale(t), PulseScale(t)};
    co_await NextFrame();
    t += deltaTime();
  }
  // The last step may overshoot, so shrinking restarts from the exact peak.
  t = effectTime / 2;
  while (t > 0) {
    scale = {PulseScale(t), PulseScale(t)};
    co_await NextFrame();
    t -= deltaTime();
  }
  scale = {1, 1};
}

void ButtonManager::DeclareLinks(LinkList& links) const { links.Required({{"fadeM", fadeM}}); }
