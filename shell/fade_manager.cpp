// Screen fades.
#include "shell/fade_manager.h"

#include "platform/links.h"
#include "platform/ui.h"

bool FadeManager::IsShowing() const { return fadeImage != nullptr && fadeImage->enabled; }

bool FadeManager::HeldBlack() const { return IsShowing() && fadeImage->color.a >= 1; }

// Alpha change of this frame; a fade time of 0 or less fades at once.
float FadeManager::Step() const { return fadeTime > 0 ? deltaTime() / fadeTime : 1.0f; }

void FadeManager::SetAlpha(float alpha) {
  if (fadeImage != nullptr) fadeImage->color = Color{0, 0, 0, alpha};
}

Routine FadeManager::CoFadeIn() {
  if (fadeImage == nullptr || HeldBlack()) co_return;
  fadeImage->enabled = true;
  float alpha = 0;
  SetAlpha(alpha);
  while (alpha < 1) {
    // At 0.02 seconds a frame and a fadeTime of 1, alpha grows by 0.02, so black takes about 50
    // frames. The clamp below makes it exactly 1, which satisfies HeldBlack.
    alpha += Step();
    if (alpha > 1) alpha = 1;
    SetAlpha(alpha);
    co_await NextFrame();
  }
}

Routine FadeManager::CoFadeOut() {
  co_await StartRoutine(CoFadeIn());
  if (fadeImage == nullptr) co_return;
  float alpha = 1;
  while (alpha > 0) {
    alpha -= Step();
    if (alpha <= 0) alpha = 0;
    SetAlpha(alpha);
    co_await NextFrame();
  }
  // Only switching the image off makes IsShowing false; at alpha 0 it would still count as
  // showing.
  fadeImage->enabled = false;
}

namespace {

// The references owner, fade and busy are held across a wait, so all three must outlive this
// routine, while swap is kept in it by value.
Routine SwapWhenBlack(Component& owner, FadeManager& fade, bool& busy, std::function<void()> swap) {
  co_await owner.StartRoutine(fade.CoFadeIn());
  swap();
  // Cleared after the swap, so a SwapOnBlack call with the same flag from inside swap is refused.
  busy = false;
}

}  // namespace

bool FadeManager::SwapOnBlack(Component& owner, bool& busy, std::function<void()> swap) {
  if (busy) return false;
  busy = true;
  owner.StartRoutine(CoFadeIn());
  owner.StartRoutine(SwapWhenBlack(owner, *this, busy, std::move(swap)));
  owner.StartRoutine(CoFadeOut());
  return true;
}

Routine FadeManager::CoFadeIn_Image(GameObject* _image) {
  if (_image != nullptr) _image->SetActive(true);
  co_await StartRoutine(CoFadeIn());
}

Routine FadeManager::CoFadeOut_Image(GameObject* _image) {
  co_await StartRoutine(CoFadeIn());
  if (_image != nullptr) _image->SetActive(true);
  co_await StartRoutine(CoFadeOut());
  if (_image != nullptr) _image->SetActive(false);
}

void FadeManager::DeclareLinks(LinkList& links) const {
  links.Required({{"fadeImage", fadeImage}});
}
