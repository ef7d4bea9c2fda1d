// The play-out through its button: step counting, outcomes written into the plan, the income
// badge, the fallback to home rest, and the end-of-part routines.
#include <gtest/gtest.h>

#include "platform/formats.h"
#include "platform/settings.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

const std::vector<std::string> kTenLessons(10, "edu4_hea");

TEST(PlayOut, TenLessonsTakeThirtyOneCallsAndEndTheWeekdayPart) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);
  // The start itself showed slot 0; each slot then takes three taps, the last one opening the
  // next slot; the 31st call closes slot 9 and starts the weekday-end routine.
  EXPECT_EQ(PlayOut(d).currentSche, 0);
  EXPECT_EQ(PlayOut(d).cnt_dia, 1);
  EXPECT_EQ(PlayToEnd(d), 30);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 1);
  EXPECT_EQ(Planner(d).isWeekday, 1);
  EXPECT_EQ(Planner(d).isDoingSchedule, 0);
  EXPECT_EQ(PlayOut(d).currentSche, 10);
  EXPECT_FALSE(d.IsActive(kPlayOut));
  for (int i = 0; i < 10; ++i) {
    const std::string& slot = Store(d).inputData.weekData[static_cast<size_t>(i)];
    EXPECT_TRUE(slot == "1edu4_hea" || slot == "2edu4_hea") << slot;
  }
}

TEST(PlayOut, ATapDuringTheEndRoutineChangesNothing) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);
  while (!PlayOut(d).busy()) Next(d);
  // The fade is under way: more taps and direct calls must not end the part twice.
  PlayOut(d).SetDisplay();
  PlayOut(d).OnClickNextDialouge();
  d.RunSeconds(2.5);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 1);
  EXPECT_EQ(PlayOut(d).currentSche, 10);
}

TEST(PlayOut, AnUnaffordableLessonIsPlayedAsHomeRestWithItsFailureDigit) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);  // slot 0 drawn with the money still there
  Data(d).SetMoney(100);
  Next(d);
  Next(d);
  Next(d);  // closes slot 0, opens slot 1 without the money
  EXPECT_EQ(Store(d).inputData.weekData[1], "0edu4_hea");
  EXPECT_EQ(PlayOut(d).scheCode, "fre1_hom");
  EXPECT_EQ(PlayOut(d).dataIndex, 16);
  EXPECT_EQ(d.Text(std::string(kNext) + "/CharacterDialouge"),
            ScheduleDataController::menuData[16].startDialouge);
}

TEST(PlayOut, AJobShowsItsIncomeBadgeAndPaysTheOutcomePercent) {
  GameDriver d;
  NewRun(d);
  Pick(d, std::vector<std::string>(10, "ptj2_mov"));
  Start(d);
  const ScheduleMenuData* row = Store(d).MenuRowByCode("ptj2_mov");
  ASSERT_NE(row, nullptr);
  const int before = Data(d).GetMoney();
  Next(d);  // heroine's line: the money changes
  const int percent = PlayOut(d).incomePercent;
  EXPECT_EQ(Data(d).GetMoney() - before, percent * (row->Income / 100) - row->Cost);
  Next(d);  // closing line and badge
  EXPECT_TRUE(d.IsActive("Canvas/ScheduleDoingWindow/IncreaseMoney"));
  EXPECT_EQ(d.Text("Canvas/ScheduleDoingWindow/IncreaseMoney/Text"),
            "+" + FormatGrouped(percent * (row->Income / 100)));
}

TEST(PlayOut, TheWeekEndAppendsOneRecordAndOneSnapshotWithTheOutcomeDigits) {
  GameDriver d;
  NewRun(d);
  PlayWeek(d, kTenLessons, {"fre1_hom", "fre2_sho", "fre3_par", "ptj1_hom"});
  ASSERT_EQ(Store(d).playScheData->size(), 1u);
  EXPECT_EQ(Data(d).playerStatusList->size(), 1u);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 0);
  EXPECT_EQ(Data(d).GetWeekNum(), 1);
  const PlayerScheduleData& week = Store(d).playScheData->front();
  for (const std::string& slot : week.weekData) {
    EXPECT_TRUE(schedule::HasOutcomePrefix(slot)) << slot;
  }
  EXPECT_EQ(week.weekData[10], "1fre1_hom");
  EXPECT_EQ(Data(d).playerStatusList->back().Money, Data(d).GetMoney());
  for (const char* key : schedule::kPlanKeys) {
    EXPECT_EQ(d.platform().settings.GetString(key, "x"), "") << key;
  }
  EXPECT_EQ(Planner(d).currentWeek, 1);
}

}  // namespace

namespace {

// The part flag and the position in the settings only mirror the commit record: when the record
// is gone (set aside as unreadable, say), stale keys never reopen a part that has no plan.
TEST(PlayOut, StaleKeysWithoutARecordNeverReopenAPart) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);
  Next(d);
  Next(d);
  Next(d);
  ASSERT_EQ(d.platform().settings.GetInt("IsDoingSchedule"), 1);
  ASSERT_EQ(d.platform().settings.GetInt("CurrentScheduleNum"), 1);
  std::filesystem::remove(d.dataFolder() / "PlayerLiveData.xml");
  d.Kill();
  ContinueRun(d);
  EXPECT_EQ(Planner(d).isDoingSchedule, 0);
  EXPECT_EQ(PlayOut(d).currentSche, 0);
  d.Get<MainManger>()->ScheduleWriteCondition();
  d.RunFrames(1);
  EXPECT_TRUE(d.IsActive(kPlanner));
  EXPECT_FALSE(d.IsActive(kPlayOut));
}

// A position read from the record is kept within the part under way, or at its start when none.
TEST(PlayOut, AnOutOfRangePositionInTheRecordStaysInsideThePendingPart) {
  const struct {
    int stored, weekendPending, doing, expected;
  } kCases[] = {{3, 1, 1, 10}, {14, 0, 1, 10}, {12, 1, 1, 12}, {7, 0, 0, 0},
                {7, 1, 0, 10}, {99, 1, 1, 14}, {-5, 0, 1, 0}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    Data(d).SetDayOrEnd(c.weekendPending);
    for (int i = 0; i < schedule::kSlotCount; ++i) Store(d).SetPlanSlot(i, "edu4_hea");
    Planner(d).isDoingSchedule = c.doing;
    PlayOut(d).currentSche = c.stored;
    d.Get<PlayerLiveData>()->MarkDirty();
    d.RunFrames(1);
    d.Kill();
    ContinueRun(d);
    EXPECT_EQ(PlayOut(d).currentSche, c.expected) << c.stored << " " << c.weekendPending;
  }
}

}  // namespace
