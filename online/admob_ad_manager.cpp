// AdmobAdManager: the rewarded ads' load, show and events, the rewards by name, and the banner
// and interstitial.
#include "online/admob_ad_manager.h"

#include <utility>

#include "platform/links.h"
#include "platform/log.h"

namespace {

using ad_rewards::Reward;
// Shows rewarded ads and turns their events into rewards through the table below. Start creates
// the ads, Watch records a reward name and shows one, and HandleUserEarnedReward takes that name
// and passes it to ad_rewards::Pay. Closing or a failed show clears the name and loads a new ad.
// The banner and the interstitial take a separate path whose events are only logged.
constexpr ad_rewards::NamedReward kRewards[] = {
    {ad_rewards::kRewardCash, Reward::kCash},
    {ad_rewards::kCashShopAd, Reward::kCash},
    {ad_rewards::kResumeAd, Reward::kResume},
    {ad_rewards::kSkipAd, Reward::kSkip},
    {ad_rewards::kScheduleMoneyAd, Reward::kRandomMoney},
    {ad_rewards::kSnsRefreshAd, Reward::kSnsRefresh},
};

}  // namespace

void AdmobAdManager::Start() {
  // Without a network both rewarded ads stay null, and Watch then returns false for every request.
  if (ads == nullptr) return;
  // The callback is empty, so the ads are requested as soon as Initialize returns and not on a
  // signal from it.
  ads->Initialize([] {});
  testRewardedAd = CreateAndLoadRewardedAd(testRewardAppid);
  one_RewardAd = CreateAndLoadRewardedAd(one_RewardAppId);
}

void AdmobAdManager::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"phoneM", phoneM},
                  {"resumeM", resumeM},
                  {"scheDoingM", scheDoingM},
                  {"ads", ads}});
}

// Only a test version names testDevices in its rewarded ad requests; otherwise the request is a
// default one.
AdRequest AdmobAdManager::Request() const {
  return isTestVersion ? AdRequest{testDevices} : AdRequest{};
}

std::unique_ptr<RewardedAd> AdmobAdManager::CreateAndLoadRewardedAd(const std::string& adUnitId) {
  std::unique_ptr<RewardedAd> ad = ads->CreateRewardedAd(adUnitId);
  // The handlers are set before LoadAd, so an event raised during the load already finds them.
  // They capture this, so the ad must not outlive the manager, which keeps it in its own members.
  ad->onAdLoaded = [this] { HandleRewardedAdLoaded(); };
  ad->onAdFailedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
  ad->onAdOpening = [this] { HandleRewardedAdOpening(); };
  ad->onAdFailedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
  ad->onUserEarnedReward = [this](const AdReward& r) { HandleUserEarnedReward(r); };
  ad->onAdClosed = [this] { HandleRewardedAdClosed(); };
  ad->LoadAd(Request());
  return ad;
}

bool AdmobAdManager::Watch(RewardedAd* ad, std::string_view name) {
  // Both rewarded ads share currentAdName, so a test video under way also blocks the others. A
  // refusal leaves the name as it was, and the running video keeps its reward.
  if (ad == nullptr || !ad->IsLoaded() || !currentAdName.empty()) {
    Log::Infof("보여 줄 리워드 광고가 없습니다: {}", name);
    return false;
  }
  // The name must be set before Show. If Show reported a failure at once and the name were set
  // afterwards, it would never be cleared, and later videos would be refused.
  currentAdName = name;
  ad->Show();
  return true;
}

// The name decides the payment: kCashShopAd maps to Reward::kCash in kRewards, which adds
// kCashReward, 10, to the cash value.
bool AdmobAdManager::WatchCashRewardAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kCashShopAd);
}
bool AdmobAdManager::WatchCashShopAd_RewardedAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kCashShopAd);
}
// Passes kScheduleMoneyAd, the name that kRewards maps to the random money gift.
bool AdmobAdManager::WatchScheduleMoneyLackAd_RewardAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kScheduleMoneyAd);
}
bool AdmobAdManager::WatchSnsRefreshAd_RewardAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kSnsRefreshAd);
}
bool AdmobAdManager::WatchResumeTimerReset_RewardedAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kResumeAd);
}
bool AdmobAdManager::WatchSkipAd_RewardedAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kSkipAd);
}
bool AdmobAdManager::WatchscheduleEnd_RewardAd() {
  return Watch(one_RewardAd.get(), ad_rewards::kScheduleEnd);
}
// kTestAd has no row in kRewards, so Pay logs the name and pays nothing.
bool AdmobAdManager::UserChoseToWatchRewardAd() {
  return Watch(testRewardedAd.get(), ad_rewards::kTestAd);
}

// The rewarded ads' events.

void AdmobAdManager::HandleRewardedAdLoaded() {
  Log::Info("HandleRewardedAdLoaded event received");
  Log::Info("리워드 광고 로딩 완료");
}

void AdmobAdManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  Log::Infof("HandleRewardedAdFailedToLoad event received with message: {}", message);
  Log::Info("리워드 광고 로딩 실패");
}

void AdmobAdManager::HandleRewardedAdOpening() {
  Log::Info("HandleRewardedAdOpening event received");
  Log::Info("리워드 광고 열기 성공");
}

// A video that could not be shown pays nothing, and a fresh ad is loaded for the next show.
void AdmobAdManager::HandleRewardedAdFailedToShow(const std::string& message) {
  Log::Infof("HandleRewardedAdFailedToShow event received with message: {}", message);
  Log::Info("리워드 광고 시청 실패");
  currentAdName.clear();
  one_RewardAd = CreateAndLoadRewardedAd(one_RewardAppId);
}

void AdmobAdManager::HandleUserEarnedReward(const AdReward& reward) {
  // Takes the name and empties it before paying, so a repeated reward event has no name left that
  // matches a row and cannot pay twice.
  const std::string name = std::exchange(currentAdName, std::string());
  // What is paid depends on the name alone; the amount and type sent by the network go only to the
  // log.
  ad_rewards::Pay(name, kRewards,
                  {.dataC = dataC,
                   .phoneM = phoneM,
                   .resumeM = resumeM,
                   .scheDoingM = scheDoingM,
                   .random = &random()});
  Log::Infof("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
  Log::Info("리워드 광고 보상 지급 완료");
}

// Any rewarded ad closed, the test ad too: the name is dropped (a video closed before its end
// pays nothing later) and the ad every show uses is loaded again.
void AdmobAdManager::HandleRewardedAdClosed() {
  Log::Info("HandleRewardedAdClosed : 0");
  Log::Info("HandleRewardedAdClosed event received");
  Log::Info("리워드 광고 종료 || args.ToString() = ");
  currentAdName.clear();
  one_RewardAd = CreateAndLoadRewardedAd(one_RewardAppId);
}

// The banner and the interstitial.

void AdmobAdManager::Attach(AdViewEvents& events) {
  // The banner and the interstitial share these handlers, so their log lines do not tell which of
  // the two raised the event.
  events.onAdLoaded = [this] { HandleOnAdLoaded(); };
  events.onAdFailedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
  events.onAdOpening = [this] { HandleOnAdOpened(); };
  events.onAdClosed = [this] { HandleOnAdClosed(); };
  events.onAdLeavingApplication = [this] { HandleOnAdLeavingApplication(); };
}

// Needs ads to be set. A second call replaces the earlier banner, which the unique_ptr then
// destroys.
void AdmobAdManager::RequestBanner() {
  bannerView = ads->CreateBannerView(testBannerAppId, AdPosition::Top);
  Attach(bannerView->events);
  bannerView->LoadAd({});
}

// Does nothing until RequestBanner has created the view.
void AdmobAdManager::ShowBanner() {
  if (bannerView != nullptr) bannerView->Show();
}

void AdmobAdManager::HideBanner() {
  if (bannerView != nullptr) bannerView->Hide();
}

void AdmobAdManager::RequestInterstitial() {
  interstitial = ads->CreateInterstitialAd(testInterstitialAppId);
  Attach(interstitial->events);
  interstitial->LoadAd({});
}

// When nothing is loaded, this call only requests an ad and shows none; a later call can show it
// once it has loaded.
void AdmobAdManager::ShowInterstitial() {
  if (interstitial != nullptr && interstitial->IsLoaded()) {
    interstitial->Show();
    return;
  }
  Log::Info("NOT Loaded Interstitial");
  RequestInterstitial();
}

void AdmobAdManager::HandleOnAdLoaded() { Log::Info("HandleAdLoaded event received"); }

void AdmobAdManager::HandleOnAdFailedToLoad(const std::string& message) {
  Log::Infof("HandleFailedToReceiveAd event received with message: {}", message);
}

void AdmobAdManager::HandleOnAdOpened() { Log::Info("HandleAdOpened event received"); }

void AdmobAdManager::HandleOnAdClosed() { Log::Info("HandleAdClosed event received"); }

void AdmobAdManager::HandleOnAdLeavingApplication() {
  Log::Info("HandleAdLeavingApplication event received");
}
