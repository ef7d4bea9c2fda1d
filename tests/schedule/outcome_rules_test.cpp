// The outcome rules as tables: the job success ratio, the job draw, what a slot earns, event
// arming and the activity achievements.
#include <gtest/gtest.h>

#include "schedule/outcome_rules.h"
#include "state/xml_schedule_data.h"

namespace {

using Status = schedule::JobStatus;

// A job row with just its minimums set; a minimum left at 0 demands nothing. The tests that need
// pay set Income themselves.
ScheduleMenuData Job(int minStr, int minMen = 0, int minDex = 0) {
  ScheduleMenuData row;
  row.Code = "ptj3_sca";
  row.MinStr = minStr;
  row.MinMen = minMen;
  row.MinDex = minDex;
  return row;
}

// The first two values are strength and mental, the eighth is fatigue. Demands are summed before
// comparing: minimums of 50 and 50 against 60 and 45 give 105 of 100, so 5. Fatigue counts from 70
// % of the weaker of the first two: with 120 and 100 a fatigue of 70 gives -30, while 69 leaves
// the surplus of 20, capped at 10.
TEST(OutcomeRules, JobSuccessRatio) {
  const struct {
    const char* why;
    ScheduleMenuData row;
    Status status;
    float ratio;
  } kCases[] = {
      {"below 70 % of a minimum", Job(100), {69, 100}, -100},
      {"above 70 % but the demands met below 80 %", Job(100), {75, 100}, -100},
      {"85 % of the demand", Job(100), {85, 90, 0, 0, 0, 0, 0, 10}, -75},
      {"demand exceeded but tired", Job(100), {120, 100, 0, 0, 0, 0, 0, 70}, -30},
      {"fatigue just under 70 % of the weaker value", Job(100), {120, 100, 0, 0, 0, 0, 0, 69}, 10},
      {"demand just met", Job(100), {100, 100}, 0},
      {"surplus capped at 10", Job(100), {150, 100}, 10},
      {"small surplus", Job(100), {104, 100}, 4},
      {"no demands at all", Job(0), {10, 10}, 0},
      {"no demands, tired", Job(0), {10, 10, 0, 0, 0, 0, 0, 7}, -30},
      {"two demands summed", Job(50, 50), {60, 45}, 5},
  };
  for (const auto& c : kCases) {
    // Single precision, as the rule is computed: 105 % comes out a hair under 5.
    EXPECT_NEAR(schedule::SuccessRatio(c.row, c.status), c.ratio, 1e-4) << c.why;
  }
}

// A negative ratio leaves 100 + ratio as the highest draw that still earns full pay: -75 pays 100
// % up to 25 and 70 % from 26. A positive ratio is itself the highest draw for 150 %, so 4 wins on
// 4 and not on 5. Both limits are inclusive.
TEST(OutcomeRules, JobDrawAtItsBoundaries) {
  const struct {
    float ratio;
    int draw;
    int percent;
  } kCases[] = {{-100, 1, 70}, {-100, 99, 70}, {-75, 25, 100}, {-75, 26, 70}, {-30, 70, 100},
                {-30, 71, 70}, {0, 1, 100},    {0, 99, 100},   {10, 10, 150}, {10, 11, 100},
                {10, 1, 150},  {4, 4, 150},    {4, 5, 100}};
  for (const auto& c : kCases) {
    EXPECT_EQ(schedule::IncomePercentFor(c.ratio, c.draw), c.percent)
        << c.ratio << " drawn " << c.draw;
  }
}

// The money a slot brings and the badge that shows it: a job's outcome percent of its pay counted
// in hundreds, every other slot its pay.
TEST(OutcomeRules, WhatASlotEarns) {
  // The pay is cut to whole hundreds before the percent is applied: 199 counts as 1, so 100 %
  // earns 100, and 150 at 70 % earns 70. Without a percent the pay passes through uncut.
  const struct {
    int income;
    std::optional<int> percent;
    int earned;
  } kCases[] = {{15000, 150, 22500},
                {150, 70, 70},
                {199, 100, 100},
                {15000, std::nullopt, 15000},
                {0, 150, 0}};
  for (const auto& c : kCases) {
    ScheduleMenuData row = Job(0);
    row.Income = c.income;
    EXPECT_EQ(schedule::SlotIncome(row, c.percent), c.earned) << c.income;
  }
}

// The event's half of the day, next, is compared with the slot's, which is 0 for an even slot
// (morning) and 1 for an odd one. Slot 7 fits a next of 1, so the affection decides; slot 6 does
// not, so even 999 changes nothing.
TEST(OutcomeRules, EventArmingTestsTheThresholdInTheEventsHalfOfTheDay) {
  const struct {
    const char* why;
    int next, num, slot, affection;
    bool dateOfCharacter;
    // Three answers: true arms, false disarms, and no value leaves the caller's flag as it was.
    std::optional<bool> eventOn;
  } kCases[] = {
      {"event 0 at its threshold", 0, 0, 0, 5, false, true},
      {"event 0 one short", 0, 0, 2, 4, false, false},
      {"event 14 at 700", 1, 14, 7, 700, false, true},
      {"event 14 at 699", 1, 14, 7, 699, false, false},
      {"afternoon event on a morning slot: unchanged", 1, 3, 6, 999, false, std::nullopt},
      {"a season event never starts from a slot", 0, 15, 0, 999, false, false},
      {"no event selected", -1, -1, 1, 999, false, std::nullopt},
      {"the character's date is queued first", 0, 0, 0, 999, true, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(schedule::EventArming(c.next, c.num, c.slot, c.affection, c.dateOfCharacter),
              c.eventOn)
        << c.why;
  }
}

// Pairs go up by two with the activity's digit: lessons start at 6, so edu6 gives 6 + 2 * 5 = 16
// and 17, and jobs start at 18. A plan code with a digit in front matches nothing, so the bare
// activity code has to be passed.
TEST(OutcomeRules, EachLessonAndJobReportsItsTwoAchievements) {
  const struct {
    const char* code;
    std::array<int, 2> numbers;
  } kCases[] = {{"edu1_spe", {6, 7}},    {"edu6_tea", {16, 17}}, {"ptj1_hom", {18, 19}},
                {"ptj6_date", {28, 29}}, {"fre1_hom", {0, 0}},   {"sto1_flo", {0, 0}},
                {"1edu1_spe", {0, 0}},   {"sic1_hos", {0, 0}}};
  for (const auto& c : kCases) {
    EXPECT_EQ(schedule::ActivityAchievements(c.code), c.numbers) << c.code;
  }
}

}  // namespace
