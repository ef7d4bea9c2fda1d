// The back key and the button pulse.
#include "shell/button_manager.h"

#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/fade_manager.h"

void ButtonManager::SetCurrentBackButton(Button* _currentBackButton) {
  currentBackButton = _currentBackButton;
}

void ButtonManager::Update() {
  if (!scene().backKeyDown() || currentBackButton == nullptr) return;
  if (fadeM != nullptr && fadeM->IsShowing()) return;
  currentBackButton->Invoke();
}

void ButtonManager::ButtonEffectFunc(GameObject* _OnclickButton) {
  if (_OnclickButton != nullptr) StartRoutine(ButtonEffectIE(_OnclickButton));
}

float ButtonManager::PulseScale(float t) const {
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
  t = effectTime / 2;
  while (t > 0) {
    scale = {PulseScale(t), PulseScale(t)};
    co_await NextFrame();
    t -= deltaTime();
  }
  scale = {1, 1};
}
