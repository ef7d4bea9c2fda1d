// AdVideoOverlay: the countdown of a stand-in video, and its skip.
#include "online/ad_video_overlay.h"

#include <utility>

#include <fmt/format.h>

#include "platform/links.h"
#include "platform/ui.h"
#include "ui/ui_helpers.h"

namespace {
// Plays a timed overlay and reports its result through one stored callback. Play stores the
// callback and starts Countdown; either the countdown running out or Skip leads to End, which
// hides the overlay and calls back.
constexpr const char* kCountdown = "{}초";
}  // namespace

void AdVideoOverlay::Awake() {
  if (skipButton != nullptr) skipButton->onClick.AddListener([this] { Skip(); });
}

void AdVideoOverlay::DeclareLinks(LinkList& links) const {
  links.Required(
      {{"overlay", overlay}, {"countdownText", countdownText}, {"skipButton", skipButton}});
}

void AdVideoOverlay::Play(std::function<void(ShowResult)> onDone) {
  onDone_ = std::move(onDone);
  UiHelpers::SetActive(overlay, true);
  countdown_ = StartRoutine(Countdown());
}

Routine AdVideoOverlay::Countdown() {
  for (int left = kSeconds; left > 0; --left) {
    UiHelpers::SetText(countdownText, fmt::format(kCountdown, left));
    co_await WaitSeconds(1);
  }
  End(ShowResult::Finished);
}

void AdVideoOverlay::Skip() {
  // Without this the countdown would run on and call End again, which could finish a video started
  // in the meantime.
  StopRoutine(countdown_);
  End(ShowResult::Skipped);
}

void AdVideoOverlay::End(ShowResult result) {
  UiHelpers::SetActive(overlay, false);
  // Empties onDone_ before the call, so the callback may start another Play without its new
  // callback being lost.
  if (auto done = std::exchange(onDone_, nullptr)) done(result);
}
