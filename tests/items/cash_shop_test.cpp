// The cash shop as a player uses it: the rows and their price labels, purchases with 플로르 over
// (row, balance, what is held), the premium-currency packs only through the test store, the video
// for 10 플로르 with its five a day, countdown and "소진" and the count's new day (an injected
// clock, across a year end), a cloud row that refuses or has not loaded, the back key.
#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>

#include <build_settings.h>
#include "items/cash_shop_manager.h"
#include "online/back_end_game_info_test.h"
#include "online/online_services.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/resume_manager.h"
#include "state/data_controller.h"
#include "tests/items/items_fixture.h"
#include "tests/online/online_wait.h"

namespace {

using namespace items_test;
using namespace std::chrono;

constexpr const char* kCashShop = "Canvas/CashShopWindow";
constexpr const char* kNotice = "Canvas/CashShopWindow/BuyNoticePopup";
constexpr const char* kDialog = "Canvas/TestStoreDialog";
constexpr const char* kCount = "Canvas/CashShopWindow/List0/Content/Row0/AdCount";
constexpr const char* kVideoButton = "Canvas/CashShopWindow/List0/Content/Row0/BuyButton";
constexpr const char* kTimer = "Canvas/CashShopWindow/List0/Content/Row0/BuyButton/AdTimer";

CashShopManager& CashShop(GameDriver& d) { return *d.Get<CashShopManager>(); }

// Tab and row count from 0: RowPath(2, 3) is Canvas/CashShopWindow/List2/Content/Row3, the fourth
// row of the third tab.
std::string RowPath(int tab, int row) {
  return fmt::format("{}/List{}/Content/Row{}", kCashShop, tab, row);
}

// Works from the main screen or with the shop already open, so calls can follow each other. A
// failed ASSERT leaves only this helper; the calling test goes on.
void OpenAt(GameDriver& d, int tab) {
  if (!d.IsActive(kCashShop)) {
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/CashButton"));
  }
  ASSERT_TRUE(d.Tap(fmt::format("{}/Tab{}", kCashShop, tab)));
}

// The notice the tap on a row's buy button gives ("" none), closed again after.
std::string TapBuy(GameDriver& d, int tab, int row) {
  OpenAt(d, tab);
  EXPECT_TRUE(d.Tap(RowPath(tab, row) + "/BuyButton"));
  d.RunFrames(2);
  // No notice is a result of its own, as after a cancelled payment. A notice that did open is
  // closed below, so that it does not cover the next tap.
  if (!d.IsActive(kNotice)) return "";
  std::string text = d.Text(std::string(kNotice) + "/Panel/Text");
  EXPECT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton"));
  return text;
}

// The case tables, Held and Row fill this by position, so a change in the order of the fields must
// be made in all of them. The résumé is not part of it; tests that touch it check it apart.
struct Wallet {
  int cash, money, timeleap, hint, roomExtend;
  bool operator==(const Wallet&) const = default;
};
Wallet Held(GameDriver& d) {
  const DataController& data = Data(d);
  return {data.GetCash(), data.GetMoney(), data.GetTimeleap(), data.GetHint(),
          data.GetRoomExtend()};
}
// What the cloud row holds: the same four paid values.
Wallet Row(GameDriver& d, int money) {
  // 골드 is not read from the row: the caller passes in the amount held, so that field always
  // matches and the comparison tests the four paid values.
  auto& row = *d.Get<BackEndGameInfoTest>();
  return {row.GetPlayerCash(), money, row.GetPlayerTimeleap(), row.GetPlayerHint(),
          row.GetPlayerRoomExtend()};
}

// Not zero, so that a grant which replaced the balance instead of adding to it would show: gold1
// must give 1000 + 25000 = 26000.
constexpr int kMoney = 1000;

// Prices are tested at their edge: exactly 500 buys gold1 and leaves 0, while 499 is refused and
// stays 499. A refusal must leave the whole Wallet as it was.
TEST(CashShop, PurchasesWithPremiumCurrencyPayThenGrantOrSayWhy) {
  struct Case {
    const char* name;
    int tab, row;
    int cash;
    bool extended;
    const char* notice;
    Wallet after;
  } cases[] = {
      {"gold1 with exactly 500", 1, 0, 500, false, "구매 완료", {0, kMoney + 25000, 0, 0, 0}},
      {"gold1 with 499", 1, 0, 499, false, "플로르가 부족합니다.", {499, kMoney, 0, 0, 0}},
      {"gold4", 1, 3, 10000, false, "구매 완료", {0, kMoney + 575000, 0, 0, 0}},
      {"a time-leap item", 2, 1, 1200, false, "구매 완료", {200, kMoney, 1, 0, 0}},
      {"a hint item", 2, 2, 250, false, "구매 완료", {0, kMoney, 0, 1, 0}},
      {"a hint item with 249", 2, 2, 249, false, "플로르가 부족합니다.", {249, kMoney, 0, 0, 0}},
      {"the room extension", 2, 3, 3000, false, "방 확장 공사 완료", {0, kMoney, 0, 0, 1}},
      {"the room extension with 2999",
       2,
       3,
       2999,
       false,
       "플로르가 부족합니다.",
       {2999, kMoney, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so no balance, item or room extension carries over from the one
    // before.
    GameDriver d;
    StartOnTheMainScreen(d);
    Data(d).SetMoney(kMoney);
    GiveCash(d, c.cash);
    EXPECT_EQ(TapBuy(d, c.tab, c.row), c.notice);
    EXPECT_EQ(Held(d), c.after);
    EXPECT_EQ(Row(d, Held(d).money), c.after) << "the row holds the same";
    EXPECT_EQ(Shown(d, std::string(kCashShop) + "/CashPill/Amount"), std::to_string(c.after.cash));
  }
}

// The ready résumé ends the wait of a résumé sent and gives the next one at once, so its button
// goes off and it cannot be paid for twice.
TEST(CashShop, TheReadyResumeIsGrantedAtOnce) {
  GameDriver d;
  StartOnTheMainScreen(d);
  // Enough for the price of 2000 twice, so the button found off at the end is off because a résumé
  // is held, not for want of 플로르. One payment leaves 4500 - 2000 = 2500.
  GiveCash(d, 4500);
  // A first start already holds a résumé, which would keep this row's button off; it has to be
  // sent before the row can be bought.
  SpendTheResume(d);
  ASSERT_TRUE(d.Get<ResumeManager>()->Waiting());
  EXPECT_EQ(TapBuy(d, 2, 0), "구매 완료");
  EXPECT_EQ(Data(d).GetResume(), 1);
  EXPECT_FALSE(d.Get<ResumeManager>()->Waiting());
  EXPECT_EQ(Data(d).GetCash(), 2500);
  EXPECT_FALSE(d.Get<Button>(RowPath(2, 0) + "/BuyButton")->interactable);
}

// Rows a player cannot buy: their buttons are off, and a handler asked anyway changes nothing.
TEST(CashShop, HeldItemsAndRowsOfOtherKindsBuyNothing) {
  GameDriver d;
  StartOnTheMainScreen(d);
  GiveCash(d, 8000);
  // Leaves 8000 - 3000 = 5000, which still covers special5 at 3000 and special1 at 2000. The
  // refusals below therefore come from what is held, not from the balance.
  ASSERT_TRUE(Data(d).BuyRoomExtend(3000));
  OpenAt(d, 2);
  EXPECT_FALSE(d.Get<Button>(RowPath(2, 3) + "/BuyButton")->interactable) << "extension held";
  EXPECT_FALSE(d.Get<Button>(RowPath(2, 0) + "/BuyButton")->interactable)
      << "a résumé is held (a first start gives one)";
  EXPECT_TRUE(d.Get<Button>(RowPath(2, 1) + "/BuyButton")->interactable);
  const Wallet before = Held(d);
  CashShop(d).OnClickBuyCashItemButton("special5");
  EXPECT_EQ(Shown(d, std::string(kNotice) + "/Panel/Text"), "이미 방 확장 공사가 된 상태입니다.");
  ASSERT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton"));
  CashShop(d).OnClickBuyCashItemButton("special1");
  EXPECT_EQ(Shown(d, std::string(kNotice) + "/Panel/Text"), "이미 이력서를 소지하고 있습니다.");
  ASSERT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton"));
  // A video row, a pack sold for real money and an unknown code: this handler must drop all three
  // without even a notice.
  for (const char* code : {"cash_ad", "cash1", "nothing"}) {
    CashShop(d).OnClickBuyCashItemButton(code);
    d.RunFrames(2);
    EXPECT_FALSE(d.IsActive(kNotice)) << code;
  }
  EXPECT_EQ(Held(d), before);
}

// Two different failures: first the row loads but refuses the change, then it never loads at all.
// Each has its own notice, and 20000 플로르 covers each price tried, so a short balance cannot be the
// cause.
TEST(CashShop, ACloudRowThatRefusesOrHasNotLoadedChangesNothing) {
  GameDriver d;
  StartOnTheMainScreen(d);
  Data(d).SetMoney(kMoney);
  GiveCash(d, 20000);
  const Wallet before = Held(d);
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", false);
  for (auto [tab, row] : {std::pair{1, 0}, {2, 1}, {2, 2}, {2, 3}}) {
    EXPECT_EQ(TapBuy(d, tab, row), CashShopManager::kPaymentFailed) << tab << "," << row;
  }
  EXPECT_EQ(TapBuy(d, 0, 1), CashShopManager::kPaymentFailed) << "a pack the store sold";
  EXPECT_EQ(Held(d), before);
  // A refused payment must not stay pending, since a pending purchase is taken up again at a later
  // start.
  EXPECT_FALSE(CashShop(d).pendingPurchase());
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", true);

  // A start whose row cannot load: nothing is sold, and no video offered.
  std::ofstream(d.dataFolder() / "backend_stand_in.json") << R"({"failStatus": "503"})";
  d.Restart();
  ContinueOnTheMainScreen(d);
  ASSERT_FALSE(Data(d).PaidValuesReady());
  for (auto [tab, row] : {std::pair{1, 0}, {2, 2}, {0, 1}, {0, 0}}) {
    EXPECT_EQ(TapBuy(d, tab, row), DataController::kPaidValuesNotReadyNotice) << tab << "," << row;
  }
  // The tap on the video row in the loop above was refused, so it must not have used up one of the
  // day's five.
  EXPECT_EQ(d.Text(kCount), "0 / 5");
  EXPECT_EQ(Shown(d, std::string(kCashShop) + "/CashPill/Amount"),
            DataController::kPaidValuesLoading);
}

// A new game has 0 플로르, so the balance afterwards is exactly what the pack granted. A cancelled
// payment closes without a notice, while a failed one tells the player that nothing changed.
TEST(CashShop, PacksAreGrantedOnlyByTheStoresConfirmedPurchase) {
  struct Case {
    const char* store;
    int row;
    const char* notice;
    int cash;
  } cases[] = {
      {"Purchased", 1, "구매 완료", 2850},
      {"Purchased", 5, "구매 완료", 67500},
      {"Cancelled", 3, "", 0},
      {"Failed", 2, "결제하지 못했어요.\n아무것도 바뀌지 않았어요.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    // Doubled braces are literal braces to fmt, so the file reads {"result": "Purchased"} in the
    // first case. It is handed to the driver at construction to be there at the first start.
    GameDriver d(
        {.files = {{"store_stand_in.json", fmt::format(R"({{"result": "{}"}})", c.store)}}});
    StartOnTheMainScreen(d);
    EXPECT_EQ(TapBuy(d, 0, c.row), c.notice);
    EXPECT_EQ(Data(d).GetCash(), c.cash);
    EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), c.cash);
  }
}

// The same pack is asked for three times: declined, left with the back key, then accepted. The
// balance must stay 0 twice and end at 6000, so neither refusal grants anything or blocks the next
// attempt.
TEST(CashShop, TheTestStoreAsksBeforeAPackIsGranted) {
  GameDriver d({.files = {{"store_stand_in.json", R"({"result": "Confirm"})"}}});
  StartOnTheMainScreen(d);
  OpenAt(d, 0);
  ASSERT_TRUE(d.Tap(RowPath(0, 2) + "/BuyButton"));
  ASSERT_TRUE(d.IsActive(kDialog));
  EXPECT_EQ(d.Text(std::string(kDialog) + "/Panel/Title"), "테스트 결제");
  EXPECT_EQ(d.Text(std::string(kDialog) + "/Panel/Text"),
            "6000 플로르\n￦12,000\n\n실제로 돈이 나가지 않아요.");
  EXPECT_TRUE(d.Screenshot(Shot("test_store_dialog")));
  ASSERT_TRUE(d.Tap(std::string(kDialog) + "/Panel/NoButton"));
  d.RunFrames(2);
  EXPECT_EQ(Data(d).GetCash(), 0);
  ASSERT_TRUE(d.Tap(RowPath(0, 2) + "/BuyButton"));
  d.Back();
  d.RunFrames(2);
  EXPECT_FALSE(d.IsActive(kDialog)) << "the back key cancels";
  EXPECT_EQ(Data(d).GetCash(), 0);
  ASSERT_TRUE(d.Tap(RowPath(0, 2) + "/BuyButton"));
  ASSERT_TRUE(d.Tap(std::string(kDialog) + "/Panel/YesButton"));
  d.RunFrames(2);
  EXPECT_EQ(Data(d).GetCash(), 6000);
  EXPECT_EQ(d.Text(std::string(kNotice) + "/Panel/Text"), "구매 완료");
}

// Labels are compared character for character, padding included: nine spaces before 5,500 and
// seven before 110,000 both fill 14 places after the currency sign. The 플로르 icon belongs only to
// rows priced in 플로르.
TEST(CashShop, RowsShowTheirNamesAndPricesAsFormatted) {
  GameDriver d;
  StartOnTheMainScreen(d);
  struct Case {
    int tab, row;
    const char* name;
    const char* explain;
    const char* price;
    bool cashIcon;
  } cases[] = {
      {0, 0, "10 플로르", "", "광고 시청", false},
      {0, 1, "2850 플로르", "", "￦         5,500", false},
      {0, 5, "67500 플로르", "", "￦       110,000", false},
      {1, 0, "25000 골드", "", "500", true},
      {1, 3, "575000 골드", "", "10000", true},
      {2, 0, "준비된 이력서", "이력서 대기시간 초기화!", "2000", true},
      {2, 1, "타임리프 티켓", "1개당 1주를 되돌릴 수 있다.", "1000", true},
      {2, 2, "힌트 티켓", "상대의 질문에 쉽게 대답할 수 있다.", "250", true},
      {2, 3, "방 확장 공사", "방을 확장할 수 있다. (영구지속)", "3000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAt(d, c.tab);
    const std::string row = RowPath(c.tab, c.row);
    EXPECT_EQ(d.Text(row + "/Name"), c.name);
    EXPECT_EQ(d.Text(row + "/Explain"), c.explain);
    EXPECT_EQ(d.Text(row + "/BuyButton/Text"), c.price);
    EXPECT_EQ(d.Get<Image>(row + "/BuyButton/CashIcon")->enabled, c.cashIcon);
  }
  EXPECT_FALSE(d.IsActive(RowPath(1, 4))) << "tab 1 has four rows";
  // Every row shows a packaged picture, never the placeholder.
  const Resources packaged{build_settings::kResourcesDir};
  for (int tab = 0; tab < 3; ++tab) {
    // The tab is opened before its boxes are read, because the loop skips boxes that are not
    // active in the hierarchy and would otherwise check nothing.
    OpenAt(d, tab);
    for (const CashShopManager::RowBox& row : CashShop(d).rowsByCashShop[tab]) {
      if (!row.box->activeInHierarchy()) continue;
      EXPECT_TRUE(packaged.SpritePath(row.image->sprite)) << row.image->sprite;
    }
    EXPECT_TRUE(d.Screenshot(Shot(fmt::format("cash_shop_tab{}", tab).c_str())));
  }
}

// The back key closes the shop and then acts where it was opened from.
TEST(CashShop, ClosingGivesTheBackKeyBackToWhereTheShopWasOpened) {
  GameDriver d;
  StartOnTheMainScreen(d);
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/MoneyButton"));
  EXPECT_TRUE(d.IsActive(RowPath(1, 0))) << "the 골드 pill opens the 골드 tab";
  d.Back();
  EXPECT_FALSE(d.IsActive(kCashShop));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ShopButton"));
  // The second way in: this pill opens the 플로르 tab over the item shop. The first back key must
  // close only the cash shop, and the next one must reach the item shop beneath.
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/CashPill"));
  EXPECT_TRUE(d.IsActive(RowPath(0, 0)));
  d.Back();
  EXPECT_FALSE(d.IsActive(kCashShop));
  EXPECT_TRUE(d.IsActive("Canvas/ShopWindow"));
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/ShopWindow"));
}

// The video button: a tap that shows a video counts it and starts the three minutes.
class CashShopVideo : public ::testing::Test {
 protected:
  // Empty until Start builds it, because the clock has to be chosen before the game starts; a test
  // calls Start before anything else.
  std::optional<GameDriver> d;
  void Start(LocalTime clock) {
    d.emplace(DriverOptions{.clock = clock});
    StartOnTheMainScreen(*d);
    OpenAt(*d, 0);
  }
  // Moves the clock, then runs a little over a second of frames so that the timer's label can
  // catch up. Those frames do not count as time passed: Advance(1s) takes 03 : 00 to 02 : 59.
  void Advance(seconds s) {
    d->platform().clock.Advance(s);
    d->RunSeconds(1.05);
  }
  void Watch() {
    ASSERT_TRUE(d->Tap(kVideoButton));
    d->RunFrames(3);
  }
};

// Each cooldown is passed as 1 + 179 = 180 seconds, exactly three minutes, so the timer must be
// gone at the limit itself. Five videos at 10 플로르 make the 50 checked at the end, after a sixth
// attempt through the handler.
TEST_F(CashShopVideo, FiveADayEachAfterThreeMinutesThenUsedUp) {
  Start(DefaultDriverClock());
  EXPECT_EQ(d->Text(kCount), "0 / 5");
  EXPECT_FALSE(d->IsActive(kTimer));
  for (int video = 1; video <= 5; ++video) {
    SCOPED_TRACE(video);
    Watch();
    EXPECT_EQ(d->Text(kCount), fmt::format("{} / 5", video));
    EXPECT_EQ(Data(*d).GetCash(), 10 * video);
    ASSERT_TRUE(d->IsActive(kTimer));
    // After the fifth video the timer shows that the day is used up instead of a countdown, so the
    // checks below hold only for the first four.
    if (video == 5) break;
    EXPECT_EQ(d->Text(std::string(kTimer) + "/Text"), "03 : 00");
    Advance(1s);
    EXPECT_EQ(d->Text(std::string(kTimer) + "/Text"), "02 : 59");
    CashShop(*d).OnClickCashAdWatchButton();  // the timer covers the button; the handler holds
    d->RunFrames(3);
    EXPECT_EQ(d->Text(kCount), fmt::format("{} / 5", video)) << "no video during the cooldown";
    Advance(179s);
    EXPECT_FALSE(d->IsActive(kTimer));
  }
  EXPECT_EQ(d->Text(std::string(kTimer) + "/Text"), "소진");
  Advance(181s);
  EXPECT_TRUE(d->IsActive(kTimer));
  EXPECT_EQ(d->Text(std::string(kTimer) + "/Text"), "소진") << "still used up after the cooldown";
  CashShop(*d).OnClickCashAdWatchButton();
  d->RunFrames(3);
  EXPECT_EQ(Data(*d).GetCash(), 50);
  EXPECT_TRUE(d->Screenshot(Shot("cash_shop_videos_used_up")));
}

// The count and the reward are separate: with no video ready neither changes, while a skipped
// video raises the count to 1 and pays nothing.
TEST_F(CashShopVideo, ATapWithNoVideoToShowCountsNothing) {
  Start(DefaultDriverClock());
  d->Get<OnlineServices>()->ads().SetScript({.ready = false});
  Watch();
  EXPECT_EQ(d->Text(std::string(kNotice) + "/Panel/Text"), "지금은 볼 수 있는 광고가 없어요.");
  EXPECT_EQ(d->Text(kCount), "0 / 5");
  EXPECT_FALSE(d->IsActive(kTimer));
  ASSERT_TRUE(d->Tap(std::string(kNotice) + "/Panel/CloseButton"));
  d->Get<OnlineServices>()->ads().SetScript({.ready = true, .outcome = LocalAds::Outcome::Skipped});
  Watch();
  EXPECT_EQ(d->Text(kCount), "1 / 5") << "a video shown counts, watched to its end or not";
  EXPECT_EQ(Data(*d).GetCash(), 0);
}

// The count starts again on the first day after the day of the last video: when the tab opens,
// and at start-up.
TEST_F(CashShopVideo, TheCountStartsAgainOnTheNextDayAcrossTheYearsEnd) {
  // Late enough to be near midnight, early enough for five videos: 5 x 181 s is about 15 minutes,
  // so the last wait ends near 23:45, still on 31 December.
  Start(local_days{2026y / 12 / 31} + 23h + 30min);
  for (int video = 0; video < 5; ++video) {
    Watch();
    Advance(181s);
  }
  EXPECT_EQ(d->Text(kCount), "5 / 5");
  d->Restart();
  ContinueOnTheMainScreen(*d);
  OpenAt(*d, 0);
  EXPECT_EQ(d->Text(kCount), "5 / 5") << "the same day after a restart";
  EXPECT_EQ(d->Text(std::string(kTimer) + "/Text"), "소진");
  // Leaves the video tab before the date changes, so that the tap on Tab0 opens it anew and the
  // reset on opening is what gets tested.
  ASSERT_TRUE(d->Tap(std::string(kCashShop) + "/Tab1"));
  d->platform().clock.SetFake(local_days{2027y / 1 / 1} + 0h + 5min);
  ASSERT_TRUE(d->Tap(std::string(kCashShop) + "/Tab0"));
  EXPECT_EQ(d->Text(kCount), "0 / 5") << "a new year's first day";
  EXPECT_FALSE(d->IsActive(kTimer));
  Watch();
  // The day of the last video is kept as year, month and day, so 20270101 comes after 20261231.
  // The video just watched also leaves a count of 1 for the next start to clear.
  EXPECT_EQ(d->platform().settings.GetString(CashShopManager::kAdDayKey, ""), "20270101");

  // At start-up: the next day's first start shows the count reset before the tab opens.
  d->platform().clock.SetFake(local_days{2027y / 1 / 2} + 9h);
  d->Restart();
  d->RunFrames(1);
  // Read from the manager, not from the label, because opening the tab would reset the count by
  // itself and hide a missing reset at start-up.
  EXPECT_EQ(CashShop(*d).cashAdCount, 0);
  // The default of -1 tells a stored 0 from a missing key: the reset must have been written to the
  // settings, not only made in memory.
  EXPECT_EQ(d->platform().settings.GetInt(CashShopManager::kAdCountKey, -1), 0);
}

}  // namespace
