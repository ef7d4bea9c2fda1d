// Steps of a run as one commit: a kill at any write of a part end or a week end continues either
// before or after the step and then on the uninterrupted run's path; what a week end waits on
// (the rent, the sickness warning) and an interrupted part come back on Continue.
#include <gtest/gtest.h>

#include "platform/fault_points.h"
#include "schedule/log_test.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

// Shown on its own window, which the main window's being off (no title in these runs) hides.
bool Open(GameDriver& d, std::string_view path) {
  GameObject* popup = d.Find(path);
  return popup != nullptr && popup->activeSelf();
}

const std::vector<std::string> kWeekday{"edu4_hea", "ptj2_mov", "edu1_spe", "fre1_hom", "edu2_flo",
                                        "ptj3_sca", "edu6_tea", "fre3_par", "ptj1_hom", "edu5_mus"};
const std::vector<std::string> kWeekend{"fre2_sho", "ptj2_mov", "edu3_bal", "fre1_hom"};

// Where the run stands, as the next screens would show it.
struct Position {
  size_t snapshots = 0, records = 0;
  int dayOrEnd = 0, doing = 0, slot = 0;
  PlayerStatuseData numbers;
  bool operator==(const Position&) const = default;
};

Position Observe(GameDriver& d) {
  return {Data(d).playerStatusList->size(), Store(d).playScheData->size(), Data(d).GetDayOrEnd(),
          Planner(d).isDoingSchedule,       PlayOut(d).currentSche,        Data(d).BuildSnapshot()};
}

void PlayUntilTheEndRoutine(GameDriver& d) {
  for (int taps = 0; !PlayOut(d).busy() && taps < 200; ++taps) Next(d);
}

// A new run played up to the moment the weekday part's (or the week's) end routine has started.
void PlayUpToTheEndOf(GameDriver& d, bool weekEnd) {
  NewRun(d);
  Pick(d, kWeekday);
  Start(d);
  PlayUntilTheEndRoutine(d);
  if (!weekEnd) return;
  d.RunSeconds(2.5);
  Pick(d, kWeekend);
  Start(d);
  PlayUntilTheEndRoutine(d);
}

// Whatever part was left under way or pending, the week is played to its end.
void FinishTheWeek(GameDriver& d) {
  if (Planner(d).isDoingSchedule == 1) {
    PlayOut(d).ResumePart();
    PlayToEnd(d);
  }
  if (Data(d).GetDayOrEnd() == 1) {
    Pick(d, kWeekend);
    Start(d);
    PlayToEnd(d);
  }
}

class KillDuringTheStep : public testing::TestWithParam<bool> {
 protected:
  void TearDown() override { FaultPoints::Configure(std::nullopt, std::nullopt); }
};

TEST_P(KillDuringTheStep, ContinuesBeforeOrAfterItAndThenOnTheSamePath) {
  const bool weekEnd = GetParam();
  // The uninterrupted run: where it stands before and after the step, how many writes the step
  // makes, and how the week ends.
  GameDriver reference;
  PlayUpToTheEndOf(reference, weekEnd);
  const Position before = Observe(reference);
  const int64_t firstPoint = FaultPoints::Count();
  reference.RunSeconds(2.5);
  const int writes = static_cast<int>(FaultPoints::Count() - firstPoint);
  const Position after = Observe(reference);
  FinishTheWeek(reference);
  const Position weekOver = Observe(reference);
  ASSERT_GE(writes, 3) << "the commit and what follows it";
  RecordProperty("writes", writes);
  ASSERT_EQ(weekOver.snapshots, 1u);

  for (int killedAt = 1; killedAt <= writes; ++killedAt) {
    GameDriver d;
    PlayUpToTheEndOf(d, weekEnd);
    // From this write on nothing reaches the disk, and the process is gone.
    FaultPoints::Configure(std::nullopt, killedAt);
    d.RunSeconds(2.5);
    d.Kill();
    FaultPoints::Configure(std::nullopt, std::nullopt);
    ContinueRun(d);
    const Position continued = Observe(d);
    EXPECT_TRUE(continued == before || continued == after)
        << "killed at write " << killedAt << " of " << writes << ": " << continued.snapshots
        << " snapshots, " << continued.records << " records, part " << continued.dayOrEnd;
    FinishTheWeek(d);
    EXPECT_EQ(Observe(d), weekOver) << "killed at write " << killedAt;
    for (const std::string& slot : Store(d).playScheData->back().weekData) {
      EXPECT_TRUE(schedule::HasOutcomePrefix(slot)) << "killed at write " << killedAt;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PartEndAndWeekEnd, KillDuringTheStep, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WeekEnd" : "WeekdayEnd";
                         });

TEST(CommitSteps, ContinueInsideAPartShowsItsSlotAtOnceWithTheLinesBeforeTheQuit) {
  GameDriver d;
  NewRun(d);
  Pick(d, kWeekday);
  Start(d);
  for (int tap = 0; tap < 6; ++tap) Next(d);  // slots 0 and 1 over, slot 2 started
  const size_t linesBefore = d.Get<LogTest>()->logLines.size() - 1;  // slot 2's first line
  d.Restart();
  ContinueRun(d);
  EXPECT_EQ(d.Get<LogTest>()->logLines.size(), linesBefore);
  d.Get<MainManger>()->ScheduleWriteCondition();
  d.RunFrames(1);
  ASSERT_TRUE(d.IsActive(kPlayOut));
  EXPECT_EQ(PlayOut(d).currentSche, 2);
  EXPECT_EQ(d.Text("Canvas/ScheduleDoingWindow/ScheduleTime/Text"), "화요일 am");
  EXPECT_FALSE(d.Text(std::string(kNext) + "/CharacterDialouge").empty());
  EXPECT_EQ(d.Get<LogTest>()->logLines.size(), linesBefore + 1);
}

// The week end is committed with the rent's choice open: quitting there neither skips the rent
// nor, once it is paid, charges it twice.
TEST(CommitSteps, TheRentComesBackAfterAQuitAndIsPaidOnce) {
  GameDriver d;
  NewRun(d);
  for (int week = 0; week < 4; ++week) Data(d).SavePlayerDataByWeekend();
  MainManger& main = *d.Get<MainManger>();
  main.OpenMonthlyRentPopup();
  d.RunFrames(1);
  const int money = Data(d).GetMoney();
  d.Restart();
  ContinueRun(d);
  ASSERT_TRUE(Open(d, "Canvas/MainWindow/MonthlyRentSelectPopup"));
  d.Get<MainManger>()->ConfirmMonthlyRent();
  d.RunFrames(1);
  EXPECT_EQ(Data(d).GetMoney(), money - 300000);
  d.Restart();
  ContinueRun(d);
  EXPECT_FALSE(Open(d, "Canvas/MainWindow/MonthlyRentSelectPopup"));
  EXPECT_EQ(Data(d).GetMoney(), money - 300000);
  EXPECT_EQ(Data(d).playerStatusList->back().Money, money - 300000);
}

TEST(CommitSteps, TheSicknessWarningComesBackAfterAQuitAndItsRestIsPlanned) {
  GameDriver d;
  NewRun(d);
  Data(d).SetSick(500);
  ASSERT_FALSE(d.Get<MainManger>()->CheckEndingFunc(true));
  d.RunFrames(1);
  d.Restart();
  ContinueRun(d);
  ASSERT_TRUE(Open(d, "Canvas/MainWindow/SickWarningPopup"));
  EXPECT_EQ(Data(d).GetSickCount(), 1) << "counted once, before the quit";
  d.Get<MainManger>()->SelectSickSchedule(false);
  d.RunFrames(1);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(Planner(d).slots[static_cast<size_t>(slot)].code, "fre1_hom") << slot;
  }
}

}  // namespace

namespace {

constexpr const char* kSaveFailure = "Canvas/SaveFailurePopup";

class FullDisk : public testing::Test {
 protected:
  void TearDown() override { FaultPoints::Configure(std::nullopt, std::nullopt); }
};

// A full disk at the week end: the game stops behind a notice, the files and the record stay in
// agreement with the last commit, and either a retry or the next start goes on from a whole state.
TEST_F(FullDisk, AWeekEndThatCannotBeSavedStopsBehindANotice) {
  GameDriver d;
  PlayUpToTheEndOf(d, true);
  const Position before = Observe(d);
  FaultPoints::Configure(std::nullopt, 1);
  d.RunSeconds(2.5);
  ASSERT_TRUE(d.IsActive(kSaveFailure));
  d.Restart();
  FaultPoints::Configure(std::nullopt, std::nullopt);
  ContinueRun(d);
  EXPECT_EQ(Observe(d), before) << "the week end comes again";

  PlayOut(d).ResumePart();
  FaultPoints::Configure(std::nullopt, 1);
  PlayToEnd(d);
  ASSERT_TRUE(d.IsActive(kSaveFailure));
  FaultPoints::Configure(std::nullopt, std::nullopt);
  ASSERT_TRUE(d.Tap(std::string(kSaveFailure) + "/Panel/YesButton"));
  EXPECT_FALSE(d.IsActive(kSaveFailure));
  const Position after = Observe(d);
  EXPECT_EQ(after.snapshots, 1u);
  d.Kill();
  ContinueRun(d);
  EXPECT_EQ(Observe(d), after);
}

}  // namespace

namespace {

class TimeLeap : public testing::Test {
 protected:
  void TearDown() override { FaultPoints::Configure(std::nullopt, std::nullopt); }
  // Two weeks played, the third week's weekday part pending.
  static void TwoWeeks(GameDriver& d) {
    NewRun(d);
    PlayWeek(d, kWeekday, kWeekend);
    PlayWeek(d, kWeekday, kWeekend);
  }
};

// The rollback is one step: frames may pass before the rest of the leap's calls come (the leap
// window's own animation), and the numbers are those of the week returned to all along.
TEST_F(TimeLeap, TheRollbackHoldsWhateverFramesPassAndSurvivesAKill) {
  GameDriver d;
  TwoWeeks(d);
  const PlayerStatuseData weekOne = (*Data(d).playerStatusList)[0];
  ASSERT_NE(Data(d).GetMoney(), weekOne.Money);
  EXPECT_FALSE(Planner(d).RollBackWeeks(3)) << "only two weeks are finished";
  ASSERT_TRUE(Planner(d).RollBackWeeks(1));
  EXPECT_EQ(Data(d).BuildSnapshot(), weekOne);
  d.RunFrames(30);
  Data(d).InitDataControllerData();
  Store(d).InitScheduleDataControllerData();
  EXPECT_EQ(Data(d).BuildSnapshot(), weekOne);
  EXPECT_EQ(Store(d).playScheData->size(), 1u);
  d.Kill();
  ContinueRun(d);
  EXPECT_EQ(Data(d).BuildSnapshot(), weekOne);
  EXPECT_EQ(Data(d).playerStatusList->size(), 1u);
  EXPECT_EQ(Store(d).playScheData->size(), 1u);
}

TEST_F(TimeLeap, AKillAtAnyWriteOfTheLeapKeepsRecordsAndSnapshotsTogether) {
  int writes = 0;
  {
    GameDriver reference;
    TwoWeeks(reference);
    const int64_t first = FaultPoints::Count();
    ASSERT_TRUE(Planner(reference).RollBackWeeks(2));
    reference.RunFrames(1);
    writes = static_cast<int>(FaultPoints::Count() - first);
  }
  ASSERT_GE(writes, 3);
  for (int killedAt = 1; killedAt <= writes; ++killedAt) {
    GameDriver d;
    TwoWeeks(d);
    FaultPoints::Configure(std::nullopt, killedAt);
    Planner(d).RollBackWeeks(2);
    d.RunFrames(1);
    d.Kill();
    FaultPoints::Configure(std::nullopt, std::nullopt);
    ContinueRun(d);
    const size_t weeks = Data(d).playerStatusList->size();
    EXPECT_TRUE(weeks == 0 || weeks == 2) << "killed at write " << killedAt;
    EXPECT_EQ(Store(d).playScheData->size(), weeks) << "killed at write " << killedAt;
    if (weeks == 0) {
      EXPECT_EQ(Data(d).GetMoney(), 500000) << "killed at write " << killedAt;
    }
  }
}

}  // namespace
