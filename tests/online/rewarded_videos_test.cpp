// Rewarded videos through both ad managers, the stand-ins scripted: a video Finished pays its
// reward once, Skipped and Failed pay nothing, a network that is not ready shows nothing and says
// so; a name is paid only by the video its show started; the overlay a window plays; the second
// network's ads reloaded after every close.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "online/ad_video_overlay.h"
#include "online/admob_ad_manager.h"
#include "online/back_end_game_info_test.h"
#include "online/online_services.h"
#include "online/video_ads_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "state/data_controller.h"
#include "tests/online/log_lines.h"
#include "tests/online/online_wait.h"
#include "tests/support/title_steps.h"

namespace {

using Outcome = LocalAds::Outcome;
constexpr const char* kOverlay = "Canvas/AdVideoOverlay";
// A feed refresh changes no balance, so this piece of a log line is the only trace of it the tests
// read.
constexpr const char* kFeedRedrawn = "activeSnsObjList.Count";

DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }
LocalAds& Ads(GameDriver& d) { return d.Get<OnlineServices>()->ads(); }

// Sets the balances that the expected values in kVideos are computed from: 100 and 1000. A failed
// ASSERT here leaves only this helper, not the calling test, though the test is still marked as
// failed.
void OnTheMainScreen(GameDriver& d) {
  title_steps::StartNewRun(d, "하늘");
  ASSERT_TRUE(Data(d).PaidValuesReady());
  ASSERT_TRUE(Data(d).SetCash(100));
  Data(d).SetMoney(1000);
  d.RunFrames(2);  // the second network's first ads load
}

// The next draw of the game's random source is `value` of [0, 100).
void NextPercentDrawIs(GameDriver& d, int value) {
  // Tries seeds from 1 upwards on a throwaway generator until its first draw matches, then gives
  // that seed to the game. Any other draw before the one under test would use the value up, and a
  // value outside 0 to 99 would never be found.
  for (uint64_t seed = 1;; ++seed) {
    if (Random(seed).Range(0, 100) == value) return d.platform().random.Seed(seed);
  }
}

// What a video pays, as the player sees it.
struct Paid {
  int cash;
  int money;
  bool feedRedrawn;
  bool operator==(const Paid&) const = default;
};
// feedRedrawn covers everything logged since the last Log::ClearRecent, so clear before taking the
// first snapshot, or an older redraw would count as a payment.
Paid Wallet(GameDriver& d) { return {Data(d).GetCash(), Data(d).GetMoney(), LogHas(kFeedRedrawn)}; }

struct Video {
  const char* name;
  // Returns whether a video was started, not whether it paid.
  std::function<bool(GameDriver&)> watch;
  Paid finished;  // from 100 플로르, 1000 골드, the draw 0
};
// Cash videos add 10 (100 to 110) and the schedule money videos add 100000 (1000 to 101000). The
// feed videos leave both balances alone and set only the flag, while ScheduleEnd is expected to
// change nothing in Paid.
const Video kVideos[] = {
    {"CashShopAd",
     [](GameDriver& d) { return d.Get<VideoAdsManager>()->WatchCashShopAd_RewardedAd(); },
     {110, 1000, false}},
    {"ScheduleMonenyLackAd",
     [](GameDriver& d) { return d.Get<VideoAdsManager>()->WatchScheduleMoneyLackAd_RewardAd(); },
     {100, 101000, false}},
    {"SnsRefreshAd",
     [](GameDriver& d) { return d.Get<VideoAdsManager>()->WatchSnsRefreshAd_RewardAd(); },
     {100, 1000, true}},
    {"second network CashShopAd",
     [](GameDriver& d) { return d.Get<AdmobAdManager>()->WatchCashShopAd_RewardedAd(); },
     {110, 1000, false}},
    {"second network Reward_cash (WatchCashRewardAd)",
     [](GameDriver& d) { return d.Get<AdmobAdManager>()->WatchCashRewardAd(); },
     {110, 1000, false}},
    {"ScheduleMoneyAd",
     [](GameDriver& d) { return d.Get<AdmobAdManager>()->WatchScheduleMoneyLackAd_RewardAd(); },
     {100, 101000, false}},
    {"second network SnsRefreshAd",
     [](GameDriver& d) { return d.Get<AdmobAdManager>()->WatchSnsRefreshAd_RewardAd(); },
     {100, 1000, true}},
    {"ScheduleEnd",
     [](GameDriver& d) { return d.Get<AdmobAdManager>()->WatchscheduleEnd_RewardAd(); },
     {100, 1000, false}},
};

TEST(RewardedVideos, EachRewardIsPaidOnceForAFinishedVideoAndNeverOtherwise) {
  struct Run {
    const char* what;
    LocalAds::Script script;
    bool shown;
    bool pays;
  };
  // A video can be shown and still pay nothing, so the two expectations are separate. The not
  // ready run scripts Finished to prove that readiness alone stops the payment.
  const Run runs[] = {
      {"finished", {true, Outcome::Finished}, true, true},
      {"skipped", {true, Outcome::Skipped}, true, false},
      {"failed", {true, Outcome::Failed}, true, false},
      {"not ready", {false, Outcome::Finished}, false, false},
  };
  for (const Video& video : kVideos) {
    for (const Run& run : runs) {
      SCOPED_TRACE(std::string(video.name) + ", " + run.what);
      GameDriver d;
      OnTheMainScreen(d);
      // OnTheMainScreen has already let an ad load under the default script. The script has to
      // change first and the ad be created anew, with a frame for its load to end, or the second
      // network would still show the old ad.
      if (!run.script.ready) {
        // A network that is not ready has no ad loaded either.
        Ads(d).SetScript(run.script);
        d.Get<AdmobAdManager>()->one_RewardAd =
            d.Get<AdmobAdManager>()->CreateAndLoadRewardedAd("unit");
        d.RunFrames(1);
      }
      Ads(d).SetScript(run.script);
      NextPercentDrawIs(d, 0);
      // Cleared after the set-up and before the snapshot, so that feedRedrawn starts as false.
      Log::ClearRecent();
      const Paid before = Wallet(d);
      EXPECT_EQ(video.watch(d), run.shown);
      // The outcome arrives in a later frame, so callers mustn't expect the new balance when the
      // watch call returns.
      EXPECT_EQ(Wallet(d), before) << "nothing is paid inside the call";
      d.RunFrames(4);
      EXPECT_EQ(Wallet(d), run.pays ? video.finished : before);
      // The cloud mirror has to follow the local balance in every run, paid or not.
      EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), Data(d).GetCash());
      // The name decides which reward is paid, so it must be empty again after any outcome,
      // including a refused show.
      EXPECT_TRUE(d.Get<VideoAdsManager>()->currentAdName.empty());
      EXPECT_TRUE(d.Get<AdmobAdManager>()->currentAdName.empty());
      // Further frames would reveal a reward that is paid again because its name or outcome
      // lingered.
      d.RunFrames(4);
      EXPECT_EQ(Wallet(d), run.pays ? video.finished : before) << "paid once";
    }
  }
}

TEST(RewardedVideos, ASecondAskWhileAVideoIsUnderWayIsRefusedAndPaysNothingExtra) {
  GameDriver d;
  OnTheMainScreen(d);
  auto& video = *d.Get<VideoAdsManager>();
  EXPECT_TRUE(video.WatchCashShopAd_RewardedAd());
  EXPECT_FALSE(video.WatchScheduleMoneyLackAd_RewardAd());
  EXPECT_EQ(video.currentAdName, "CashShopAd") << "the name of the video under way stays";
  auto& admob = *d.Get<AdmobAdManager>();
  // Each manager guards only its own video, so the second network can start one while the first is
  // busy. Both cash videos pay, 100 + 10 + 10 = 120, and the two refused ones leave money at 1000.
  EXPECT_TRUE(admob.WatchCashShopAd_RewardedAd());
  EXPECT_FALSE(admob.WatchSnsRefreshAd_RewardAd());
  d.RunFrames(4);
  EXPECT_EQ(Data(d).GetCash(), 120);
  EXPECT_EQ(Data(d).GetMoney(), 1000);
}

TEST(RewardedVideos, ACashRewardTheCloudRowRefusesChangesNothing) {
  GameDriver d;
  OnTheMainScreen(d);
  // Switched off only after the set-up has stored 100, so that it is the reward's own write that
  // is refused.
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", false);
  EXPECT_TRUE(d.Get<VideoAdsManager>()->WatchCashShopAd_RewardedAd());
  d.RunFrames(3);
  EXPECT_EQ(Data(d).GetCash(), 100);
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", true);
  // Reading the row back after a restart shows that the stored value is still 100 too, not just
  // the balance in memory.
  d.Restart();
  ASSERT_TRUE(RunUntil(d, [&] { return d.Get<BackEndGameInfoTest>()->IsRowLoaded(); }));
  EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), 100);
}

TEST(RewardedVideos, AWatchedVideoPlaysItsCountdownAndASkipPaysNothing) {
  GameDriver d;
  OnTheMainScreen(d);
  // Watch leaves the outcome to the overlay: it ends by the skip button, by the back key or by its
  // countdown running out.
  Ads(d).SetScript({true, Outcome::Watch});
  auto& video = *d.Get<VideoAdsManager>();
  ASSERT_TRUE(video.WatchCashShopAd_RewardedAd());
  EXPECT_TRUE(d.IsActive(kOverlay));
  EXPECT_EQ(d.Text("Canvas/AdVideoOverlay/Video/Countdown/Text"), "5초");
  d.RunSeconds(2);
  // Two of the five seconds have passed, 5 - 2 = 3.
  EXPECT_EQ(d.Text("Canvas/AdVideoOverlay/Video/Countdown/Text"), "3초");
  EXPECT_TRUE(d.Screenshot(Shot("ad_video_overlay")));
  ASSERT_TRUE(d.Tap("Canvas/AdVideoOverlay/SkipButton"));
  d.RunFrames(2);
  EXPECT_FALSE(d.IsActive(kOverlay));
  EXPECT_EQ(Data(d).GetCash(), 100);

  // The back key skips as well; a video left to its end pays.
  ASSERT_TRUE(video.WatchCashShopAd_RewardedAd());
  d.RunFrames(1);
  d.Back();
  d.RunFrames(2);
  EXPECT_FALSE(d.IsActive(kOverlay));
  EXPECT_EQ(Data(d).GetCash(), 100);
  ASSERT_TRUE(video.WatchCashShopAd_RewardedAd());
  // The extra 0.2 seconds carries the run past the end of the countdown, with frames left for
  // closing and paying.
  d.RunSeconds(AdVideoOverlay::kSeconds + 0.2);
  EXPECT_FALSE(d.IsActive(kOverlay));
  EXPECT_EQ(Data(d).GetCash(), 110);
  ASSERT_TRUE(d.Get<AdmobAdManager>()->WatchCashShopAd_RewardedAd());
  EXPECT_TRUE(d.IsActive(kOverlay)) << "the second network plays through the same overlay";
}

TEST(RewardedVideos, EveryCloseReloadsTheAdEveryShowUsesAndNotTheTestAd) {
  GameDriver d;
  OnTheMainScreen(d);
  auto& admob = *d.Get<AdmobAdManager>();
  // Checked first because showing the ad uses it up, and the later expectations rely on it having
  // been loaded once.
  ASSERT_TRUE(admob.testRewardedAd->IsLoaded());
  ASSERT_TRUE(admob.UserChoseToWatchRewardAd());
  EXPECT_FALSE(admob.WatchCashShopAd_RewardedAd()) << "one video at a time";
  d.RunFrames(4);
  EXPECT_EQ(Data(d).GetCash(), 100) << "the test ad pays nothing";
  EXPECT_FALSE(admob.testRewardedAd->IsLoaded()) << "the test ad is not reloaded";
  EXPECT_TRUE(admob.one_RewardAd->IsLoaded());
  // With its ad used up and not reloaded, this show is refused even though no other video is
  // running.
  EXPECT_FALSE(admob.UserChoseToWatchRewardAd());
  // A show that fails loads a fresh ad too, so the next video can be watched.
  Ads(d).SetScript({true, Outcome::Failed});
  ASSERT_TRUE(admob.WatchCashShopAd_RewardedAd());
  d.RunFrames(4);
  EXPECT_TRUE(admob.one_RewardAd->IsLoaded());
  Ads(d).SetScript({true, Outcome::Finished});
  ASSERT_TRUE(admob.WatchCashShopAd_RewardedAd());
  d.RunFrames(4);
  // Of the three videos shown here only the last one pays, hence 100 + 10.
  EXPECT_EQ(Data(d).GetCash(), 110);
  EXPECT_TRUE(LogHas("리워드 광고 보상 지급 완료"));
}

TEST(RewardedVideos, BannersAndInterstitialsOnlyLog) {
  GameDriver d;
  OnTheMainScreen(d);
  auto& admob = *d.Get<AdmobAdManager>();
  Log::ClearRecent();
  admob.ShowInterstitial();
  // No interstitial was requested beforehand, so showing one can only report that none is loaded.
  EXPECT_TRUE(LogHas("NOT Loaded Interstitial"));
  admob.RequestBanner();
  admob.ShowBanner();
  admob.HideBanner();
  // Gives a banner load time to report back, so the missing event isn't just a matter of checking
  // too early.
  d.RunFrames(2);
  EXPECT_FALSE(LogHas("HandleAdLoaded event received"));
}

}  // namespace
