// Helpers for the item tests in the real scene.
#include "tests/items/items_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/item_codes.h"
#include "items/item_rules.h"
#include "items/shop_manager.h"
#include "online/achievement_table.h"
#include "online/back_end_game_info_test.h"
#include "online/google_manager.h"
#include "platform/services/games_service.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "schedule/resume_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/xml_game_item_data.h"
#include "tests/support/title_steps.h"

namespace items_test {

// Plays the game for the item tests by tapping objects at their scene paths, running frames so the
// screen catches up, and handing out the live managers for direct checks. A test first reaches the
// main screen through a title helper; the shop and inventory helpers then open their window from
// there, find a box by item code, scroll to it and tap it. The ASSERT macros leave just the helper
// they stand in, so a failed step is recorded while the calling test carries on.
DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }
ShopManager& Shop(GameDriver& d) { return *d.Get<ShopManager>(); }
InventoryManager& Inventory(GameDriver& d) { return *d.Get<InventoryManager>(); }

// Copies the entry out, so a result taken before a purchase keeps its old numbers; call again
// afterwards.
PlayerItem Owned(GameDriver& d, std::string_view code) {
  const PlayerItem* item =
      ItemRules::Find(std::as_const(d.Get<XmlGameItemData>()->GetPlayerItemData()), code);
  return item != nullptr ? *item : PlayerItem();
}

namespace {
void PastTheFirstTips(GameDriver& d) {
  // Three is an upper limit: the loop ends early once the tutorial is inactive, so a run that
  // shows fewer tips passes too.
  for (int tip = 0; tip < 3 && d.IsActive("Canvas/MainWindow/MainTutorial"); ++tip) {
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  }
}
}  // namespace

void StartOnTheMainScreen(GameDriver& d) {
  title_steps::StartNewRun(d, "하늘");
  PastTheFirstTips(d);
  ASSERT_TRUE(d.Get<BackEndGameInfoTest>()->IsRowLoaded());
  ASSERT_TRUE(Data(d).PaidValuesReady());
}

void NewGameFromTheMainScreen(GameDriver& d) {
  d.Back();
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/TitleButton"));
  d.RunSeconds(2.1);
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartButton"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartWarningPopup/Panel/YesButton"));
  d.RunSeconds(2.2);
  for (int line = 0; line < MainManger::kOpeningLineCount; ++line) {
    ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  }
  title_steps::EnterName(d, "하늘");
  d.RunSeconds(2.2);
  ASSERT_TRUE(d.IsActive("Canvas/MainWindow"));
  PastTheFirstTips(d);
}

void ContinueOnTheMainScreen(GameDriver& d) {
  title_steps::OpenStartPopup(d);
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/ContinueButton"));
  d.RunSeconds(2.5);
  ASSERT_TRUE(d.IsActive("Canvas/MainWindow"));
}

void SpendTheResume(GameDriver& d) {
  Data(d).SubResume(1);
  // The amount is negative, so subtracting it puts the full wait on the timer instead of taking
  // time off.
  d.Get<ResumeManager>()->SubResumeTimerTime(-ResumeManager::kWait.count());
  d.RunFrames(1);
}

// Replaces the balance and does not add to it: 2999 followed by 3000 leaves 3000.
void GiveCash(GameDriver& d, int cash) {
  ASSERT_TRUE(Data(d).SetCash(cash));
  d.RunFrames(1);
}

std::string BoxOf(GameDriver& d, std::string_view content, std::string_view code) {
  GameObject* grid = d.Find(content);
  if (grid == nullptr) return "";
  for (GameObject* box : grid->children()) {
    // A box is recognised by a child object named after the item code; inactive boxes are passed
    // over.
    if (box->activeSelf() && box->Find(std::string(code)) != nullptr) {
      return fmt::format("{}/{}", content, box->name);
    }
  }
  return "";
}

namespace {

// Scrolls the grid so that the box's rectangle lies inside the view, as a drag would.
void ScrollIntoView(GameDriver& d, std::string_view gridPath, std::string_view boxPath) {
  auto* view = d.Get<ScrollRect>(gridPath);
  GameObject* box = d.Find(boxPath);
  ASSERT_NE(view, nullptr) << gridPath;
  ASSERT_NE(box, nullptr) << boxPath;
  // Both rectangles are measured again on each pass, since scrolling moves the box. With a view
  // from y 100 to 700 and a box 200 high at y 900, seven full steps of -60 bring the box to 480,
  // its bottom at 680, and the loop returns. A box larger than the view can never fit and ends in
  // the failure below.
  for (int step = 0; step < 200; ++step) {
    const RectF v = ComputeWorldRect(view->gameObject);
    const RectF b = ComputeWorldRect(box);
    if (b.y >= v.y && b.y + b.h <= v.y + v.h && b.x >= v.x && b.x + b.w <= v.x + v.w) return;
    const bool after = view->horizontal ? b.x > v.x : b.y > v.y;
    const float step_ = after ? -60.0f : 60.0f;
    view->ScrollBy(view->horizontal ? Vec2{step_, 0} : Vec2{0, step_});
    d.RunFrames(1);
  }
  ADD_FAILURE() << boxPath << " never came into view";
}

}  // namespace

void ChooseInShop(GameDriver& d, std::string_view code) {
  // A shop left open by an earlier call is reused, so purchases can follow one another without
  // closing it.
  if (!d.IsActive(kShop)) {
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/ShopButton"));
  }
  ASSERT_TRUE(d.Tap(fmt::format("{}/Tab{}", kShop, static_cast<int>(ItemCodes::GroupOf(code)))));
  const std::string content = fmt::format("{}/Grid/Content", kShop);
  const std::string box = BoxOf(d, content, code);
  ASSERT_FALSE(box.empty()) << code << " is not in the shop";
  ScrollIntoView(d, fmt::format("{}/Grid", kShop), box);
  ASSERT_TRUE(d.Tap(box));
}

std::string BuyInShop(GameDriver& d, std::string_view code) {
  ChooseInShop(d, code);
  // EXPECT instead of ASSERT, because a fatal assertion cannot stand in a function that returns a
  // value.
  EXPECT_TRUE(d.Tap(fmt::format("{}/InfoPanel/BuyButton", kShop)));
  const std::string notice = fmt::format("{}/BuyNoticePopup", kShop);
  if (!d.IsActive(notice)) return "";
  std::string text = d.Text(notice + "/Panel/Text");
  EXPECT_TRUE(d.Tap(notice + "/Panel/CloseButton"));
  return text;
}

void ChooseInInventory(GameDriver& d, std::string_view code) {
  const int group = static_cast<int>(ItemCodes::GroupOf(code));
  if (!d.IsActive(kInventory)) {
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/InvenButton"));
  }
  if (d.IsActive(fmt::format("{}/Tab{}", kInventoryBase, group))) {
    ASSERT_TRUE(d.Tap(fmt::format("{}/Tab{}", kInventoryBase, group)));
  }
  d.RunSeconds(0.4);  // the panels' slide
  const std::string grid = fmt::format("{}/{}", kInventoryBase,
                                       group == kGoodsGroup ? "VerticalGrid" : "HorizontalGrid");
  const std::string box = BoxOf(d, grid + "/Content", code);
  ASSERT_FALSE(box.empty()) << code << " is not in the inventory";
  ScrollIntoView(d, grid, box);
  ASSERT_TRUE(d.Tap(box));
}

bool Unlocked(GameDriver& d, int method) {
  std::vector<AchievementState> states;
  // The list arrives through the callback, so frames run before it is read; without an answer it
  // stays empty and the result is false.
  d.Get<GoogleManager>()->games->LoadAchievements(
      [&states](std::vector<AchievementState> s) { states = std::move(s); });
  d.RunFrames(2);
  const std::string_view id = AchievementTable()[static_cast<size_t>(method)].id;
  return std::ranges::any_of(states,
                             [id](const AchievementState& s) { return s.id == id && s.completed; });
}

std::string Shown(GameDriver& d, std::string_view path) {
  return d.session().ShownText(path).value_or("");
}

}  // namespace items_test
