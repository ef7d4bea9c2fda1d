// The two ad-network clients the game shows rewarded videos through. The rewarded-video network
// is started with a game id and shows a video by placement, reporting Failed, Skipped or
// Finished. The mobile-ads network makes rewarded ads per ad unit, which load and show and tell
// their six events, and banner and interstitial ads. Every event reaches the game on the main
// thread in a later frame, never inside the call that caused it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ShowResult { Failed, Skipped, Finished };

class RewardedVideoNetwork {
 public:
  virtual ~RewardedVideoNetwork() = default;
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placementId) const = 0;
  virtual void Show(std::string_view placementId, std::function<void(ShowResult)> onResult) = 0;
};

// A request for an ad; test devices get test ads.
struct AdRequest {
  std::vector<std::string> testDevices;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// A rewarded ad of one ad unit: loaded once, shown once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void()> onAdLoaded;
  std::function<void(std::string)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void(std::string)> onAdFailedToShow;
  std::function<void(AdReward)> onUserEarnedReward;
  std::function<void()> onAdClosed;
};

// The events of a banner or an interstitial ad.
struct AdViewEvents {
  std::function<void()> onAdLoaded;
  std::function<void(std::string)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void()> onAdClosed;
  std::function<void()> onAdLeavingApplication;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  AdViewEvents events;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  AdViewEvents events;
};

enum class AdPosition { Top };

class MobileAdsNetwork {
 public:
  virtual ~MobileAdsNetwork() = default;
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string adUnitId) = 0;
  // A banner of the standard size.
  virtual std::unique_ptr<BannerView> CreateBannerView(std::string adUnitId,
                                                       AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(std::string adUnitId) = 0;
};
