// AdmobAdManager: the mobile-ads network's rewarded ads (and its banner and interstitial, which
// nothing in the game shows). One rewarded ad is kept loaded and reloaded after each show; a
// Watch... operation shows it only when it is loaded and no video of this manager is under way,
// and says whether it did. The reward name is set by the show and taken by the reward (or
// dropped when the ad closes or fails), so a video pays once, and only for itself. Besides the
// premium currency, the money gift and the feed, it pays the résumé's and the skip timer's
// videos.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "online/ad_rewards.h"
#include "platform/object.h"
#include "platform/services/ad_networks.h"

class DataController;
class PhoneManager;
class ResumeManager;
class ScheduleDoingManager;

class AdmobAdManager : public Component {
 public:
  // Links, set in the scene.
  DataController* dataC = nullptr;
  PhoneManager* phoneM = nullptr;
  ResumeManager* resumeM = nullptr;
  ScheduleDoingManager* scheDoingM = nullptr;
  MobileAdsNetwork* ads = nullptr;
  // Settings, set in the scene: whether requests name the test devices, and the ad units.
  bool isTestVersion = false;
  std::vector<std::string> testDevices;
  std::string testRewardAppid;
  std::string one_RewardAppId;
  std::string testBannerAppId;
  std::string testInterstitialAppId;

  std::unique_ptr<RewardedAd> one_RewardAd;
  std::unique_ptr<RewardedAd> testRewardedAd;
  std::unique_ptr<BannerView> bannerView;
  std::unique_ptr<InterstitialAd> interstitial;
  // The reward name of the video under way; empty when none is.
  std::string currentAdName;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  std::unique_ptr<RewardedAd> CreateAndLoadRewardedAd(const std::string& adUnitId);
  bool WatchCashRewardAd();
  bool WatchCashShopAd_RewardedAd();
  bool WatchScheduleMoneyLackAd_RewardAd();
  bool WatchSnsRefreshAd_RewardAd();
  bool WatchResumeTimerReset_RewardedAd();
  bool WatchSkipAd_RewardedAd();
  bool WatchscheduleEnd_RewardAd();
  bool UserChoseToWatchRewardAd();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const AdReward& reward);
  void HandleRewardedAdClosed();

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

 private:
  bool Watch(RewardedAd* ad, std::string_view name);
  AdRequest Request() const;
  void Attach(AdViewEvents& events);
};
