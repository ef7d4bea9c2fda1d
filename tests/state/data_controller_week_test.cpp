// DataController and the week: slot effects, snapshots, rent, the time leap and a new round.
#include <gtest/gtest.h>

#include <limits>

#include "state/data_controller.h"
#include "state/xml_schedule_data.h"
#include "tests/state/state_fixture.h"

namespace {

// A row delta that overflows int when multiplied by a large factor.
constexpr int kMaxDelta = 5000000;

// A menu row, the state before it and the state expected after it. factor goes to
// ApplyScheduleStatus and percent to ApplyScheduleMoney, where an empty percent means the whole
// income.
struct EffectCase {
  const char* name;
  ScheduleMenuData row;
  int factor;
  std::optional<int> percent;
  int strength, charm, sick;  // before
  int money;
  int expectStrength, expectCharm, expectSick, expectMoney, expectIncome, expectLosses;
};

// Sets just the columns that the cases vary; the others keep the row's defaults.
ScheduleMenuData Row(int str, int cha, int sic, int cost, int income) {
  ScheduleMenuData row;
  row.Str = str;
  row.Cha = cha;
  row.Sic = sic;
  row.Cost = cost;
  row.Income = income;
  return row;
}

// The factor multiplies status changes but not fatigue: 80 + 3 * 2 = 86, while sick rises by 2 and
// not by 4. With a factor of 1000, 80 + 5000000 * 1000 is beyond int and stops at its maximum.
TEST(DataControllerWeek, SlotEffects) {
  // With a percent, income is divided by 100 before it is multiplied: 15050 becomes 150, and 150 *
  // 70 = 10500, where multiplying first would give 10535. The cost is taken before the income is
  // added, so 100 - 200 counts one loss although the slot ends at 400.
  const EffectCase cases[] = {
      {"lesson big success doubles status, not fatigue", Row(3, 0, 2, 0, 0), 2, std::nullopt, 80,
       10, 0, 1000, 86, 10, 2, 1000, 0, 0},
      {"a loss stops at 0", Row(0, -10, -5, 0, 0), 1, std::nullopt, 80, 5, 3, 1000, 80, 0, 0, 1000,
       0, 0},
      {"job at 150 percent", Row(0, 0, 0, 0, 15000), 1, 150, 80, 10, 0, 0, 80, 10, 0, 22500, 22500,
       0},
      {"job at 70 percent drops the remainder first", Row(0, 0, 0, 0, 15050), 1, 70, 80, 10, 0, 0,
       80, 10, 0, 10500, 10500, 0},
      {"whole income keeps the remainder", Row(0, 0, 0, 0, 15050), 1, std::nullopt, 80, 10, 0, 0,
       80, 10, 0, 15050, 15050, 0},
      {"cost dips below 0 before the income", Row(0, 0, 0, 200, 500), 1, std::nullopt, 80, 10, 0,
       100, 80, 10, 0, 400, 500, 1},
      {"huge factor saturates", Row(kMaxDelta, 0, 0, 0, 0), 1000, std::nullopt, 80, 10, 0, 0,
       std::numeric_limits<int>::max(), 10, 0, 0, 0, 0},
  };
  for (const EffectCase& c : cases) {
    // Each case has its own run, because income, expenses and losses add up and have to start at
    // 0.
    StateFolders folders;
    StateRun run(folders);
    DataController& data = *run.data;
    data.SetStrength(c.strength);
    data.SetCharm(c.charm);
    data.SetSick(c.sick);
    data.SetMoney(c.money);
    data.ApplyScheduleStatus(c.row, c.factor);
    data.ApplyScheduleMoney(c.row, c.percent);
    EXPECT_EQ(data.GetStrength(), c.expectStrength) << c.name;
    EXPECT_EQ(data.GetCharm(), c.expectCharm) << c.name;
    EXPECT_EQ(data.GetSick(), c.expectSick) << c.name;
    EXPECT_EQ(data.GetMoney(), c.expectMoney) << c.name;
    EXPECT_EQ(data.GetIncome(), c.expectIncome) << c.name;
    EXPECT_EQ(data.GetExpenses(), c.row.Cost) << c.name;
    EXPECT_EQ(data.GetLossCount(), c.expectLosses) << c.name;
  }
}

// A run in which `weeks` weeks were played, each week changing 체력 and money.
class PlayedWeeks : public testing::Test {
 protected:
  StateRuns runs;
  // Asked for at each use, because the tests go on with another run after Kill and a kept
  // reference would belong to the old one.
  DataController& data() { return runs.data(); }

  // The order within a week decides what each save holds. The weekday save has this week's
  // strength but not yet its 1000, and the weekend save, which appends the snapshot, has both.
  // After four weeks the last snapshot holds strength 84 and money 504000.
  void PlayWeeks(int weeks) {
    for (int w = 0; w < weeks; ++w) {
      data().AddStrength(1);
      data().SavePlayerDataByWeekday();
      data().AddMoney(1000);
      data().SavePlayerDataByWeekend();
      runs.run->Frame();  // the live record follows
    }
  }
  // Each test starts from the new-game numbers, strength 80 and money 500000, on which the
  // expected values below are built.
  void SetUp() override {
    data().ClearDataControllerData();
    data().SetWasPlaying(1);
  }
};

TEST_F(PlayedWeeks, WeekendAppendsAndRentReplacesTheLastSnapshot) {
  PlayWeeks(4);
  ASSERT_EQ(data().playerStatusList->size(), 4u);
  data().SubMoney(300000);
  data().SavePlayerDataByMonthlyRent();
  ASSERT_EQ(data().playerStatusList->size(), 4u);
  // The count stays at 4, so the snapshot taken after the rent took the place of the fourth one:
  // 504000 - 300000 = 204000.
  EXPECT_EQ(data().playerStatusList->back().Money, 500000 + 4000 - 300000);
  EXPECT_EQ(data().playerStatusList->back().Cash, 0);
  runs.run->Frame();  // the payment is committed and the file follows
  runs.Kill();
  ASSERT_EQ(runs.run->status->GetData()->size(), 4u);
  EXPECT_EQ(runs.run->status->GetData()->back().Money, 204000);
}

TEST_F(PlayedWeeks, ASnapshotKeepsEveryNumberAndAKilledRunGetsThemBack) {
  // The status, event and affection numbers all differ, so two swapped fields would show. The 0 is
  // Cash, which is not among the live values set below.
  PlayerStatuseData numbers{11, 12, 13, 14, 15, 16, 17, 18, 19000, 0, 21000, 22000, 3, 1};
  numbers.Store = {1, 0, 1, 1};
  numbers.Event = {41, 42, 43, 44, 45, 46};
  numbers.GoodFeeling = {51, 52, 53, 54, 55, 56};
  int* live[] = {&data().m_Strength, &data().m_Mental,   &data().m_Dexterity,
                 &data().m_Speak,    &data().m_Charm,    &data().m_Sensitivity,
                 &data().m_Popular,  &data().m_Sick,     &data().m_Money,
                 &data().m_Income,   &data().m_Expenses, &data().m_SickCount,
                 &data().m_LossCount};
  const int values[] = {numbers.Str,      numbers.Men,    numbers.Dex,      numbers.Spe,
                        numbers.Cha,      numbers.Sen,    numbers.Pop,      numbers.Sic,
                        numbers.Money,    numbers.Income, numbers.Expenses, numbers.SickCount,
                        numbers.LossCount};
  // Written straight to the members, because the setters would apply their own rules and
  // bookkeeping. live and values are matched by position and must keep the same order.
  for (size_t i = 0; i < std::size(live); ++i) *live[i] = values[i];
  data().m_Store = numbers.Store;
  data().m_Event = numbers.Event;
  data().m_GoodFeeling = numbers.GoodFeeling;
  data().SavePlayerDataByWeekend();
  EXPECT_EQ(data().playerStatusList->back(), numbers);
  runs.run->Frame();
  runs.Kill();
  EXPECT_EQ(runs.run->status->GetData()->back(), numbers) << "the weekly file";
  // The weekly file and the live record are two separate stores. The check above read the first;
  // this call loads the second into the controller.
  data().InitDataControllerData();
  EXPECT_EQ(data().BuildSnapshot(), numbers) << "the live record";
}

TEST_F(PlayedWeeks, RentBeforeAnySnapshotKeepsItAsTheFirst) {
  // With no snapshot to replace, the rent save adds one.
  data().SavePlayerDataByMonthlyRent();
  EXPECT_EQ(data().playerStatusList->size(), 1u);
}

struct LeapCase {
  int weeks;
  int leap;
  bool accepted;
  int strengthAfter;  // from the last remaining snapshot
};

TEST_F(PlayedWeeks, TimeLeapInTheWeekdayPart) {
  PlayWeeks(5);
  // The cases run one after another on the same game, so their order matters. The four refused
  // leaps leave all five weeks, a leap of 1 leaves four with strength 84 from week 4, and a leap
  // of 4 then removes the rest and brings back the starting 80.
  const LeapCase cases[] = {
      {5, 0, false, 85},  {5, 6, false, 85},
      {5, -1, false, 85}, {5, 5, false, 85},  // at most four weeks back, however many are finished
      {5, 1, true, 84},   {4, 4, true, 80},   // every week: the new-game numbers
  };
  for (const LeapCase& c : cases) {
    ASSERT_EQ(static_cast<int>(data().playerStatusList->size()), c.weeks) << c.leap;
    // The file's text is taken before the call, to show that a refused leap does not write to it.
    std::string file = ReadFile(runs.folders.File("PlayerStatuseData.xml"));
    EXPECT_EQ(data().SubPlayerStatusDataByTimeleap(c.leap, 0), c.accepted) << c.leap;
    if (!c.accepted) {
      EXPECT_EQ(ReadFile(runs.folders.File("PlayerStatuseData.xml")), file) << c.leap;
    }
    // The leap is followed by the same loading that continues a game, and only then are the live
    // numbers checked.
    data().InitDataControllerData();
    EXPECT_EQ(data().GetStrength(), c.strengthAfter) << c.leap;
  }
  EXPECT_TRUE(data().playerStatusList->empty());
  EXPECT_EQ(data().GetMoney(), 500000);
  EXPECT_EQ(data().GetWeekNum(), 0);
  runs.run->Frame();
  runs.Kill();
  EXPECT_TRUE(runs.run->status->GetData()->empty());
}

struct WeekendLeapCase {
  int leap;
  size_t weeksLeft;
  int strength;  // the target week's weekday-end numbers
  int money;
};
void PrintTo(const WeekendLeapCase& c, std::ostream* os) { *os << "leap " << c.leap; }

// PlayedWeeks already derives from testing::Test, so the parameter comes in through the interface
// class; TestWithParam would bring a second Test base.
class WeekendLeap : public PlayedWeeks, public testing::WithParamInterface<WeekendLeapCase> {};

TEST_P(WeekendLeap, ReturnsToTheTargetWeeksWeekdayEnd) {
  const WeekendLeapCase& c = GetParam();
  PlayWeeks(3);
  data().AddStrength(1);
  data().SavePlayerDataByWeekday();  // week 4's weekday part is over
  // Earned after the weekday save, so this 5 must be gone after any leap.
  data().AddMoney(5);
  runs.run->Frame();
  // The second argument is 1 for the weekend part, where the weekday test passes 0. From week 4 a
  // leap of 1 goes to week 3: two finished weeks stay, and the numbers are those of week 3's
  // weekday end, strength 83 and money 502000.
  ASSERT_TRUE(data().SubPlayerStatusDataByTimeleap(c.leap, 1));
  data().InitDataControllerData();
  EXPECT_EQ(data().playerStatusList->size(), c.weeksLeft);
  // The target week's weekday numbers must be in tmpPlayerStatus as well as in the live values, as
  // the run goes on from the middle of that week.
  EXPECT_EQ(data().tmpPlayerStatus.Str, c.strength);
  EXPECT_EQ(data().tmpPlayerStatus.Money, c.money);
  EXPECT_EQ(data().GetStrength(), c.strength);
  EXPECT_EQ(data().GetMoney(), c.money);

  runs.run->Frame();
  runs.Kill();
  data().InitDataControllerData();
  EXPECT_EQ(data().GetStrength(), c.strength) << "the leap's result survives a kill";
  EXPECT_EQ(data().GetMoney(), c.money);
}

// Week w (from 1) ends its weekday part with 체력 80 + w and money 500000 + 1000 (w - 1).
INSTANTIATE_TEST_SUITE_P(OneToAll, WeekendLeap,
                         testing::Values(WeekendLeapCase{1, 2, 83, 502000},
                                         WeekendLeapCase{2, 1, 82, 501000},
                                         WeekendLeapCase{3, 0, 81, 500000}));

TEST_F(PlayedWeeks, AnEndingOpensANewRoundAndEndsTheRun) {
  PlayWeeks(64);
  data().SetNextRoundStatusData();
  EXPECT_EQ(data().GetWasPlaying(), 0);
  // The frame commits the ended run and the new round before the kill.
  runs.run->Frame();
  EXPECT_EQ(runs.run->platform.settings.GetInt("WasPlaying"), 0);
  runs.Kill();
  ASSERT_EQ(runs.run->status->rounds.size(), 2u);
  // The finished round keeps all its 64 snapshots, and the new, empty round is placed after it.
  EXPECT_EQ(runs.run->status->rounds[0]->size(), 64u);
  EXPECT_TRUE(runs.run->status->rounds[1]->empty());
}

}  // namespace
