// CashShopManager: the video for 10 플로르. At most five a day and one every three minutes, both
// enforced here; a chance is counted only when a video is shown. The count starts again on the
// first day after the day of the last video, checked at start-up and whenever tab 0 opens.
#include <chrono>

#include <fmt/format.h>

#include "items/cash_shop_manager.h"
#include "online/ad_rewards.h"
#include "online/video_ads_manager.h"
#include "platform/formats.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "ui/ui_helpers.h"

namespace {

using std::chrono::days;
using std::chrono::floor;
constexpr const char* kCountText = "{} / {}";

LocalTime Day(LocalTime t) { return floor<days>(t); }

}  // namespace

// The stamps as stored; one that is missing or unreadable reads as now (today), which resets
// nothing and lets a video be watched.
void CashShopManager::ReadAdStamps() {
  const LocalTime now = clock().Now();
  cashAdDaysTimer = ParseDayStamp(settings().GetString(kAdDayKey, "")).value_or(Day(now));
  cashAdMinutesTimer = ParseTimestamp(settings().GetString(kAdCooldownKey, "")).value_or(now);
  cashAdCount = std::clamp(settings().GetInt(kAdCountKey, 0), 0, kAdsPerDay);
}

void CashShopManager::ResetAdCountOnANewDay() {
  if (Day(cashAdDaysTimer) >= Day(clock().Now()) || cashAdCount == 0) return;
  cashAdCount = 0;
  settings().SetInt(kAdCountKey, 0);
}

void CashShopManager::ShowAdCount() {
  UiHelpers::SetText(cashAdCountText, fmt::format(kCountText, cashAdCount, kAdsPerDay));
}

void CashShopManager::OnClickCashAdWatchButton() {
  ResetAdCountOnANewDay();
  const LocalTime now = clock().Now();
  if (cashAdCount >= kAdsPerDay || now < cashAdMinutesTimer) return CheckCashAdMinutesTimerActive();
  if (!dataC->PaidValuesReady())
    return OpenBuyNoticePopup(DataController::kPaidValuesNotReadyNotice);
  if (!videoAdM->WatchCashShopAd_RewardedAd())
    return OpenBuyNoticePopup(ad_rewards::kNoVideoNotice);
  ++cashAdCount;
  settings().SetInt(kAdCountKey, cashAdCount);
  ShowAdCount();
  cashAdMinutesTimer = now + std::chrono::minutes(kAdCooldownMinutes);
  settings().SetString(kAdCooldownKey, FormatTimestamp(cashAdMinutesTimer));
  cashAdDaysTimer = Day(now);
  settings().SetString(kAdDayKey, FormatDayStamp(cashAdDaysTimer));
  CheckCashAdMinutesTimerActive();
}

void CashShopManager::ShowAdTimer(const std::string& text) {
  UiHelpers::SetText(UiHelpers::LabelAt(cashAdMinutesTimerObj, 0), text);
  UiHelpers::SetActive(cashAdMinutesTimerObj, true);
}

void CashShopManager::CheckCashAdMinutesTimerActive() {
  if (cashAdCount >= kAdsPerDay) {
    StopRoutine(countdown_);
    return ShowAdTimer(kAdsUsedUp);
  }
  if (clock().Now() < cashAdMinutesTimer) {
    if (!scene().routines().IsRunning(countdown_))
      countdown_ = StartRoutine(CashAdMinutesTimerCo());
    return;
  }
  UiHelpers::SetActive(cashAdMinutesTimerObj, false);
}

// The time left as "MM : SS", at once and then every second; when it is over, the button is free
// again, or "소진" once the day's videos are used up.
Routine CashShopManager::CashAdMinutesTimerCo() {
  Log::Info("CashAdMinutesTimer Coroutin Start");
  while (clock().Now() < cashAdMinutesTimer) {
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(cashAdMinutesTimer - clock().Now());
    ShowAdTimer(fmt::format("{:02} : {:02}", left.count() / 60, left.count() % 60));
    co_await WaitSeconds(1);
  }
  Log::Info("Coroutin End");
  if (cashAdCount >= kAdsPerDay) {
    ShowAdTimer(kAdsUsedUp);
  } else {
    UiHelpers::SetActive(cashAdMinutesTimerObj, false);
  }
}
