// The inventory as a player uses it: its tabs and the slide of its panels, the grids and the
// sub-tabs' jumps, wearing an outfit and seeing it on the main screen, room parts and props at
// their markers, selling, the gift of a date and its taste, the new-game reset and the back key.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/shop_manager.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "shell/main_manger.h"
#include "shell/run_set_up.h"
#include "state/data_controller.h"
#include "tests/items/items_fixture.h"
#include "ui/character_portrait.h"

namespace {

using namespace items_test;

constexpr const char* kPopup = "Canvas/InventoryWindow/ItemInformationPopup";
constexpr const char* kWarning = "Canvas/InventoryWindow/ItemWarningPopup";
constexpr const char* kSell = "Canvas/InventoryWindow/ItemSellPopup";

class InventoryTest : public ::testing::Test {
 protected:
  GameDriver d;
  void SetUp() override {
    StartOnTheMainScreen(d);
    Data(d).SetMoney(5000000);
  }
  float BaseY() { return d.Find(kInventoryBase)->transform.anchoredPosition.y; }
  std::string HeroineClothes() { return d.Get<MainManger>()->mainCharacterImage->clothes->sprite; }
  // The item chosen in the inventory, used through its popup's button.
  void Use(std::string_view code) {
    ChooseInInventory(d, code);
    ASSERT_TRUE(d.Tap(std::string(kPopup) + "/Panel/UseButton"));
  }
  void CloseShop() {
    if (d.IsActive(kShop)) {
      ASSERT_TRUE(d.Tap("Canvas/ShopWindow/CloseButton"));
    }
  }
};

TEST_F(InventoryTest, ThePanelsSlideDownForOutfitsAndRoomItemsAndBackUpExactly) {
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/InvenButton"));
  const float up = BaseY();
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab1"));
  d.RunSeconds(0.1);
  const float halfWay = BaseY();
  EXPECT_GT(halfWay, up);
  EXPECT_LT(halfWay, up + InventoryManager::kSlideTravel);
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab2"));  // no second slide down
  d.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(BaseY(), up + InventoryManager::kSlideTravel);
  // Back to the goods, and down again before the slide up has ended: exact places each time.
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab0"));
  d.RunSeconds(0.1);
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab1"));
  d.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(BaseY(), up + InventoryManager::kSlideTravel);
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab0"));
  d.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(BaseY(), up);
  // Slid down, the panel leaves the room and the heroine in view above it.
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab1"));
  d.RunSeconds(0.4);
  const RectF room = ComputeWorldRect(d.Find("Canvas/MainWindow/MyRoom"));
  EXPECT_GE(ComputeWorldRect(d.Find(kInventoryBase)).y, room.y + room.h - 1);
}

TEST_F(InventoryTest, AnOutfitBoughtAndWornShowsOnTheMainScreenWithItsEffects) {
  const int charm = Data(d).GetCharm();
  const int sensitivity = Data(d).GetSensitivity();
  BuyInShop(d, "C_002");
  CloseShop();
  Use("C_002");
  EXPECT_EQ(HeroineClothes(), "clothSprite_Main_02");
  EXPECT_EQ(Data(d).GetCharm(), charm + 4);
  EXPECT_EQ(Data(d).GetSensitivity(), sensitivity + 2);
  const std::string box =
      BoxOf(d, std::string(kInventoryBase) + "/HorizontalGrid/Content", "C_002");
  EXPECT_EQ(d.Text(box + "/InUse/Text"), "장착 중");
  EXPECT_EQ(d.Text(box + "/Count"), "1 개");
  EXPECT_EQ(Shown(d, box + "/Effect"), "매력 +4\n감수성 +2");
  // Taken off, the default outfit comes back and the effects go.
  Use("C_002");
  EXPECT_EQ(HeroineClothes(), "clothSprite_Main_01");
  EXPECT_EQ(Data(d).GetCharm(), charm);
  EXPECT_EQ(Data(d).GetSensitivity(), sensitivity);
  // The worn default cannot be taken off: its button says so.
  ChooseInInventory(d, "C_001");
  EXPECT_FALSE(d.Get<Button>(std::string(kPopup) + "/Panel/UseButton")->interactable);
}

TEST_F(InventoryTest, APartnersOutfitIsOnlyForADate) {
  BuyInShop(d, "C_102");
  CloseShop();
  Use("C_102");
  ASSERT_TRUE(d.IsActive(kWarning));
  EXPECT_EQ(Shown(d, std::string(kWarning) + "/Panel/Text"),
            "데이트중에 적용할 수 있는\n아이템입니다.");
  EXPECT_EQ(Owned(d, "C_102").InUse, 0);
  EXPECT_EQ(Owned(d, "C_101").InUse, 1);
}

TEST_F(InventoryTest, ARoomPartInUseIsDrawnInEveryRoomView) {
  const int charm = Data(d).GetCharm();
  BuyInShop(d, "R_0602");
  CloseShop();
  Use("R_0602");
  MainManger& m = *d.Get<MainManger>();
  EXPECT_EQ(m.mainRoom.carpet->sprite, "R_0602_full");
  EXPECT_EQ(m.scheRoom.carpet->sprite, "R_0602_full");
  EXPECT_EQ(Data(d).GetCharm(), charm + 2);
  EXPECT_EQ(Owned(d, "R_0601").InUse, 0);
  Use("R_0602");
  EXPECT_EQ(m.mainRoom.carpet->sprite, "R_0601_full");
  EXPECT_EQ(Data(d).GetCharm(), charm);
}

TEST_F(InventoryTest, APropIsPlacedAtAMarkerOfItsGroupAndTakenOutByATap) {
  BuyInShop(d, "R_0903");
  BuyInShop(d, "R_0905");
  CloseShop();
  Use("R_0903");
  ASSERT_TRUE(d.IsActive(kPlacement));
  EXPECT_FALSE(d.IsActive(kInventory)) << "the room in view";
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/MyRoom/Content/Heroine"));
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/ScheduleButton"));
  EXPECT_EQ(d.Text(std::string(kPlacement) + "/ItemBox/Count"), "보유 갯수 : 1");
  EXPECT_TRUE(d.IsActive(std::string(kPlacement) + "/Markers/Content/Wall5"));
  EXPECT_FALSE(d.IsActive(std::string(kPlacement) + "/Markers/Content/Desk0"));
  EXPECT_FALSE(d.IsActive(std::string(kPlacement) + "/Markers/Content/Floor0"));
  ASSERT_TRUE(d.Tap(std::string(kPlacement) + "/Markers/Content/Wall2"));
  EXPECT_FALSE(d.IsActive(kPlacement));
  EXPECT_TRUE(d.IsActive(kInventory));
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow/MyRoom/Content/Heroine"));
  MainManger& m = *d.Get<MainManger>();
  EXPECT_TRUE(m.mainRoom.cwItem[2]->enabled);
  EXPECT_EQ(m.mainRoom.cwItem[2]->sprite, "R_0903_full");
  // Another wall prop at the same marker takes its place; tapping a placed prop takes it out.
  Use("R_0905");
  ASSERT_TRUE(d.Tap(std::string(kPlacement) + "/Markers/Content/Wall2"));
  EXPECT_EQ(Owned(d, "R_0903").InUse, 0);
  EXPECT_EQ(Owned(d, "R_0905").InUse, 12);
  EXPECT_EQ(m.mainRoom.cwItem[2]->sprite, "R_0905_full");
  Use("R_0905");
  EXPECT_FALSE(d.IsActive(kPlacement));
  EXPECT_EQ(Owned(d, "R_0905").InUse, 0);
  EXPECT_FALSE(m.mainRoom.cwItem[2]->enabled);
  // The back key leaves the placement without placing.
  Use("R_0905");
  ASSERT_TRUE(d.IsActive(kPlacement));
  d.Back();
  EXPECT_FALSE(d.IsActive(kPlacement));
  EXPECT_TRUE(d.IsActive(kInventory));
  EXPECT_EQ(Owned(d, "R_0905").InUse, 0);
}

// In the wider room of the extension the placement view scrolls like the main room, and the
// main room follows it: a marker out of sight is reached by a drag.
TEST_F(InventoryTest, WithTheRoomExtensionThePlacementViewScrollsAndTheRoomFollows) {
  GiveCash(d, 3000);
  ChooseInShop(d, "R_0502");
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/InfoPanel/BuyButton"));
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/RoomExtendNoticePopup/Panel/YesButton"));
  ASSERT_TRUE(d.Tap("Canvas/ShopWindow/BuyNoticePopup/Panel/CloseButton"));
  ASSERT_EQ(Data(d).GetRoomExtend(), 1);
  BuyInShop(d, "R_0907");
  CloseShop();
  Use("R_0907");
  ASSERT_TRUE(d.IsActive(kPlacement));
  const std::string marker = std::string(kPlacement) + "/Markers/Content/Wall5";
  const RectF screen{0, 0, kCanvasWidth, kCanvasHeight};
  ASSERT_FALSE(screen.Contains(ComputeWorldRect(d.Find(marker)).Center())) << "out of sight";
  auto& input = d.scene().input();
  input.pointer.push_back({PointerPhase::Down, {650, 500}});
  input.pointer.push_back({PointerPhase::Move, {100, 500}});
  input.pointer.push_back({PointerPhase::Up, {100, 500}});
  d.RunFrames(1);
  auto* placement = d.Get<ScrollRect>(std::string(kPlacement) + "/Markers");
  auto* room = d.Get<ScrollRect>("Canvas/MainWindow/MyRoom");
  EXPECT_FLOAT_EQ(placement->horizontalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(room->horizontalNormalizedPosition(), 1) << "the room follows";
  ASSERT_TRUE(screen.Contains(ComputeWorldRect(d.Find(marker)).Center()));
  ASSERT_TRUE(d.Tap(marker));
  EXPECT_EQ(Owned(d, "R_0907").InUse, 15);
  EXPECT_EQ(d.Get<MainManger>()->mainRoom.cwItem[5]->sprite, "R_0907_full");
}

TEST_F(InventoryTest, SellingAWornOutfitPutsTheDefaultBackAndDefaultsAreNotSold) {
  BuyInShop(d, "C_004");
  CloseShop();
  Use("C_004");
  const int dexterity = Data(d).GetDexterity();
  const int money = Data(d).GetMoney();
  ChooseInInventory(d, "C_004");
  ASSERT_TRUE(d.Tap(std::string(kPopup) + "/Panel/SellButton"));
  ASSERT_TRUE(d.IsActive(kSell));
  EXPECT_EQ(d.Text(std::string(kSell) + "/Panel/Text"),
            "버튼 클릭시 160000원이 회수됩니다.\n정말로 판매 하시겠습니까?");
  ASSERT_TRUE(d.Tap(std::string(kSell) + "/Panel/YesButton"));
  EXPECT_EQ(Data(d).GetMoney(), money + 160000);
  EXPECT_EQ(Data(d).GetDexterity(), dexterity - 5) << "its effects left with it";
  EXPECT_EQ(HeroineClothes(), "clothSprite_Main_01");
  EXPECT_EQ(Owned(d, "C_004"), PlayerItem("C_004", 0, 0, 0));
  EXPECT_TRUE(BoxOf(d, std::string(kInventoryBase) + "/HorizontalGrid/Content", "C_004").empty());

  ChooseInInventory(d, "C_001");
  ASSERT_TRUE(d.Tap(std::string(kPopup) + "/Panel/SellButton"));
  EXPECT_FALSE(d.IsActive(kSell));
  EXPECT_EQ(d.Text(std::string(kWarning) + "/Panel/Text"), InventoryManager::kDefaultNotSold);
  d.Back();
  EXPECT_FALSE(d.IsActive(kWarning));
  EXPECT_EQ(Owned(d, "C_001").Count, 1);
}

TEST_F(InventoryTest, APremiumItemIsNotSold) {
  GiveCash(d, 500);
  BuyInShop(d, "C_005");
  CloseShop();
  ChooseInInventory(d, "C_005");
  ASSERT_TRUE(d.Tap(std::string(kPopup) + "/Panel/SellButton"));
  EXPECT_EQ(d.Text(std::string(kWarning) + "/Panel/Text"), InventoryManager::kPremiumNotSold);
  EXPECT_EQ(Owned(d, "C_005").Count, 1);
}

// A gift on a date: the partner's taste changes the affection (disliked -5, liked +10,
// favourite +20, anything else +5), one good leaves the bag, the inventory closes and the date
// hears of the gift.
TEST_F(InventoryTest, AGiftOnADateChangesTheAffectionByThePartnersTaste) {
  struct Case {
    int partner;
    const char* code;
    int change;
  } cases[] = {{0, "G_103", 20}, {0, "G_109", 10}, {0, "G_112", -5}, {0, "G_101", 5},
               {4, "G_112", 20}, {1, "G_110", -5}, {3, "G_111", 20}};
  for (const Case& c : cases) {
    BuyInShop(d, c.code);
  }
  CloseShop();
  for (const Case& c : cases) {
    for (int i = 0; i < 6; ++i) Data(d).SetGoodFeelingData(i, 50);
    std::string told;
    Inventory(d).OpenInventoryWindow_Date(
        0, {c.partner, [&told](std::string_view code) { told = std::string(code); }, {}});
    d.RunFrames(1);
    EXPECT_FALSE(d.IsActive(std::string(kInventoryBase) + "/Tab0")) << "no tabs on a date";
    EXPECT_EQ(d.Text(std::string(kInventoryBase) + "/DateTitle"), "데이트 선물");
    const int held = Owned(d, c.code).Count;
    ChooseInInventory(d, c.code);
    ASSERT_TRUE(d.Get<Button>(std::string(kInventoryBase) + "/InfoPanel/GiftButton")->interactable);
    ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/InfoPanel/GiftButton"));
    EXPECT_EQ(Data(d).GetGoodFeeling(c.partner), 50 + c.change) << c.partner << " " << c.code;
    EXPECT_EQ(Owned(d, c.code).Count, held - 1) << c.code;
    EXPECT_EQ(told, c.code);
    EXPECT_FALSE(d.IsActive(kInventory));
  }
}

TEST_F(InventoryTest, TheDateGridsHoldWhatADateCanUseAndTheNormalOneGivesNoGift) {
  BuyInShop(d, "G_001");
  BuyInShop(d, "G_105");
  BuyInShop(d, "C_102");
  BuyInShop(d, "C_202");
  CloseShop();
  ChooseInInventory(d, "G_105");
  EXPECT_FALSE(d.Get<Button>(std::string(kInventoryBase) + "/InfoPanel/GiftButton")->interactable)
      << "no gift outside a date";
  ChooseInInventory(d, "G_001");
  EXPECT_FALSE(d.IsActive(std::string(kInventoryBase) + "/InfoPanel/GiftButton"));
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/CloseButton"));

  const std::string goods = std::string(kInventoryBase) + "/VerticalGrid/Content";
  const std::string clothes = std::string(kInventoryBase) + "/HorizontalGrid/Content";
  Inventory(d).OpenInventoryWindow_Date(0, {0, {}, {}});
  d.RunFrames(1);
  EXPECT_TRUE(BoxOf(d, goods, "G_001").empty()) << "never a gift";
  EXPECT_FALSE(BoxOf(d, goods, "G_105").empty());
  Inventory(d).SelectInventoryCategory_Date(1);
  d.RunSeconds(0.4);
  EXPECT_FALSE(BoxOf(d, clothes, "C_102").empty()) << "the partner's own";
  EXPECT_TRUE(BoxOf(d, clothes, "C_202").empty()) << "another partner's";
  EXPECT_TRUE(BoxOf(d, clothes, "C_001").empty()) << "the heroine's";
  // Dressed on the date, the partner's outfit is his, and the date redraws him.
  int dressed = 0;
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/CloseButton"));
  Inventory(d).OpenInventoryWindow_Date(1, {0, {}, [&dressed] { ++dressed; }});
  d.RunSeconds(0.4);
  ASSERT_TRUE(d.Tap(BoxOf(d, clothes, "C_102")));
  ASSERT_TRUE(d.Tap(std::string(kPopup) + "/Panel/UseButton"));
  EXPECT_EQ(dressed, 1);
  EXPECT_EQ(d.Get<MainManger>()->GetCharacterClothState(1).outfit, 1);
  EXPECT_EQ(HeroineClothes(), "clothSprite_Main_01");
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/CloseButton"));
  Inventory(d).OpenInventoryWindow_Date(1, {3, {}, {}});
  d.RunSeconds(0.4);
  EXPECT_EQ(d.Text(std::string(kInventoryBase) + "/Empty"), "입혀 줄 수 있는 옷이 없어요.");
}

// A sub-tab brings the first item of its group to the start of the grid, or as near as the
// grid goes: the last ones stay in view at its end.
TEST_F(InventoryTest, ASubTabBringsItsFirstItemToTheStartOfTheGrid) {
  for (const char* code : {"R_0202", "R_0602", "R_0702", "R_0902"}) BuyInShop(d, code);
  CloseShop();
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/InvenButton"));
  ASSERT_TRUE(d.Tap(std::string(kInventoryBase) + "/Tab2"));
  d.RunSeconds(0.4);
  const std::string content = std::string(kInventoryBase) + "/HorizontalGrid/Content";
  const RectF view = ComputeWorldRect(d.Find(std::string(kInventoryBase) + "/HorizontalGrid"));
  struct Case {
    int subTab;
    const char* first;
    bool atTheStart;
  } cases[] = {{4, "R_0501", true}, {3, "R_0601", true}, {2, "R_0201", true}, {5, "R_0902", false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(d.Tap(fmt::format("{}/SubTabs/SubTab{}", kInventoryBase, c.subTab)));
    const RectF box = ComputeWorldRect(d.Find(BoxOf(d, content, c.first)));
    EXPECT_GE(box.x, view.x) << c.first;
    EXPECT_LE(box.x + box.w, view.x + view.w) << c.first << " is in view";
    if (c.atTheStart) {
      EXPECT_LT(box.x, view.x + InventoryManager::kSidewaysBoxWidth) << c.first << " comes first";
    }
  }
}

// A new game keeps what was bought with 플로르 as it was (worn, too) and the main screen draws
// it; what was bought with 골드 is back to the first-run contents.
TEST_F(InventoryTest, ANewGameKeepsPremiumItemsWornAndDrawsThem) {
  GiveCash(d, 1000);
  BuyInShop(d, "C_005");
  BuyInShop(d, "R_0602");
  CloseShop();
  Use("C_005");
  Use("R_0602");
  d.Get<RunSetUp>()->NewGame();
  d.RunFrames(1);
  EXPECT_EQ(Owned(d, "C_005"), PlayerItem("C_005", 1, 1, 1));
  EXPECT_EQ(Owned(d, "C_001").InUse, 0);
  EXPECT_EQ(Owned(d, "R_0602"), PlayerItem("R_0602", 0, 0, 0));
  EXPECT_EQ(Owned(d, "R_0601").InUse, 1);
  EXPECT_EQ(HeroineClothes(), "clothSprite_Main_05");
  EXPECT_EQ(d.Get<MainManger>()->mainRoom.carpet->sprite, "R_0601_full");
  EXPECT_EQ(Data(d).GetCharm(), 10 + 5) << "the new run's 매력 and the dress's";
}

TEST_F(InventoryTest, TheBackKeyClosesThePopupOnTopThenTheInventory) {
  BuyInShop(d, "C_003");
  CloseShop();
  ChooseInInventory(d, "C_003");
  ASSERT_TRUE(d.IsActive(kPopup));
  d.Back();
  EXPECT_FALSE(d.IsActive(kPopup));
  EXPECT_TRUE(d.IsActive(kInventory));
  ChooseInInventory(d, "C_003");
  ASSERT_TRUE(d.Tap(std::string(kPopup) + "/Panel/SellButton"));
  ASSERT_TRUE(d.IsActive(kSell));
  d.Back();
  EXPECT_FALSE(d.IsActive(kSell));
  EXPECT_EQ(Owned(d, "C_003").Count, 1);
  d.Back();
  d.Back();
  EXPECT_FALSE(d.IsActive(kInventory));
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/OptionWindow"));
}

}  // namespace
