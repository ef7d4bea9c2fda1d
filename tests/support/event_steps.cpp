// The event window played the way a player plays it.
#include "tests/support/event_steps.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/ui.h"
#include "shell/fade_manager.h"
#include "story/event_manager.h"
#include "tests/support/game_driver.h"

namespace event_steps {

namespace {

// Plays an event through the game driver, one tap or one frame at a time. PlayEvent asks NextTap
// before each step what could be tapped at that moment: a path is tapped, and nullopt lets one
// frame pass so that effects and fades can move on. Nothing is remembered between steps, because
// each answer is read afresh from the scene.
constexpr int kMaxFrames = 20000;

bool CanTake(GameDriver& d, int button) {
  const Button* b = d.Get<Button>(ChoicePath(button));
  return b != nullptr && b->interactable && d.IsActive(ChoicePath(button));
}

}  // namespace

std::string ChoicePath(int button) {
  return fmt::format("{}/ChoiceButton{}", kChoicePanel, button);
}

std::optional<std::string> NextTap(GameDriver& d, int choice) {
  if (!d.IsActive(kEventWindow) || d.Get<EventManager>()->busy() ||
      d.Get<FadeManager>()->IsShowing()) {
    return std::nullopt;
  }
  if (!d.IsActive(kChoicePanel)) return std::string(kNextLine);
  if (CanTake(d, choice)) return ChoicePath(choice);
  // The wanted choice may be locked or absent, so the lowest-numbered one that can be taken keeps
  // the event moving.
  for (int b = 0; b < EventManager::kChoiceButtons; ++b) {
    if (CanTake(d, b)) return ChoicePath(b);
  }
  return std::nullopt;
}

int PlayEvent(GameDriver& d, int choice) {
  int taps = 0;
  // Taps and waiting frames both use up this limit, so an event that never closes fails the test
  // instead of hanging it.
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (!d.IsActive(kEventWindow) && !d.Get<FadeManager>()->IsShowing()) return taps;
    if (std::optional<std::string> tap = NextTap(d, choice)) {
      EXPECT_TRUE(d.Tap(*tap));
      ++taps;
    } else {
      d.RunFrames(1);
    }
  }
  ADD_FAILURE() << "the event window never closed";
  return taps;
}

}  // namespace event_steps
