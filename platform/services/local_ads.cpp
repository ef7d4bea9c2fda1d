// The local ad networks: scripted or played videos, rewarded ads that load in a later frame and
// tell their events in the networks' order (opening; then the reward and the close, the close
// alone, or a failure to show), and banners and interstitials that only log.
#include "platform/services/local_ads.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace {

// Turns one script, read at construction, into the results of two ad interfaces. The direct Show
// and a rewarded ad's Show both end in LocalAds::Play, which either posts a scripted result or
// hands over to playVideo. The playing_ flag that they share keeps it to one played video at a
// time. Results and events go through the poster instead of being called directly, so a caller's
// callback runs after the call that caused it has returned. Rewarded ads keep a reference to the
// LocalAds that made them, so it must outlive them.
constexpr const char* kStandInFile = "ads_stand_in.json";
// What a watched rewarded ad of the stand-in pays, in the network's terms.
constexpr const char* kRewardType = "Reward";
constexpr double kRewardAmount = 1;

struct OutcomeName {
  const char* name;
  LocalAds::Outcome outcome;
};
// Names are compared exactly, case included: "finished" would be reported as unknown.
constexpr std::array<OutcomeName, 4> kOutcomes = {{{"Finished", LocalAds::Outcome::Finished},
                                                   {"Skipped", LocalAds::Outcome::Skipped},
                                                   {"Failed", LocalAds::Outcome::Failed},
                                                   {"Watch", LocalAds::Outcome::Watch}}};

// The script passed in holds the defaults, and each key found overrides just its own field. A
// missing file returns the defaults without a message.
LocalAds::Script ReadScript(const std::filesystem::path& file, LocalAds::Script script) {
  auto text = Files::ReadAll(file);
  if (!text) return script;
  // The last argument turns exceptions off: broken text gives a discarded value, which is not an
  // object and so ends in the warning below.
  nlohmann::json controls = nlohmann::json::parse(*text, nullptr, false);
  if (!controls.is_object()) {
    Log::Warnf("{} is not a JSON object; ignored", kStandInFile);
    return script;
  }
  // Only a literal false turns the ads off. Values of another type, such as 0, null or "false",
  // are unequal to false and leave ready at true.
  if (controls.contains("ready")) script.ready = controls["ready"] != false;
  if (controls.contains("outcome")) {
    const nlohmann::json& value = controls["outcome"];
    bool known = false;
    for (const OutcomeName& o : kOutcomes) {
      if (value == o.name) {
        script.outcome = o.outcome;
        known = true;
      }
    }
    if (!known) Log::Warnf("{}: unknown outcome {}; ignored", kStandInFile, value.dump());
  }
  return script;
}

// A rewarded ad of the stand-in. Its events are copied when they are posted and run only while
// the ad still exists, so an ad replaced inside one of its own events is safe.
class LocalRewardedAd : public RewardedAd {
 public:
  LocalRewardedAd(LocalAds& ads, std::string unit) : ads_(ads), unit_(std::move(unit)) {}

  void LoadAd(const AdRequest& request) override {
    Log::Debugf("rewarded ad {} loading ({} test devices)", unit_, request.testDevices.size());
    if (!ads_.script().ready) return Fire(onAdFailedToLoad, std::string("No fill"));
    std::weak_ptr<bool> alive = alive_;
    // loaded_ changes in the posted work, so IsLoaded stays false until then. It is set before the
    // event so that a handler can call Show at once.
    ads_.Post([this, alive] {
      if (alive.expired()) return;
      loaded_ = true;
      if (onAdLoaded) onAdLoaded();
    });
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    if (!loaded_) return Fire(onAdFailedToShow, std::string("The ad is not loaded"));
    // Cleared before the video starts: one load is good for one show, and the next Show needs
    // another LoadAd.
    loaded_ = false;
    // Posted before Play is called, because a scripted outcome posts its result at once and the
    // opening must be ahead of it in the queue.
    Fire(onAdOpening);
    std::weak_ptr<bool> alive = alive_;
    ads_.Play([this, alive](ShowResult result) {
      if (alive.expired()) return;
      if (result == ShowResult::Failed) return Fire(onAdFailedToShow, std::string("Not shown"));
      // Skipped matches neither test and only closes the ad. Finished posts the reward first and
      // then the close.
      if (result == ShowResult::Finished)
        Fire(onUserEarnedReward, AdReward{kRewardType, kRewardAmount});
      Fire(onAdClosed);
    });
  }

 private:
  // The types in A are deduced from the event and from the arguments, and both must agree. That is
  // why callers wrap their texts in std::string.
  template <class... A>
  void Fire(const std::function<void(A...)>& event, A... args) {
    std::weak_ptr<bool> alive = alive_;
    ads_.Post([alive, event, args...] {
      if (!alive.expired() && event) event(args...);
    });
  }

  LocalAds& ads_;
  std::string unit_;
  bool loaded_ = false;
  // The value is never read; only its lifetime counts. The ad holds the one lasting strong
  // reference, so destroying the ad expires the weak pointers in work still queued.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LocalBannerView : public BannerView {
 public:
  explicit LocalBannerView(std::string unit) : unit_(std::move(unit)) {}
  void LoadAd(const AdRequest&) override {
    Log::Infof("banner {}: the stand-in has no banners", unit_);
  }
  void Show() override { Log::Infof("banner {}: shown (nothing to show)", unit_); }
  void Hide() override { Log::Infof("banner {}: hidden", unit_); }

 private:
  std::string unit_;
};

class LocalInterstitialAd : public InterstitialAd {
 public:
  explicit LocalInterstitialAd(std::string unit) : unit_(std::move(unit)) {}
  void LoadAd(const AdRequest&) override {
    Log::Infof("interstitial {}: the stand-in has no interstitials", unit_);
  }
  // Constant, because LoadAd keeps no state here and raises no event.
  bool IsLoaded() const override { return false; }
  void Show() override { Log::Infof("interstitial {}: nothing to show", unit_); }

 private:
  std::string unit_;
};

}  // namespace

LocalAds::LocalAds(const std::filesystem::path& dataFolder, ServicePoster post, bool headless)
    : post_(std::move(post)) {
  script_ = ReadScript(dataFolder / kStandInFile,
                       {.ready = true, .outcome = headless ? Outcome::Finished : Outcome::Watch});
}

void LocalAds::Initialize(std::string_view gameId, bool testMode) {
  Log::Infof("rewarded videos started for game {}{}", gameId, testMode ? " in test mode" : "");
}

// The placement is ignored: one script answers for all of them.
bool LocalAds::IsReady(std::string_view) const { return script_.ready && !playing_; }

void LocalAds::Show(std::string_view placementId, std::function<void(ShowResult)> onResult) {
  Log::Debugf("rewarded video for placement {}", placementId);
  // Covers both a script that is not ready and a video still playing. onResult is called without a
  // test for emptiness, so it must hold a function.
  if (!IsReady(placementId)) {
    post_([onResult = std::move(onResult)] { onResult(ShowResult::Failed); });
    return;
  }
  Play(std::move(onResult));
}

void LocalAds::Initialize(std::function<void()> onDone) {
  if (onDone) post_(std::move(onDone));
}

std::unique_ptr<RewardedAd> LocalAds::CreateRewardedAd(std::string adUnitId) {
  return std::make_unique<LocalRewardedAd>(*this, std::move(adUnitId));
}

std::unique_ptr<BannerView> LocalAds::CreateBannerView(std::string adUnitId, AdPosition) {
  return std::make_unique<LocalBannerView>(std::move(adUnitId));
}

std::unique_ptr<InterstitialAd> LocalAds::CreateInterstitialAd(std::string adUnitId) {
  return std::make_unique<LocalInterstitialAd>(std::move(adUnitId));
}

void LocalAds::Play(std::function<void(ShowResult)> onResult) {
  Outcome outcome = script_.outcome;
  // Tested before the script, so a second video fails even if SetScript has changed the outcome to
  // Finished in the meantime.
  if (playing_) {
    outcome = Outcome::Failed;
  } else if (outcome == Outcome::Watch && !playVideo) {
    Log::Warn("no video player: the video fails");
    outcome = Outcome::Failed;
  }
  // Scripted outcomes never set playing_, so several videos asked for in one frame each get the
  // scripted result.
  if (outcome != Outcome::Watch) {
    const ShowResult result = outcome == Outcome::Finished  ? ShowResult::Finished
                              : outcome == Outcome::Skipped ? ShowResult::Skipped
                                                            : ShowResult::Failed;
    post_([onResult = std::move(onResult), result] { onResult(result); });
    return;
  }
  // Set before the call because the player may report before playVideo returns; set afterwards,
  // the flag would stay true and block later videos.
  playing_ = true;
  playVideo([this, onResult = std::move(onResult)](ShowResult result) {
    // Cleared before the result is posted, so onResult can start the next video. Until the player
    // reports, other videos fail.
    playing_ = false;
    post_([onResult, result] { onResult(result); });
  });
}
