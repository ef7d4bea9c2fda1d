// The status and settlement windows: what they compare with in each part of the week (the new
// run's numbers, the week's start, the weekday-end copy, and the fallbacks that are never zeros),
// how a row writes its value and change, the settlement's money, and the settlement that a week
// end leaves open coming back after a kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/ui.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "schedule/status_display_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/schedule/schedule_fixture.h"
#include "ui/stat_bar.h"

namespace {

using namespace schedule_test;

constexpr const char* kStatus = "Canvas/StatusWindow";

// Row k of a window: its value and its change as written.
std::pair<std::string, std::string> Row(GameDriver& d, const char* window, int k) {
  const std::string row = fmt::format("{}/Panel/Row{}", window, k);
  return {d.Text(row + "/Value"), d.Text(row + "/Change")};
}

using Rows = std::map<int, std::pair<std::string, std::string>>;
Rows AllRows(GameDriver& d, const char* window) {
  Rows rows;
  for (int k = 0; k < status_rows::kRowCount; ++k) rows[k] = Row(d, window, k);
  return rows;
}

std::string Blue(const char* change) { return fmt::format("<color=#191ff0>{}</color>", change); }
std::string Red(const char* change) { return fmt::format("<color=#f22323>{}</color>", change); }

const std::vector<std::string> kTenHomeRests(10, "fre1_hom");
const std::vector<std::string> kWeekend{"fre4_hea", "fre1_hom", "fre1_hom", "fre1_hom"};

// The weekend part just played, against the numbers its weekday part ended with: the gym's
// 체력 +3 and the home rests' 멘탈 +3, fatigue held at 0, 20,000 spent.
const Rows kWeekendChanges{
    {0, {"83", Blue("+3")}}, {1, {"93", Blue("+3")}}, {2, {"10", Blue("+0")}},
    {3, {"5", Blue("+0")}},  {4, {"10", Blue("+0")}}, {5, {"5", Blue("+0")}},
    {6, {"0", Blue("+0")}},  {7, {"0", Red("+0")}},
};

void ExpectTheWeekendsSettlement(GameDriver& d) {
  ASSERT_TRUE(d.IsActive(kSettlement));
  EXPECT_EQ(AllRows(d, kSettlement), kWeekendChanges);
  EXPECT_EQ(d.Text(std::string(kSettlement) + "/Panel/TimeText"), "1년째\n봄/2주차");
  EXPECT_EQ(d.Text(std::string(kSettlement) + "/Panel/IncomeValue"), "0");
  EXPECT_EQ(d.Text(std::string(kSettlement) + "/Panel/ExpensesValue"), "20000");
  EXPECT_EQ(d.Text(std::string(kSettlement) + "/Panel/BalanceValue"), "480000");
}

void PlayWeekday(GameDriver& d) {
  Pick(d, kTenHomeRests);
  Start(d);
  PlayToEnd(d);
}

void PlayWeekend(GameDriver& d) {
  Pick(d, kWeekend);
  Start(d);
  PlayToEnd(d);
}

TEST(StatusWindows, InTheFirstWeekendPlanningTheStatusComparesWithTheNewRunsNumbers) {
  GameDriver d;
  NewRun(d);
  Pick(d, std::vector<std::string>(10, "ptj1_hom"));
  Start(d);
  PlayToEnd(d);
  Planner(d).OpenScheduleInputWindow();
  d.RunFrames(1);
  ASSERT_TRUE(d.Tap("Canvas/ScheduleInputWindow/StatusButton"));
  EXPECT_EQ(AllRows(d, kStatus), (Rows{{0, {"90", Blue("+10")}},
                                       {1, {"90", Blue("+10")}},
                                       {2, {"20", Blue("+10")}},
                                       {3, {"5", Blue("+0")}},
                                       {4, {"10", Blue("+0")}},
                                       {5, {"5", Blue("+0")}},
                                       {6, {"0", Blue("+0")}},
                                       {7, {"40", Red("+40")}}}));
  auto& m = *d.Get<StatusDisplayManager>();
  EXPECT_EQ(m.statusObj.after[7]->fill->sprite, "statBer_decrease") << "more fatigue is a loss";
  EXPECT_FLOAT_EQ(m.statusObj.before[0]->value(), 80 / 500.0f);
  EXPECT_FLOAT_EQ(m.statusObj.after[0]->value(), 90 / 500.0f);
  EXPECT_TRUE(d.Screenshot(Shot("status-window")));
  d.Back();
  EXPECT_FALSE(d.IsActive(kStatus));
  EXPECT_TRUE(d.IsActive(kPlanner));
}

TEST(StatusWindows, TheSettlementShowsTheWeekendPartAgainstItsWeekdayEndCopy) {
  GameDriver d;
  NewRun(d);
  PlayWeekday(d);
  PlayWeekend(d);
  ExpectTheWeekendsSettlement(d);
  EXPECT_TRUE(d.Screenshot(Shot("settlement")));
  // In the next weekday planning the status window compares with the same copy.
  ASSERT_TRUE(d.Tap(std::string(kSettlement) + "/Panel/CloseButton"));
  d.Find("Canvas/MainWindow")->SetActive(true);
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/StatusButton"));
  EXPECT_EQ(AllRows(d, kStatus), kWeekendChanges);
}

// The weekday-end copy is in the commit record: a quit or a kill between the two parts changes
// nothing of the settlement.
TEST(StatusWindows, AContinueInTheWeekendPartComparesWithTheSameCopy) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "quit");
    GameDriver d;
    NewRun(d);
    PlayWeekday(d);
    killed ? d.Kill() : d.Restart();
    ContinueRun(d);
    PlayWeekend(d);
    ExpectTheWeekendsSettlement(d);
  }
}

// The week end is committed with the settlement open: it comes back after a kill.
TEST(StatusWindows, TheSettlementLeftOpenComesBackAfterAKill) {
  GameDriver d;
  NewRun(d);
  PlayWeekday(d);
  PlayWeekend(d);
  d.Kill();
  ContinueRun(d);
  ExpectTheWeekendsSettlement(d);
  d.Back();
  EXPECT_FALSE(d.IsActive(kSettlement));
  d.RunFrames(1);
  d.Kill();
  ContinueRun(d);
  EXPECT_FALSE(d.IsActive(kSettlement)) << "once read it stays closed";
}

// A run continued without its record (one from an earlier version) has no weekday-end copy: the
// windows compare with the last snapshot, never with zeros.
TEST(StatusWindows, WithoutAWeekdayEndCopyTheyCompareWithTheLastSnapshot) {
  TempFolder folder;
  DriverOptions options;
  options.dataFolder = folder.path();
  {
    GameDriver d(options);
    NewRun(d);
    PlayWeekday(d);
    PlayWeekend(d);
  }
  for (const char* copy : PlayerLiveData::kCopies) std::filesystem::remove(folder.path() / copy);
  GameDriver d(options);
  ContinueRun(d);
  ASSERT_TRUE(Data(d).weekdayEnds.empty());
  d.Find("Canvas/MainWindow")->SetActive(true);
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/StatusButton"));
  EXPECT_EQ(Row(d, kStatus, 0), std::pair(std::string("83"), Blue("+0")));
  EXPECT_EQ(Row(d, kStatus, 1), std::pair(std::string("93"), Blue("+0")));
}

// A row: the value written up to a full bar's 500, the change with its sign, and the bars' fills
// (fatigue's colours turned round).
TEST(StatusWindows, ARowWritesItsValueAndChangeAndColoursItsBars) {
  GameDriver d;
  NewRun(d);
  DataController& data = Data(d);
  PlayerStatuseData start = DataController::NewGameNumbers();
  start.Str = 600;
  start.Dex = 30;
  start.Sic = 10;
  start.Cha = 40;
  data.playerStatusList->push_back(start);
  data.SetDayOrEnd(1);  // the weekend part pending: the week's start is the reference
  data.SetStrength(620);
  data.SetDexterity(23);
  data.SetSick(25);
  data.SetCharm(40);
  auto& m = *d.Get<StatusDisplayManager>();
  m.OpenDisplayStatusWindow();
  d.RunFrames(1);
  EXPECT_EQ(Row(d, kStatus, 0), std::pair(std::string("500"), Blue("+20")));
  EXPECT_FLOAT_EQ(m.statusObj.before[0]->value(), 1);
  EXPECT_FLOAT_EQ(m.statusObj.after[0]->value(), 1);
  EXPECT_EQ(Row(d, kStatus, 2), std::pair(std::string("23"), Red("-7")));
  EXPECT_EQ(m.statusObj.after[2]->fill->sprite, "statBer_decrease");
  EXPECT_FLOAT_EQ(m.statusObj.before[2]->value(), 23 / 500.0f);
  EXPECT_FLOAT_EQ(m.statusObj.after[2]->value(), 30 / 500.0f);
  EXPECT_EQ(Row(d, kStatus, 4), std::pair(std::string("40"), Blue("+0")));
  EXPECT_EQ(m.statusObj.after[4]->fill->sprite, "statBer_increase");
  EXPECT_EQ(Row(d, kStatus, 7), std::pair(std::string("25"), Red("+15")));
  EXPECT_EQ(m.statusObj.after[7]->fill->sprite, "statBer_decrease");
  data.SetSick(4);
  m.OpenDisplayStatusWindow();
  EXPECT_EQ(Row(d, kStatus, 7), std::pair(std::string("4"), Blue("-6")));
  EXPECT_EQ(m.statusObj.after[7]->fill->sprite, "statBer_increase");
}

TEST(StatusWindows, TheSettlementWritesDebtWithItsSign) {
  GameDriver d;
  NewRun(d);
  Data(d).SetMoney(-1234);
  d.Get<StatusDisplayManager>()->OpenResultStatsuWindow();
  d.RunFrames(1);
  EXPECT_EQ(d.Text(std::string(kSettlement) + "/Panel/BalanceValue"), "-1234");
  EXPECT_EQ(d.Text(std::string(kSettlement) + "/Panel/TimeText"), "1년째\n봄/1주차");
}

#ifndef NDEBUG
TEST(StatusWindows, TheDevelopersButtonAddsTenToItsValue) {
  GameDriver d;
  NewRun(d);
  d.Get<StatusDisplayManager>()->AddStatusCheatFunc(3);
  d.Get<StatusDisplayManager>()->AddStatusCheatFunc(7);
  EXPECT_EQ(Data(d).GetSpeak(), 15);
  EXPECT_EQ(Data(d).GetSick(), 10);
}
#endif

}  // namespace
