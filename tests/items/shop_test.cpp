// The item shop as a player uses it: buying with 골드 and with 플로르 (too little, enough, a cloud
// row that refuses the payment, a row not loaded yet), the stock lock, the bed and the room
// extension that lets both room views scroll, the sub-tabs' jumps and the back key.
#include <gtest/gtest.h>

#include <build_settings.h>
#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/shop_manager.h"
#include "online/back_end_game_info_test.h"
#include "online/online_services.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "tests/items/items_fixture.h"
#include "tests/support/title_steps.h"

namespace {

using namespace items_test;

// Plays purchases through the shop's own buttons and compares the notice with what changed behind
// it: the owned entry, both currencies, the cloud row and the labels. Most tests share a fixture
// that starts on the main screen with the row loaded; those that need several runs or a row that
// never loads build their own driver. Money and premium currency are set directly before a
// purchase, so each expected remainder follows from the price. Popups are closed before the next
// tap on the shop, and the later steps of a test often rest on the state its earlier purchases
// left.
constexpr const char* kNotice = "Canvas/ShopWindow/BuyNoticePopup";
constexpr const char* kOffer = "Canvas/ShopWindow/RoomExtendNoticePopup";

class ShopTest : public ::testing::Test {
 protected:
  // A member, so a new driver and a new run are made for each test, and nothing bought in one
  // reaches the next.
  GameDriver d;
  void SetUp() override { StartOnTheMainScreen(d); }
};

// Each case: money and premium currency held, what is bought, the notice, whether the item is
// then owned, and what is left of each currency.
TEST(Shop, BuyingPaysInTheItemsCurrencyOrSaysWhatIsMissing) {
  // The cases sit at the edges of the prices. C_002 costs 220000, so 500000 leaves 280000 and
  // 219999 is one short; C_005 costs 500, so 499 is refused and 500 leaves exactly 0. A refused
  // purchase must leave both currencies as they were.
  struct Case {
    const char* name;
    int money, cash;
    const char* code;
    const char* notice;
    bool owned;
    int moneyAfter, cashAfter;
  } cases[] = {
      {"an outfit for 골드", 500000, 0, "C_002", "구매 완료", true, 280000, 0},
      {"too little 골드", 219999, 0, "C_002", "돈이 부족합니다.", false, 219999, 0},
      {"an outfit for 플로르", 500000, 600, "C_005", "구매 완료", true, 500000, 100},
      {"too little 플로르", 500000, 499, "C_005", "플로르가 부족합니다.", false, 500000, 499},
      {"the exact price", 500000, 500, "C_005", "구매 완료", true, 500000, 0},
      {"a food for 골드", 500000, 0, "F_001", "음, 맛있다!", true, 496000, 0},
      {"a food for 플로르", 500000, 20, "F_007", "구매 완료", true, 500000, 0},
  };
  for (const Case& c : cases) {
    // A separate run for each case: C_002 and C_005 come up several times, and an item owned from
    // an earlier case would hide a refused purchase.
    GameDriver run;
    StartOnTheMainScreen(run);
    Data(run).SetMoney(c.money);
    GiveCash(run, c.cash);
    EXPECT_EQ(BuyInShop(run, c.code), c.notice) << c.name;
    EXPECT_EQ(Owned(run, c.code).Count > 0, c.owned) << c.name;
    EXPECT_EQ(Data(run).GetMoney(), c.moneyAfter) << c.name;
    // The balance is checked in three places, the run's data, the cloud row and the label on the
    // shop, because a payment has to reach them all.
    EXPECT_EQ(Data(run).GetCash(), c.cashAfter) << c.name;
    EXPECT_EQ(run.Get<BackEndGameInfoTest>()->GetPlayerCash(), c.cashAfter) << c.name;
    EXPECT_EQ(Shown(run, "Canvas/ShopWindow/CashPill/Amount"), std::to_string(c.cashAfter))
        << c.name;
  }
}

TEST_F(ShopTest, GoodsAndFoodsGiveTheirEffectsWhenBoughtOutfitsOnlyOnceWorn) {
  const int strength = Data(d).GetStrength();
  const int fatigue = 7;
  // 7 is high enough for the first two drops to show in full: 7 - 5 = 2, then, set back to 7, 7 -
  // 4 = 3. From that 3 the food's -10 would give -7, which must end at 0.
  Data(d).SetSick(fatigue);
  GiveCash(d, 30);
  BuyInShop(d, "G_003");  // for 플로르: 멘탈 +3, 감수성 +1, 피로도 -5
  EXPECT_EQ(Data(d).GetSick(), fatigue - 5);
  // Has to come before G_001 is bought, since that purchase unlocks the same achievement.
  EXPECT_FALSE(Unlocked(d, 44)) << "the shop's achievement is for goods bought with 골드";
  Data(d).SetSick(fatigue);
  BuyInShop(d, "G_001");  // 체력 +2, 피로도 -4
  EXPECT_EQ(Data(d).GetStrength(), strength + 2);
  EXPECT_EQ(Data(d).GetSick(), fatigue - 4);
  EXPECT_TRUE(Unlocked(d, 44));
  BuyInShop(d, "F_004");  // 피로도 -10: never below 0
  EXPECT_EQ(Data(d).GetSick(), 0);
  // Read just before the outfit is bought, so that effects of the earlier goods and food do not
  // count.
  const int charm = Data(d).GetCharm();
  BuyInShop(d, "C_002");
  EXPECT_EQ(Data(d).GetCharm(), charm) << "held, not worn";
}

// A purchase in 플로르 changes nothing when the cloud row does not take the payment, and is
// refused with its own notice while the row has not loaded.
TEST_F(ShopTest, APaymentTheCloudRowRefusesChangesNothing) {
  GiveCash(d, 1000);
  // Switched off after the cash is given, so the row holds 1000 and the purchase is the payment it
  // refuses.
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", false);
  EXPECT_EQ(BuyInShop(d, "C_005"), ShopManager::kPaymentFailed);
  EXPECT_EQ(Owned(d, "C_005").Count, 0);
  EXPECT_EQ(Data(d).GetCash(), 1000);
  EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), 1000);
  // A pending purchase left behind would hold up later premium purchases; the one below must go
  // through and leave 1000 - 500 = 500.
  EXPECT_FALSE(Shop(d).pendingPurchase());
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", true);
  EXPECT_EQ(BuyInShop(d, "C_005"), "구매 완료");
  EXPECT_EQ(Owned(d, "C_005").Count, 1);
  EXPECT_EQ(Data(d).GetCash(), 500);
}

TEST(ShopBeforeTheRow, APremiumPurchaseWaitsForTheCloudRowAndAMoneyOneDoesNot) {
  DriverOptions options;
  // With the sign-in failing, the paid values stay unready. The shared fixture cannot be used
  // here, as its start asserts that the row is loaded.
  options.files.emplace_back("games_stand_in.json", R"({"signInFails": true})");
  GameDriver d(options);
  title_steps::StartNewRun(d, "하늘");
  for (int tip = 0; tip < 3; ++tip) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  ASSERT_FALSE(Data(d).PaidValuesReady());
  EXPECT_EQ(BuyInShop(d, "C_005"), DataController::kPaidValuesNotReadyNotice);
  EXPECT_EQ(Owned(d, "C_005").Count, 0);
  EXPECT_EQ(Shown(d, "Canvas/ShopWindow/CashPill/Amount"), DataController::kPaidValuesLoading);
  EXPECT_EQ(BuyInShop(d, "C_002"), "구매 완료");
  // The room extension is paid in 플로르 too.
  ChooseInShop(d, "R_0502");
  // Tapped directly instead of through BuyInShop, because for a bed the button opens the extension
  // offer. The outfit left 280000 of the starting 500000 골드, enough for the bed's price, which is
  // checked before the offer.
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/BuyButton"));
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/RoomExtendNoticePopup/Panel/YesButton"));
  EXPECT_EQ(d.Text("Canvas/ShopWindow/BuyNoticePopup/Panel/Text"),
            DataController::kPaidValuesNotReadyNotice);
  EXPECT_EQ(Data(d).GetRoomExtend(), 0);
}

// Every picture the shop and the bag show, in every tab, is a packaged sprite.
TEST_F(ShopTest, EveryPictureTheShopAndTheBagShowIsPackaged) {
  Resources packaged{build_settings::kResourcesDir};
  auto expectPackaged = [&](const char* window) {
    for (Image* image : d.Find(window)->GetComponentsInChildren<Image>(false)) {
      // An image that is disabled or names no sprite has no picture to look up.
      if (image->enabled && !image->sprite.empty()) {
        EXPECT_TRUE(packaged.SpritePath(image->sprite)) << image->sprite << " in " << window;
      }
    }
  };
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ShopButton"));
  for (int tab = 0; tab < ShopManager::kCategoryCount; ++tab) {
    ASSERT_TRUE(d.Tap(fmt::format("Canvas/ShopWindow/Tab{}", tab)));
    // Choosing a box fills the info panel, so its picture is checked along with the grid's.
    ASSERT_TRUE(d.Tap("Canvas/ShopWindow/Grid/Content/Box0"));
    expectPackaged("Canvas/ShopWindow");
  }
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/CloseButton"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/InvenButton"));
  for (int tab = 0; tab < 3; ++tab) {
    ASSERT_TRUE(d.Tap(fmt::format("Canvas/InventoryWindow/Base/Tab{}", tab)));
    d.RunSeconds(0.4);
    expectPackaged("Canvas/InventoryWindow");
  }
}

TEST_F(ShopTest, TenOfAGoodARunAndTheLockShowsIt) {
  Data(d).SetMoney(10000000);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(BuyInShop(d, "G_102"), "구매 완료") << i;
  // Gifts would lower the count; the ten purchases still count.
  Inventory(d).playerItemList->at(0).at(5).Count = 3;
  ChooseInShop(d, "G_102");
  const std::string box = BoxOf(d, "Canvas/ShopWindow/Grid/Content", "G_102");
  EXPECT_EQ(Shown(d, box + "/Price"), "재고 부족");
  EXPECT_TRUE(d.IsActive(box + "/Lock"));
  EXPECT_FALSE(d.Get<Button>(box)->interactable);
  EXPECT_FALSE(d.Get<Button>("Canvas/ShopWindow/InfoPanel/BuyButton")->interactable)
      << "the panel's button follows the lock";
  // The button is disabled by now, so the method is called directly: it must refuse an eleventh
  // unit by itself.
  Shop(d).BuySelectItem("G_102");
  EXPECT_EQ(d.Text("Canvas/ShopWindow/BuyNoticePopup/Panel/Text"), "아이템의 재고가 부족합니다.");
  // The count is the lowered 3, while the ten purchases are kept in their own field; the refused
  // purchase changed neither.
  EXPECT_EQ(Owned(d, "G_102"), PlayerItem("G_102", 3, 10, 0));
}

TEST_F(ShopTest, ABedNeedsTheRoomExtensionWhichBothRoomViewsScrollWith) {
  Data(d).SetMoney(100000);
  EXPECT_EQ(BuyInShop(d, "R_0502"), "돈이 부족합니다.") << "the price comes first";
  Data(d).SetMoney(500000);
  ChooseInShop(d, "R_0502");
  // With enough 골드 the missing extension is what stops the purchase, and the offer opens without
  // the bed being granted.
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/BuyButton"));
  ASSERT_TRUE(d.IsActive(kOffer));
  EXPECT_EQ(Owned(d, "R_0502").Count, 0);

  // One below the extension's price of 3000: the offer closes, the notice says what is missing and
  // the room stays as it was.
  GiveCash(d, 2999);
  ASSERT_TRUE(d.Tap(std::string(kOffer) + "/Panel/YesButton"));
  EXPECT_FALSE(d.IsActive(kOffer));
  EXPECT_EQ(d.Text(std::string(kNotice) + "/Panel/Text"), "플로르가 부족합니다.");
  EXPECT_EQ(Data(d).GetRoomExtend(), 0);
  ASSERT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton"));

  GiveCash(d, 3000);
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/BuyButton"));
  ASSERT_TRUE(d.Tap(std::string(kOffer) + "/Panel/YesButton"));
  EXPECT_EQ(d.Text(std::string(kNotice) + "/Panel/Text"), "구매 완료");
  ASSERT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton"));
  EXPECT_EQ(Data(d).GetRoomExtend(), 1);
  EXPECT_EQ(Data(d).GetCash(), 0);
  EXPECT_TRUE(Unlocked(d, 46));
  EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerRoomExtend(), 1);
  // Accepting the offer bought the extension alone. The bed is a second purchase, paid from the 골드
  // that the extension did not touch.
  EXPECT_EQ(BuyInShop(d, "R_0502"), "구매 완료");
  EXPECT_EQ(Owned(d, "R_0502").Count, 1);

  // The main room is wider than the screen now and follows a drag sideways.
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/CloseButton"));
  auto* room = d.Get<ScrollRect>("Canvas/MainWindow/MyRoom");
  ASSERT_TRUE(room->horizontal);
  EXPECT_GT(ComputeWorldRect(room->content).w, ComputeWorldRect(room->gameObject).w);
  auto& input = d.scene().input();
  // The whole drag is queued at once and handled in a single frame. Moving the pointer 300 to the
  // left pulls the content along and uncovers its right side, so the normalized position must end
  // beyond the middle.
  input.pointer.push_back({PointerPhase::Down, {600, 500}});
  input.pointer.push_back({PointerPhase::Move, {300, 500}});
  input.pointer.push_back({PointerPhase::Up, {300, 500}});
  d.RunFrames(1);
  EXPECT_GT(room->horizontalNormalizedPosition(), 0.5f);
  EXPECT_TRUE(Inventory(d).decoPosition_scrollRect->horizontal) << "the placement view too";
}

// A sub-tab brings the first item of its group to the grid's top row.
TEST_F(ShopTest, ASubTabScrollsTheGridToItsGroup) {
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ShopButton"));
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/Tab2"));
  struct Case {
    int subTab;
    // The order 4, 1, 6, 0 makes the grid jump backwards as well as forwards.
    const char* first;
  } cases[] = {{4, "R_0501"}, {1, "R_0701"}, {6, "R_1001"}, {0, "R_0301"}};
  // Measured once, because a jump moves the content while the view stays in place.
  const RectF view = ComputeWorldRect(d.Find("Canvas/ShopWindow/Grid"));
  for (const Case& c : cases) {
    ASSERT_TRUE(d.Tap(fmt::format("Canvas/ShopWindow/SubTabs/SubTab{}", c.subTab)));
    const RectF box = ComputeWorldRect(d.Find(BoxOf(d, "Canvas/ShopWindow/Grid/Content", c.first)));
    EXPECT_GE(box.y, view.y) << c.first;
    EXPECT_LT(box.y, view.y + ShopManager::kBoxHeight) << c.first << " is in the top row";
  }
}

TEST_F(ShopTest, TheBackKeyClosesThePopupOnTopThenTheShop) {
  ChooseInShop(d, "C_002");
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/DetailButton"));
  ASSERT_TRUE(d.IsActive("Canvas/ShopWindow/ItemInformationPopup"));
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/ShopWindow/ItemInformationPopup"));
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/BuyButton"));
  ASSERT_TRUE(d.IsActive(kNotice));
  d.Back();
  EXPECT_FALSE(d.IsActive(kNotice));
  EXPECT_TRUE(d.IsActive("Canvas/ShopWindow"));
  // Refilled after the outfit, because the price check comes first and too little 골드 would bring
  // up the notice instead of the offer.
  Data(d).SetMoney(500000);
  ChooseInShop(d, "R_0503");
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/BuyButton"));
  ASSERT_TRUE(d.IsActive(kOffer));
  d.Back();
  EXPECT_FALSE(d.IsActive(kOffer));
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/ShopWindow"));
  // The key press that closes the shop must not also reach the main screen and open its option
  // window; that takes the next press.
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/OptionWindow"));
  d.Back();
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow/OptionWindow")) << "the main screen's own target";
}

}  // namespace
