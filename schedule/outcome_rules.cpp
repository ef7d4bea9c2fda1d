// The outcome rules of a played slot.
#include "schedule/outcome_rules.h"

#include <algorithm>

#include "platform/random.h"
#include "state/int_math.h"
#include "state/xml_schedule_data.h"
#include "story/event_script.h"

namespace schedule {

namespace {

constexpr int kBigSuccessChance = 5;  // percent of lessons that go perfectly
// These percentages also stand for the outcome: JobOutcome compares against them and takes any
// other value as a big success.
constexpr int kFailedJob = 70;
constexpr int kPaidJob = 100;

// The two achievements of each lesson and job, in activity-index order (rows 4-15).
constexpr int kFirstAchievementRow = 4;
constexpr int kLastAchievementRow = 15;
constexpr int kFirstActivityAchievement = 6;

}  // namespace

// The first shop's owner is the side character "은애"; the others show a character.
const std::array<ShopRule, 4> kShopRules{{
    {event_script::kFirstSideFigure, {0, -1}, {{{0, -1}, {-1, 0}}}},
    {2, {1, -1}, {{{1, -1}, {-1, 0}}}},
    {4, {2, 3}, {{{2, 11}, {3, 7}}}},
    {6, {4, 5}, {{{4, 0}, {-1, 0}}}},
}};

bool CanPay(int money, int cost) { return money >= cost; }

Outcome LessonOutcome(Random& random) {
  return random.Range(0, 100) < kBigSuccessChance ? Outcome::kBigSuccess : Outcome::kSuccess;
}

// One demand met below 70 percent, or all together below 80 percent, ends at -100. A minimum of 50
// with a value of 34 fails, since 35 > 34.
float SuccessRatio(const ScheduleMenuData& row, const JobStatus& st) {
  const std::array<std::pair<int, int>, 7> demands{{{row.MinStr, st.str},
                                                    {row.MinMen, st.men},
                                                    {row.MinDex, st.dex},
                                                    {row.MinSpe, st.spe},
                                                    {row.MinCha, st.cha},
                                                    {row.MinSen, st.sen},
                                                    {row.MinPop, st.pop}}};
  for (const auto& [minimum, value] : demands) {
    if (minimum * 0.7 > value) return -100;
  }
  float b = 0;
  float c = 0;
  for (const auto& [minimum, value] : demands) {
    if (minimum < 1) continue;
    b += static_cast<float>(minimum);
    c += static_cast<float>(value);
  }
  if (b * 0.8 > c) return -100;
  const float d = b != 0 ? c / b * 100 : 0;
  // Maps 80-100 percent of the summed demands onto -100 to 0: 90 percent gives -50. A row without
  // demands stays at 0.
  const float e = b != 0 ? (d - 80) * 5 - 100 : 0;
  const float m = std::min(e, 0.0f);
  // Tiredness is tested before the surplus, so a tired worker gets no bonus. With str 50 and men
  // 40 the limit is 28, and a sick of 30 costs 30 points.
  const int s = std::min(st.str, st.men);
  if (s * 0.7 <= st.sick) return m - 30;
  if (c > b) return std::min(d - 100 + m, 10.0f);
  return m;
}

// A negative ratio can only lose pay, any other can only raise it. At -30, draws 1-70 pay 100 and
// 71-99 pay 70; at 10, draws 1-10 pay 150 and the rest 100.
int IncomePercentFor(float successRatio, int draw) {
  if (successRatio < 0)
    return successRatio + 100 < static_cast<float>(draw) ? kFailedJob : kPaidJob;
  return successRatio < static_cast<float>(draw) ? kPaidJob : 150;
}

Outcome JobOutcome(int incomePercent) {
  return incomePercent == kFailedJob ? Outcome::kFailure
         : incomePercent == kPaidJob ? Outcome::kSuccess
                                     : Outcome::kBigSuccess;
}

// The division comes first and drops what is below a hundred: an income of 250 at 150 percent
// earns 2 * 150 = 300.
int SlotIncome(const ScheduleMenuData& row, std::optional<int> percent) {
  return percent ? Saturate(int64_t{*percent} * (row.Income / 100)) : row.Income;
}

// Slot 3 is an afternoon, so next 1 with num 2 arms from affection 60. A number outside 0-14
// disarms, and the date test comes last so that it wins even in the other half of the day.
std::optional<bool> EventArming(int next, int num, int slot, int affection,
                                bool firstDateIsCharacter) {
  std::optional<bool> eventOnAfter;
  if (next == slot % 2) {
    const bool regular = num >= 0 && num < static_cast<int>(kEventThresholds.size());
    eventOnAfter = regular && affection >= kEventThresholds[static_cast<size_t>(regular ? num : 0)];
  }
  if (firstDateIsCharacter) eventOnAfter = false;
  return eventOnAfter;
}

std::array<int, 2> ActivityAchievements(std::string_view code) {
  const int index = ActivityIndex(code);
  if (ActivityCode(index) != code || index < kFirstAchievementRow || index > kLastAchievementRow) {
    return {0, 0};
  }
  // Index 4 gives 6 and 7, index 15 gives 28 and 29. A code still carrying its outcome digit reads
  // as index 0 and has left above with {0, 0}.
  const int first = kFirstActivityAchievement + 2 * (index - kFirstAchievementRow);
  return {first, first + 1};
}

}  // namespace schedule
