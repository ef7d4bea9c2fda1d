// The local stand-in of both ad networks. A video is played by whoever sets `playVideo` (in a
// window: an overlay that counts down with a skip button), or its outcome is scripted (headless,
// or by the stand-in file). Every outcome and event is posted to the main thread and runs in a
// later frame. Banners and interstitials never load: their calls are logged and do nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_networks.h"
#include "platform/services/service_queue.h"

// Test controls, read at construction from "ads_stand_in.json" in the data folder (all keys
// optional):
//   "ready": false          no video is ready and no rewarded ad loads;
//   "outcome": "Finished"   every video ends so without being played ("Skipped", "Failed"), or
//              "Watch"      every video is played by `playVideo`.
// Without an outcome, a headless game finishes every video and a window plays it.
class LocalAds : public RewardedVideoNetwork, public MobileAdsNetwork {
 public:
  enum class Outcome { Finished, Skipped, Failed, Watch };
  struct Script {
    bool ready = true;
    Outcome outcome = Outcome::Finished;
  };

  LocalAds(const std::filesystem::path& dataFolder, ServicePoster post, bool headless);

  // The rewarded-video network.
  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placementId) const override;
  void Show(std::string_view placementId, std::function<void(ShowResult)> onResult) override;

  // The mobile-ads network.
  void Initialize(std::function<void()> onDone) override;
  std::unique_ptr<RewardedAd> CreateRewardedAd(std::string adUnitId) override;
  std::unique_ptr<BannerView> CreateBannerView(std::string adUnitId, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitialAd(std::string adUnitId) override;

  // Plays a video of the player's: receives the function to call once, on the main thread, with
  // Finished or Skipped.
  std::function<void(std::function<void(ShowResult)>)> playVideo;

  void SetScript(const Script& script) { script_ = script; }
  const Script& script() const { return script_; }
  bool Playing() const { return playing_; }

  // One video as the script says; `onResult` is posted. A video while another plays fails.
  void Play(std::function<void(ShowResult)> onResult);
  void Post(std::function<void()> work) { post_(std::move(work)); }

 private:
  ServicePoster post_;
  Script script_;
  bool playing_ = false;
};
