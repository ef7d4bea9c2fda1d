// The local ad networks and test store: outcomes and readiness from the stand-in files, every
// answer only through the queue (a later frame), the rewarded ads' events in the networks' order,
// one video and one purchase at a time, and an ad replaced inside its own event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_store.h"
#include "tests/support/temp_folder.h"

namespace {

// Tests the local ad and store services with a queue that the test empties by hand. Each service
// posts its work through the function from Poster, and RunFrame plays the part of a later frame,
// so a check between a call and RunFrame shows whether an answer came too early. JSON files in the
// temporary folder script the outcomes, while in the cases with a window a player or dialog
// callback is handed to the test, which answers when it chooses.
class StandInsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::vector<std::function<void()>> queue;

  ServicePoster Poster() {
    return [this](std::function<void()> work) { queue.push_back(std::move(work)); };
  }
  void Write(const char* file, const char* text) {
    ASSERT_TRUE(Files::WriteAtomic(folder.path() / file, text).has_value());
  }
  // Runs what is queued now; what that work posts waits for the next run, as in a frame.
  void RunFrame() {
    // The loop walks a local vector because work may push to queue, which could reallocate it and
    // invalidate the iterators.
    auto work = std::move(queue);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    queue.clear();
    for (auto& w : work) w();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
  }
};

// Returns a copy of result taken straight after Show, so a value here means the callback ran
// inside the call. The callback holds a reference to result, which must live until the queue has
// run.
std::optional<ShowResult> ShowVideo(LocalAds& ads, std::optional<ShowResult>& result) {
  ads.Show("rewardedVideo", [&result](ShowResult r) { result = r; });
  return result;
}

TEST_F(StandInsTest, VideoOutcomeAndReadinessComeFromTheFileAndArriveInALaterFrame) {
  struct Case {
    const char* file;  // nullptr: no stand-in file
    bool headless;
    bool ready;
    ShowResult result;
  };
  // An unknown outcome such as Sideways counts as Finished, and a file that says not ready fails
  // the video. The row with headless false finishes without a player, so a scripted outcome does
  // not need one.
  const Case cases[] = {
      {nullptr, true, true, ShowResult::Finished},
      {R"({"outcome": "Skipped"})", true, true, ShowResult::Skipped},
      {R"({"outcome": "Failed"})", true, true, ShowResult::Failed},
      {R"({"ready": false})", true, false, ShowResult::Failed},
      {R"({"outcome": "Finished"})", false, true, ShowResult::Finished},
      {R"({"outcome": "Sideways"})", true, true, ShowResult::Finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    std::filesystem::remove(folder.path() / "ads_stand_in.json");
    if (c.file) Write("ads_stand_in.json", c.file);
    LocalAds ads(folder.path(), Poster(), c.headless);
    ads.Initialize("game", true);
    EXPECT_EQ(ads.IsReady("rewardedVideo"), c.ready);
    std::optional<ShowResult> result;
    EXPECT_FALSE(ShowVideo(ads, result)) << "answered inside the call";
    RunFrame();
    EXPECT_EQ(result, c.result);
    queue.clear();
  }
}

TEST_F(StandInsTest, AWindowPlaysTheVideoAndItsAnswerStillWaitsForALaterFrame) {
  LocalAds ads(folder.path(), Poster(), false);
  std::function<void(ShowResult)> player;
  ads.playVideo = [&player](std::function<void(ShowResult)> done) { player = std::move(done); };
  std::optional<ShowResult> result;
  ShowVideo(ads, result);
  ASSERT_TRUE(player);
  EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "a second video while one plays";
  std::optional<ShowResult> second;
  ShowVideo(ads, second);
  RunFrame();
  // The second request is refused through the queue as well, while the first stays open and
  // unanswered.
  EXPECT_EQ(second, ShowResult::Failed);
  // The player's answer is posted, not passed on directly, so result stays empty until the next
  // run.
  player(ShowResult::Skipped);
  EXPECT_FALSE(result);
  RunFrame();
  EXPECT_EQ(result, ShowResult::Skipped);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(StandInsTest, AWindowWithoutAPlayerFailsTheVideo) {
  LocalAds ads(folder.path(), Poster(), false);
  std::optional<ShowResult> result;
  ShowVideo(ads, result);
  RunFrame();
  // Unlike the table's row with a window, there is neither a file nor a player here to decide the
  // outcome.
  EXPECT_EQ(result, ShowResult::Failed);
}

// The events a rewarded ad told, in order.
struct Events {
  std::vector<std::string> told;
  // The handlers keep a pointer to this object, so it must stay alive and in place while the ad
  // can tell events.
  void Attach(RewardedAd& ad) {
    ad.onAdLoaded = [this] { told.push_back("loaded"); };
    ad.onAdFailedToLoad = [this](const std::string&) { told.push_back("failed to load"); };
    ad.onAdOpening = [this] { told.push_back("opening"); };
    ad.onAdFailedToShow = [this](const std::string&) { told.push_back("failed to show"); };
    ad.onUserEarnedReward = [this](const AdReward&) { told.push_back("reward"); };
    ad.onAdClosed = [this] { told.push_back("closed"); };
  }
};

TEST_F(StandInsTest, RewardedAdsTellTheirEventsInOrder) {
  struct Case {
    const char* file;
    std::vector<std::string> told;
  };
  // A failed show has already told opening but does not tell closed. In the last row nothing was
  // loaded, so Show leads straight to failed to show.
  const Case cases[] = {
      {R"({"outcome": "Finished"})", {"loaded", "opening", "reward", "closed"}},
      {R"({"outcome": "Skipped"})", {"loaded", "opening", "closed"}},
      {R"({"outcome": "Failed"})", {"loaded", "opening", "failed to show"}},
      {R"({"ready": false})", {"failed to load", "failed to show"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Write("ads_stand_in.json", c.file);
    LocalAds ads(folder.path(), Poster(), true);
    std::unique_ptr<RewardedAd> ad = ads.CreateRewardedAd("unit");
    Events events;
    events.Attach(*ad);
    ad->LoadAd({{"device"}});
    EXPECT_FALSE(ad->IsLoaded()) << "loaded inside the call";
    RunFrame();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
    // Several runs, because work may post further work and that waits for the next run.
    RunFrames(3);
    EXPECT_EQ(events.told, c.told);
  }
}

TEST_F(StandInsTest, AnAdReplacedInItsOwnCloseEventTellsNothingMore) {
  LocalAds ads(folder.path(), Poster(), true);
  std::unique_ptr<RewardedAd> ad = ads.CreateRewardedAd("unit");
  int closed = 0;
  int rewards = 0;
  ad->onUserEarnedReward = [&](const AdReward&) {
    // Counted before the assignment below, which destroys the old ad together with this handler
    // stored in it; the captures must not be used after that.
    ++rewards;
    ad = ads.CreateRewardedAd("unit");  // the old ad goes before its close is told
  };
  ad->onAdClosed = [&] { ++closed; };
  ad->LoadAd({});
  RunFrame();
  ad->Show();
  RunFrames(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 0);
}

TEST_F(StandInsTest, BannersAndInterstitialsNeverLoad) {
  LocalAds ads(folder.path(), Poster(), true);
  bool told = false;
  std::unique_ptr<BannerView> banner = ads.CreateBannerView("banner", AdPosition::Top);
  banner->events.onAdLoaded = [&] { told = true; };
  banner->LoadAd({});
  banner->Show();
  banner->Hide();
  std::unique_ptr<InterstitialAd> interstitial = ads.CreateInterstitialAd("interstitial");
  interstitial->events.onAdLoaded = [&] { told = true; };
  interstitial->LoadAd({});
  RunFrames(2);
  EXPECT_FALSE(interstitial->IsLoaded());
  interstitial->Show();
  EXPECT_FALSE(told);
  // After the two runs above, showing an interstitial that is not loaded posts nothing.
  EXPECT_TRUE(queue.empty());
}

TEST_F(StandInsTest, TheStoreAnswersAsScriptedOrAsThePlayerConfirms) {
  struct Case {
    const char* file;
    bool headless;
    std::optional<bool> answer;  // the player's, when the dialog asks
    PurchaseResult result;
  };
  const Case cases[] = {
      {nullptr, true, std::nullopt, PurchaseResult::Purchased},
      {R"({"result": "Cancelled"})", true, std::nullopt, PurchaseResult::Cancelled},
      {R"({"result": "Failed"})", true, std::nullopt, PurchaseResult::Failed},
      {R"({"result": "Confirm"})", true, true, PurchaseResult::Purchased},
      {nullptr, false, false, PurchaseResult::Cancelled},
  };
  const StoreProduct product{"cash1", "2850 플로르", 5500};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    // The rows share one folder, so the file of an earlier row has to go, or the last row, which
    // has none, would find it.
    std::filesystem::remove(folder.path() / "store_stand_in.json");
    if (c.file) Write("store_stand_in.json", c.file);
    LocalStore store(folder.path(), Poster(), c.headless);
    std::function<void(bool)> confirm;
    std::string asked;
    store.confirmPurchase = [&](const StoreProduct& p, std::function<void(bool)> done) {
      asked = p.id;
      confirm = std::move(done);
    };
    std::optional<PurchaseResult> result;
    store.Purchase(product, [&result](PurchaseResult r) { result = r; });
    // The dialog is asked during Purchase itself, and just in the rows that have an answer; the
    // other results bypass it.
    EXPECT_EQ(static_cast<bool>(confirm), c.answer.has_value());
    if (c.answer) {
      EXPECT_EQ(asked, "cash1");
      std::optional<PurchaseResult> second;
      store.Purchase(product, [&second](PurchaseResult r) { second = r; });
      RunFrame();
      EXPECT_EQ(second, PurchaseResult::Failed) << "a second purchase while one is open";
      // Answers the first purchase, which the refused second one left open; its result still goes
      // through the queue.
      confirm(*c.answer);
    }
    EXPECT_FALSE(result) << "answered inside the call";
    RunFrame();
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
