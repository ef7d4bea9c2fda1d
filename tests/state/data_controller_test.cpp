// DataController's rules: affection, money bookkeeping, bounds, labels and the run set-up.
#include "state/data_controller.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/files.h"
#include "platform/ui.h"
#include "state/xml_game_item_data.h"
#include "tests/state/state_fixture.h"

namespace {

// The tests drive a DataController and check its numbers, its labels and the settings stored for
// it. A setter changes the controller at once, but the settings keys follow only when Frame
// commits, so a test that reads new keys runs a frame first. Most tests get their own folders and
// run from the fixture; those about continuing a game store settings, flush them and restart. The
// last test lends the controller item lists, which change what the getters return but not what a
// snapshot keeps.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The order of the members matters: run is built from folders, and data refers to the controller
// of run, so each needs the one above it to exist already.
class DataControllerTest : public testing::Test {
 protected:
  StateFolders folders;
  StateRun run{folders};
  DataController& data = *run.data;
};

// before holds the affection of all six characters, after the expected value of the one being
// changed, and reached the expected return value of AddGoodFeeling.
struct AffectionCase {
  const char* name;
  std::array<int, 6> before;
  int character;
  int amount;
  int after;
  bool reached;
};

TEST_F(DataControllerTest, AffectionRule) {
  // The result is true only if the call itself takes the value from below 100 to 100 or more: 99 +
  // 1 and 0 + 250 do, 100 + 5 does not. Near the top of int the sum stops at kMax instead of
  // wrapping, and as it started above 100 the result is false. Another character at 400 makes the
  // call change nothing, in either direction.
  const AffectionCase cases[] = {
      {"another at 400 blocks a gain", {0, 400, 0, 0, 0, 0}, 0, 5, 0, false},
      {"another at 400 blocks a loss too", {50, 400, 0, 0, 0, 0}, 0, -5, 50, false},
      {"another at 399 does not block", {0, 399, 0, 0, 0, 0}, 0, 5, 5, false},
      {"its own 400 never blocks itself", {400, 0, 0, 0, 0, 0}, 0, 5, 405, false},
      {"99 + 1 reaches 100", {99, 0, 0, 0, 0, 0}, 0, 1, 100, true},
      {"100 + 5 was already there", {100, 0, 0, 0, 0, 0}, 0, 5, 105, false},
      {"98 + 1 stays below", {98, 0, 0, 0, 0, 0}, 0, 1, 99, false},
      {"a big gain from 0", {0, 0, 0, 0, 0, 0}, 5, 250, 250, true},
      {"no overflow", {kMax - 1, 0, 0, 0, 0, 0}, 0, 10, kMax, false},
  };
  for (const AffectionCase& c : cases) {
    // All six are set again for each case, because the cases share one controller and a 400 left
    // from an earlier one would block the next.
    for (int i = 0; i < 6; ++i) data.SetGoodFeelingData(i, c.before[static_cast<size_t>(i)]);
    EXPECT_EQ(data.AddGoodFeeling(c.character, c.amount), c.reached) << c.name;
    EXPECT_EQ(data.GetGoodFeeling(c.character), c.after) << c.name;
  }
}

TEST_F(DataControllerTest, FallingBelowOneHundredAndClimbingBackCountsAgain) {
  // Traced: 0 to 100 is true, down to 90, up to 95 is false, up to 100 is true again. Only the
  // values before and after a call count, not that 100 was reached earlier.
  EXPECT_TRUE(data.AddGoodFeeling(2, 100));
  data.SubGoodFeeling(2, 10);
  EXPECT_FALSE(data.AddGoodFeeling(2, 5));
  EXPECT_TRUE(data.AddGoodFeeling(2, 5));
  EXPECT_FALSE(data.AddGoodFeeling(6, 5)) << "an index outside 0-5 changes nothing";
  EXPECT_FALSE(data.AddGoodFeeling(-1, 5));
}

TEST_F(DataControllerTest, EverySubtractionBelowZeroCountsALoss) {
  data.SetMoney(100);
  data.SubMoney(100);
  EXPECT_EQ(data.GetLossCount(), 0) << "exactly 0 is no loss";
  data.SubMoney(1);
  EXPECT_EQ(data.GetLossCount(), 1);
  // Subtracting 0 while money is at -1 counts as a loss too, since the balance after the call is
  // what matters. With the step to -51 that makes three.
  data.SubMoney(0);
  data.SubMoney(50);
  EXPECT_EQ(data.GetLossCount(), 3);
  EXPECT_EQ(data.GetMoney(), -51);
  // 100 + 1 + 0 + 50: expenses count the whole amounts, whatever the balance.
  EXPECT_EQ(data.GetExpenses(), 151);
  data.AddMoney(1000);
  EXPECT_EQ(data.GetMoney(), 949);
  // Only AddMoney counts as income; the 100 given through SetMoney is not in it.
  EXPECT_EQ(data.GetIncome(), 1000);
}

TEST_F(DataControllerTest, BoundsAndSaturation) {
  data.SetStrength(30);
  data.AddStrength(-50);
  EXPECT_EQ(data.GetStrength(), 0);
  data.SetSick(5);
  // The negative of kMin does not fit in an int, so the subtraction must not be done by negating
  // first. The true result, 5 + 2147483648, is above the range and stops at kMax.
  data.SubSick(kMin);
  EXPECT_EQ(data.GetSick(), kMax);
  data.SetCash(10);
  data.SubCash(25);
  EXPECT_EQ(data.GetCash(), 0);
  data.SetTimeleap(1);
  data.SubTimeleap(2);
  EXPECT_EQ(data.GetTimeleap(), 0) << "a count never goes negative";
  // Money may be negative, unlike status values and cash, so its lower bound is the end of int's
  // range and not 0.
  data.SetMoney(kMin + 5);
  data.SubMoney(10);
  EXPECT_EQ(data.GetMoney(), kMin);
  data.SetMoney(kMax);
  data.AddMoney(kMax);
  EXPECT_EQ(data.GetMoney(), kMax);
  // Stores have indexes 0 to 3. A write outside the range is dropped and a read there gives 0.
  data.SetStoreData(4, 1);
  data.AddEvent(-1, 1);
  EXPECT_EQ(data.GetStore(4), 0);
  EXPECT_EQ(data.GetEvent(-1), 0);
}

// The run's keys mirror what the frame's commit holds; a paid value's key is its own.
TEST_F(DataControllerTest, TheRunsSettingsKeysFollowTheCommit) {
  data.ClearDataControllerData();
  data.SetWeekNum(12);
  data.AddDayOrEnd(1);
  data.SetPlayerName("하늘");
  data.SetRoomExtend(1);
  data.AddResume(2);
  data.SetMoney(-7);
  Settings& s = run.platform.settings;
  EXPECT_EQ(s.GetInt("WeekNumber"), 0) << "not before the commit";
  // One frame brings all the keys up to date together; before it the controller already holds week
  // 12 while the key still reads 0.
  run.Frame();
  EXPECT_EQ(s.GetInt("WeekNumber"), 12);
  EXPECT_EQ(s.GetInt("DayOrEnd"), 1);
  EXPECT_EQ(s.GetString("PlayerName"), "하늘");
  EXPECT_EQ(s.GetInt("IsRoomExtend"), 1);
  EXPECT_EQ(s.GetInt("Resume"), 2);
  EXPECT_EQ(s.GetInt("Money"), -7);
}

TEST_F(DataControllerTest, MoneyAndCashLabels) {
  GameObject* money = run.scene.Create("MoneyButton");
  // The controller is given only the buttons, so the text it changes has to sit on a child object
  // of each.
  data.b_money = money->AddComponent<Button>();
  Text* moneyLabel = run.scene.Create("Label", money)->AddComponent<Text>();
  GameObject* cash = run.scene.Create("CashButton");
  data.b_cash = cash->AddComponent<Button>();
  Text* cashLabel = run.scene.Create("Label", cash)->AddComponent<Text>();

  // The label changes within the setter, with no frame in between. Negative money gets another
  // colour tag than positive money, and cash has no tag.
  data.SetMoney(-1);
  EXPECT_EQ(moneyLabel->text, "<color=#f22323>-1</color>");
  data.SetMoney(500000);
  EXPECT_EQ(moneyLabel->text, "<color=#5f2930>500000</color>");
  data.SetCash(1234);
  EXPECT_EQ(cashLabel->text, "1234");
}

TEST_F(DataControllerTest, NewGameNumbersKeepTheItemCounts) {
  data.SetResume(2);
  data.SetSkipAds(3);
  data.SetPlayerName("하늘");
  data.AddGoodFeeling(1, 50);
  data.SetDayOrEnd(1);
  data.ClearDataControllerData();
  // The whole snapshot is compared, so the affection added above must be gone as well.
  EXPECT_EQ(data.BuildSnapshot(), (PlayerStatuseData{80, 80, 10, 5, 10, 5, 0, 0, 500000}));
  EXPECT_EQ(data.GetWeekNum(), 0);
  EXPECT_EQ(data.GetDayOrEnd(), 0);
  EXPECT_EQ(data.GetResume(), 2);
  EXPECT_EQ(data.GetSkipAds(), 3);
  EXPECT_EQ(data.GetPlayerName(), "설화") << "the new run is named at its name input";
  run.Frame();
  EXPECT_EQ(run.platform.settings.GetInt("DayOrEnd"), 0);
  EXPECT_TRUE(Files::Exists(folders.File("PlayerStatuseData.xml")));
}

#ifndef NDEBUG
// Built only when NDEBUG is not defined, as these buttons are for development.
TEST_F(DataControllerTest, DeveloperButtons) {
  data.SetMoney(10);
  data.ClickMoneyButton();
  EXPECT_EQ(data.GetMoney(), 500010);
  // The button's money goes through the income bookkeeping: 10 + 500000 in hand, 500000 of it
  // earned.
  EXPECT_EQ(data.GetIncome(), 500000);
  data.ClickCashButton();
  EXPECT_EQ(data.GetCash(), 1000);
  data.ResetCash();
  EXPECT_EQ(data.GetCash(), 0);

  EXPECT_FALSE(data.GetAdsSkipGoalTime()) << "never stored";
  // A fixed clock makes Now() in the checks below equal to the time the setters used.
  run.platform.clock.SetFake(LocalTime{std::chrono::seconds{1'800'000'000}});
  data.SetAdsSkipGoalTime();
  EXPECT_EQ(data.GetAdsSkipGoalTime(), run.platform.clock.Now() + std::chrono::minutes{5});
  data.SetCashSkipGoalTime();
  EXPECT_EQ(data.GetCashSkipGoalTime(), run.platform.clock.Now() + std::chrono::minutes{20});

  GameObject* board = run.scene.Create("Board");
  board->SetActive(false);
  for (int i = 0; i < 18; ++i) run.scene.Create("Label", board)->AddComponent<Text>();
  data.cheatStatusBoard = board;
  data.ClearDataControllerData();
  data.SetResume(4);
  // The call both shows the hidden board and fills it. The values start at label 9 and the checked
  // ones fit the snapshot's order 80, 80, 10, 5, which puts the first 5 at label 12.
  data.CheatAllStautsBoard();
  EXPECT_TRUE(board->activeSelf());
  auto labels = board->GetComponentsInChildren<Text>(true);
  EXPECT_EQ(labels[8]->text, "");
  EXPECT_EQ(labels[9]->text, "80");  // 체력
  EXPECT_EQ(labels[12]->text, "5");  // 말재주
  EXPECT_EQ(labels[17]->text, "4");  // résumés
}
#endif

// Without a commit record (an earlier version's run) the run goes on from the start of the week
// after its last snapshot: here none, so the new-game numbers in the weekday part.
TEST(DataControllerContinue, WithoutARecordStartsTheWeekAfterTheLastSnapshot) {
  StateRuns runs;
  runs.run->platform.settings.SetInt("DayOrEnd", 1);
  runs.run->platform.settings.SetInt("WeekNumber", 9);
  // The settings have to be flushed before the restart, or the new run could not find them.
  runs.run->platform.settings.Flush();
  runs.Restart();
  runs.data().InitDataControllerData();
  EXPECT_EQ(runs.data().GetStrength(), 80);
  EXPECT_EQ(runs.data().GetMoney(), 500000);
  // The stored week 9 is not taken over, because no snapshot backs it. The next frame then
  // replaces the old key with 0.
  EXPECT_EQ(runs.data().GetWeekNum(), 0);
  runs.run->Frame();
  EXPECT_EQ(runs.run->platform.settings.GetInt("WeekNumber"), 0);
  EXPECT_EQ(runs.data().GetDayOrEnd(), 0);
  // The name was never confirmed: the run goes on with the default name.
  EXPECT_EQ(runs.data().GetPlayerName(), "설화");
}

TEST(DataControllerContinue, CreationReadsTheThreeStoredSettings) {
  StateRuns runs;
  runs.run->platform.settings.SetInt("WasPlaying", 1);
  runs.run->platform.settings.SetInt("PlayRound", 3);
  runs.run->platform.settings.SetInt("IsRoomExtend", 1);
  runs.run->platform.settings.Flush();
  runs.Restart();
  EXPECT_EQ(runs.data().GetWasPlaying(), 1);
  EXPECT_EQ(runs.data().GetPlayRound(), 3);
  // The stored value goes into this field, while GetRoomExtend returns a separate value that is
  // still 0.
  EXPECT_EQ(runs.data().isRoomExtend, 1);
  EXPECT_EQ(runs.data().GetRoomExtend(), 0);
}

}  // namespace

namespace {

// The status values are what play gave plus the effects of the items in use: an item with a
// loss shows the value lower, never below 0, and taking it off gives back exactly what play
// gave, so no wearing and taking off gains anything through the floor at 0.
TEST_F(DataControllerTest, ItemsInUseAddTheirEffectsWithoutTouchingWhatPlayGave) {
  XmlGameItemData items;
  GameItem heavy;
  heavy.Code = "C_002";
  heavy.EffectStr = -5;
  heavy.EffectCha = 3;
  // The item stands in group 1 of both lists, and its code links the player's entry to the effects
  // in the shop list.
  items.shopItemList = {{}, {heavy}, {}, {}};
  items.playerItemList = {{}, {PlayerItem("C_002", 1, 1, 0)}, {}, {}};
  data.xmlGameItemD = &items;
  data.SetStrength(2);
  data.SetCharm(10);
  for (int cycle = 0; cycle < 3; ++cycle) {
    items.playerItemList[1][0].InUse = 1;
    // 2 - 5 is shown as 0, but the 2 is kept. Were the 0 stored instead, taking the item off would
    // give 5, a gain of 3 in each cycle.
    EXPECT_EQ(data.GetStrength(), 0) << cycle;
    EXPECT_EQ(data.GetCharm(), 13) << cycle;
    items.playerItemList[1][0].InUse = 0;
    EXPECT_EQ(data.GetStrength(), 2) << cycle;
    EXPECT_EQ(data.GetCharm(), 10) << cycle;
  }
  items.playerItemList[1][0].InUse = 1;
  data.AddStrength(4);  // play while it is worn
  // What play gave is now 2 + 4 = 6, shown with the item's -5 as 1.
  EXPECT_EQ(data.GetStrength(), 1);
  data.SubCharm(20);
  EXPECT_EQ(data.GetCharm(), 3) << "play takes what it gave, down to 0, not the item's";
  EXPECT_EQ(data.BuildSnapshot().Str, 6) << "the snapshot keeps what play gave";
  // items is destroyed at the end of this test, before the fixture's controller, which must not be
  // left pointing at it.
  data.xmlGameItemD = nullptr;
}

}  // namespace
