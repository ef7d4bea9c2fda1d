// Stage effects: routines of fixed steps, each step waiting for the engine's next fixed update
// (50 a second), that slide the figures in and out, shake the speaker and the background, fade
// the screen to and from black between narration lines and flash white before an illustration.
// The step machine starts them and goes on; while one runs, the cover takes the taps.
#include <array>

#include "platform/ui.h"
#include "story/event_manager.h"
#include "ui/character_portrait.h"
#include "ui/view_kit.h"

namespace {

constexpr int kSteps = 60;
// A slide in starts this far off its side; the per-step move is the integer quotient, so sixty
// steps cover 960 and the figure is put at rest after the last one.
constexpr int kSlideDistance = 1000;
constexpr float kSlideStep = static_cast<float>(kSlideDistance / kSteps);
constexpr float kShakeHeight = 20;
constexpr int kFadeSteps = kSteps / 2;
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

using ViewKit::WithAlpha;

}  // namespace

Routine EventManager::LeftInCharacter() { return SlideFigures({+1, 0, true}); }
Routine EventManager::LeftOutCharacter() { return SlideFigures({-1, 0, false}); }
Routine EventManager::RightInCharacter() { return SlideFigures({0, -1, true}); }
Routine EventManager::RightOutCharacter() { return SlideFigures({0, +1, false}); }
Routine EventManager::AllOutCharacter() { return SlideFigures({-1, +1, false}); }

void EventManager::MoveBy(CharacterPortrait* figure, Vec2 delta) {
  Vec2& at = figure->gameObject->transform.anchoredPosition;
  at = {at.x + delta.x, at.y + delta.y};
}

void EventManager::PlaceAt(CharacterPortrait* figure, Vec2 position) {
  figure->gameObject->transform.anchoredPosition = position;
}

Routine EventManager::SlideFigures(Slide slide) {
  const float distance = static_cast<float>(kSlideDistance);
  if (slide.in) {
    if (slide.left != 0) PlaceAt(leftCharacter, {kLeftRest.x - slide.left * distance, kLeftRest.y});
    if (slide.right != 0) {
      PlaceAt(rightCharacter, {kRightRest.x - slide.right * distance, kRightRest.y});
    }
  }
  cover_.Paint(kClear, false);
  cover_.Take();
  for (int i = 0; i < kSteps; ++i) {
    if (slide.left != 0) MoveBy(leftCharacter, {slide.left * kSlideStep, 0});
    if (slide.right != 0) MoveBy(rightCharacter, {slide.right * kSlideStep, 0});
    co_await NextFixedStep();
  }
  if (slide.in) {
    if (slide.left != 0) PlaceAt(leftCharacter, kLeftRest);
    if (slide.right != 0) PlaceAt(rightCharacter, kRightRest);
  }
  cover_.Give();
}

// The speaker and the background (the room, when it shows) quiver up and down around where
// they stand, ever less, and are put back exactly; a line without a figure shakes only the
// background.
Routine EventManager::ShakeCharacter() {
  CharacterPortrait* figure = currentDisplayCharacter;
  const Vec2 rest = figure == rightCharacter ? kRightRest : kLeftRest;
  std::array<Vec2*, 2> grounds{&backgroundImage->rectTransform().anchoredPosition,
                               &myRoomImage->transform.anchoredPosition};
  if (figure != nullptr) PlaceAt(figure, rest);
  for (Vec2* ground : grounds) *ground = {0, 0};
  cover_.Paint(kClear, false);
  cover_.Take();
  float direction = 1;
  for (int i = 0; i < kSteps; ++i) {
    const float d = kShakeHeight * static_cast<float>(kSteps - i) / kSteps * direction;
    if (figure != nullptr) MoveBy(figure, {0, d});
    for (Vec2* ground : grounds) ground->y += d;
    direction = -direction;
    co_await NextFixedStep();
  }
  if (figure != nullptr) PlaceAt(figure, rest);
  for (Vec2* ground : grounds) *ground = {0, 0};
  cover_.Give();
}

Routine EventManager::EventFadeIn() { return FadeFromBlack(true); }

// With no black to clear (no fade to black before it), the line simply stands.
Routine EventManager::FadeFromBlack(bool advance) {
  const int play = playId_;
  if (!cover_.black()) {
    if (advance) ++d_Count;
    co_return;
  }
  float alpha = 1;
  for (int i = 0; i < kFadeSteps; ++i) {
    alpha -= 1.0f / kFadeSteps;
    cover_.Paint(WithAlpha(kBlack, alpha), true);
    co_await NextFixedStep();
  }
  if (!StillPlaying(play)) co_return;
  cover_.ReleaseBlack();
  if (advance) ++d_Count;
}

// Black over thirty steps, then the next record is shown under the black.
Routine EventManager::EventFadeOut() {
  const int play = playId_;
  cover_.Paint(kClear, true);
  cover_.HoldBlack();
  float alpha = 0;
  for (int i = 0; i < kFadeSteps; ++i) {
    alpha += 1.0f / kFadeSteps;
    cover_.Paint(WithAlpha(kBlack, alpha), true);
    co_await NextFixedStep();
  }
  if (!StillPlaying(play)) co_return;
  ++d_Count;
  SetEventDialougeData();
}

// White over the illustration, clearing over sixty steps; the illustration stays.
Routine EventManager::IllustFadeIn() {
  cover_.Paint(kWhite, false);
  cover_.Take();
  illustImage->enabled = true;
  float alpha = 1;
  for (int i = 0; i < kSteps; ++i) {
    alpha -= 1.0f / kSteps;
    cover_.Paint(WithAlpha(kWhite, alpha), false);
    co_await NextFixedStep();
  }
  cover_.Give();
}
