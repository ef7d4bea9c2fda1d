// The play-out's skip timer and quick mode: a real-time allowance, bought or earned by a video,
// during which the timer button switches quick mode, in which the play-out advances by itself
// every 0.1 s without the stat popup, until the timer runs out, an event or a date starts or the
// part ends.
#include <algorithm>
#include <chrono>

#include "online/ad_rewards.h"
#include "online/admob_ad_manager.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/timer_ends.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "ui/ui_helpers.h"

namespace {

constexpr int kSkipPrice = 300;
constexpr int kSkipPurchaseMinutes = 20;
// No wait lasts longer than a purchase's.
constexpr std::chrono::minutes kLongestSkip{kSkipPurchaseMinutes};
constexpr const char* kBuySkipText =
    "시간아 달려라\n<color=#FF7335>3배 빠른 속도</color>로 스케줄을 진행하자!";
constexpr const char* kLackText = "플로르가 부족합니다.";
constexpr const char* kDoneText = "구매 완료";
constexpr const char* kWhat = "스킵 타이머";

}  // namespace

UtcTime ScheduleDoingManager::GetSkipTimerGoalTime() const {
  const UtcTime now = clock().NowUtc();
  UtcTime end =
      schedule::ReadEnd(settings().GetString(kSkipTimerKey, ""), now, kLongestSkip, kWhat);
  if (std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection)) {
    end = std::max(end, schedule::ReadEnd(section->attribute(kSkipEndAttribute).as_string(), now,
                                          kLongestSkip, kWhat));
  }
  return end;
}

void ScheduleDoingManager::SetSkipTimerGoalTime(int _minutes) {
  const UtcTime now = clock().NowUtc();
  const UtcTime left = std::min(skipTimerGoalTime, now + kLongestSkip);
  skipTimerGoalTime = std::max(left, now + std::chrono::minutes(_minutes));
  settings().SetString(kSkipTimerKey, schedule::EndText(skipTimerGoalTime));
  liveData->MarkDirty();
}

bool ScheduleDoingManager::SkipTimerRunning() const { return skipTimerGoalTime > clock().NowUtc(); }

void ScheduleDoingManager::CheckSkipTimerProcess() {
  const bool running = SkipTimerRunning();
  UiHelpers::SetActive(skipTimerButton, running);
  if (running && !scene().routines().IsRunning(skipCountdown_)) {
    skipCountdown_ = StartRoutine(SkipTimerCo());
  }
}

// The time left, written at once and then every second; when it is up, quick mode ends and the
// offer comes back.
Routine ScheduleDoingManager::SkipTimerCo() {
  while (SkipTimerRunning()) {
    UiHelpers::SetText(UiHelpers::LabelAt(skipTimerButton, 0),
                       schedule::SkipCountdownText(skipTimerGoalTime - clock().NowUtc()));
    co_await WaitSeconds(1);
  }
  EndQuickMode();
  CheckSkipTimerProcess();
}

void ScheduleDoingManager::ShowQuickModePictures(size_t entry) {
  if (skipTimerButton == nullptr) return;
  std::vector<Image*> images = skipTimerButton->GetComponentsInChildren<Image>(true);
  if (images.size() > 0) UiHelpers::SetSprite(images[0], skipButtonSprite[entry]);
  if (images.size() > 1) UiHelpers::SetSprite(images[1], skipIconSpirte[entry]);
}

void ScheduleDoingManager::EndQuickMode() {
  skipMode = false;
  ++quickGeneration_;
  ShowQuickModePictures(0);
}

void ScheduleDoingManager::SetskipMode() {
  if (skipMode) {
    EndQuickMode();
    return;
  }
  if (!SkipTimerRunning()) return;
  skipMode = true;
  ShowQuickModePictures(1);
  StartRoutine(QuickModeTimer(++quickGeneration_));
}

// Quick mode advances the play-out as a tap would, never while a tap could not.
Routine ScheduleDoingManager::QuickModeTimer(uint64_t generation) {
  while (true) {
    co_await WaitSeconds(quickModeTime);
    if (!skipMode || generation != quickGeneration_) co_return;
    if (AcceptsAdvance()) SetDisplay();
  }
}

// The offer.

void ScheduleDoingManager::OnClickBuySkipPopupOpenButton() {
  UiHelpers::SetText(UiHelpers::LabelAt(buySkipPopup, 0), kBuySkipText);
  UiHelpers::SetActive(buySkipPopup, true);
}

void ScheduleDoingManager::OnClickBuySkipPopupCloseButton() {
  UiHelpers::SetActive(buySkipPopup, false);
}

void ScheduleDoingManager::ShowSkipNotice(const char* text) {
  UiHelpers::SetText(UiHelpers::LabelAt(buySkipNoticePopup, 0), text);
  UiHelpers::SetActive(buySkipNoticePopup, true);
}

void ScheduleDoingManager::OnClickBuyCashSkipButton() {
  UiHelpers::SetActive(buySkipPopup, false);
  if (!dataC->PaidValuesReady()) {
    ShowSkipNotice(DataController::kPaidValuesNotReadyNotice);
    return;
  }
  if (dataC->GetCash() < kSkipPrice) {
    ShowSkipNotice(kLackText);
    return;
  }
  if (!dataC->SubCash(kSkipPrice)) {
    ShowSkipNotice(DataController::kPaidValuesNotReadyNotice);
    return;
  }
  dataC->AddSkipAds(1);
  SetSkipTimerGoalTime(kSkipPurchaseMinutes);
  CheckSkipTimerProcess();
  ShowSkipNotice(kDoneText);
}

// A video watched to its end gives five minutes of skip timer (the ad manager pays it); none to
// show, the offer says so.
void ScheduleDoingManager::OnClickWatchSkipAd() {
  UiHelpers::SetActive(buySkipPopup, false);
  if (!admobM->WatchSkipAd_RewardedAd()) ShowSkipNotice(ad_rewards::kNoVideoNotice);
}

void ScheduleDoingManager::OnClickBuyAdsSkipButton() { CheckSkipTimerProcess(); }
