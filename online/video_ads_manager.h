// VideoAdsManager: the rewarded-video network's three videos: premium currency in the cash shop,
// money when the week's plan costs more than the heroine has, a new social feed. A Watch...
// operation shows a video only when the network is ready and no video of this manager is under
// way, and says whether it did: callers count a chance only then. The reward name is set by the
// show and taken (cleared) by its result, so a video pays once, and only for itself.
#pragma once

#include <string>
#include <string_view>

#include "online/ad_rewards.h"
#include "platform/object.h"
#include "platform/services/ad_networks.h"

class DataController;
class PhoneManager;

class VideoAdsManager : public Component {
 public:
  static constexpr const char* kPlacementId = "rewardedVideo";

  // Links, set in the scene.
  DataController* dataC = nullptr;
  PhoneManager* phoneM = nullptr;
  RewardedVideoNetwork* ads = nullptr;
  // Settings, set in the scene.
  std::string gameId;
  std::string myPlacementId = kPlacementId;
  bool testMode = false;

  // The reward name of the video under way; empty when none is.
  std::string currentAdName;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  bool WatchCashShopAd_RewardedAd();
  bool WatchScheduleMoneyLackAd_RewardAd();
  bool WatchSnsRefreshAd_RewardAd();
  // The network's answer to the video shown.
  void HandleShowResult(ShowResult result);

 private:
  bool Watch(std::string_view name);
};
