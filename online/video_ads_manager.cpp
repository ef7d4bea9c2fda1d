// VideoAdsManager: asking for a video by reward name, and paying it when it was watched.
#include "online/video_ads_manager.h"

#include <utility>

#include "platform/links.h"
#include "platform/log.h"

namespace {

using ad_rewards::Reward;
// Shows one rewarded video at a time and pays for it by name. The public operations differ only in
// the name they pass to Watch, which stores it and starts the video; HandleShowResult takes the
// name back and, for a finished video, has the reward looked up in this table. currentAdName is
// therefore also the lock: while it is set, Watch refuses.
constexpr ad_rewards::NamedReward kRewards[] = {
    {ad_rewards::kCashShopAd, Reward::kCash},
    {ad_rewards::kScheduleMoneyLackAd, Reward::kRandomMoney},
    {ad_rewards::kSnsRefreshAd, Reward::kSnsRefresh},
};

}  // namespace

void VideoAdsManager::Start() {
  if (ads != nullptr) ads->Initialize(gameId, testMode);
}

void VideoAdsManager::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC}, {"phoneM", phoneM}, {"ads", ads}});
}

bool VideoAdsManager::WatchCashShopAd_RewardedAd() { return Watch(ad_rewards::kCashShopAd); }

bool VideoAdsManager::WatchScheduleMoneyLackAd_RewardAd() {
  return Watch(ad_rewards::kScheduleMoneyLackAd);
}

bool VideoAdsManager::WatchSnsRefreshAd_RewardAd() { return Watch(ad_rewards::kSnsRefreshAd); }

bool VideoAdsManager::Watch(std::string_view name) {
  // The null test comes first because IsReady needs the network. A refusal leaves currentAdName
  // alone, so the video under way keeps its reward.
  if (ads == nullptr || !currentAdName.empty() || !ads->IsReady(myPlacementId)) {
    Log::Info("AD FAIL");
    return false;
  }
  // Set before Show, so the name is in place even if the result arrives before Show returns.
  currentAdName = name;
  Log::Info("Ad show Before");
  ads->Show(myPlacementId, [this](ShowResult result) { HandleShowResult(result); });
  Log::Info("Ad show After");
  return true;
}

void VideoAdsManager::HandleShowResult(ShowResult result) {
  // Taken before the result is examined, so a failed or skipped video also frees the manager for
  // the next one.
  const std::string name = std::exchange(currentAdName, std::string());
  switch (result) {
    case ShowResult::Failed:
      Log::Error("The ad failed to be shown.");
      return;
    case ShowResult::Skipped:
      Log::Info("The ad was skipped before reaching the end.");
      return;
    case ShowResult::Finished:
      Log::Info("The ad was successfully shown.");
      ad_rewards::Pay(name, kRewards, {.dataC = dataC, .phoneM = phoneM, .random = &random()});
      return;
  }
}
