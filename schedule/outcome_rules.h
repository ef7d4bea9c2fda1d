// The rules a played slot turns out by: lesson and job draws, the job success ratio, what a slot
// earns, the shops' figures, affection and event queues, the affection an event needs, and the
// activity achievements. Plain functions of their inputs; the play-out applies them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "schedule/activity_codes.h"

class Random;
struct ScheduleMenuData;

namespace schedule {

// Affection needed for a character's regular events 0-14.
inline constexpr std::array<int, 15> kEventThresholds{5,   30,  60,  90,  130, 170, 210, 260,
                                                      320, 370, 430, 490, 550, 620, 700};

// A shop shift: the figure pictured (its row of the figure table: the first shop's owner, or a
// character's wardrobe index), the characters gaining shop affection and the events the shift
// queues.
struct ShopRule {
  int figure;
  std::array<int, 2> affection;  // -1: none
  struct Queue {
    int character;
    int slot;  // -1: every shift
  };
  std::array<Queue, 2> queues;  // character -1: none
};
extern const std::array<ShopRule, 4> kShopRules;
// A character gains 5 from shifts while its weekly counter is 4 or less, so once a week.
inline constexpr int kShopAffection = 5;
inline constexpr int kShopAffectionCap = 4;
inline constexpr int kDateAffection = 3;
// The activity indexes 0-3 are the shop shifts.
inline constexpr int kLastShopIndex = 3;

// A paid activity (a lesson, an outing) the money cannot pay is played as home rest.
bool CanPay(int money, int cost);
// A lesson's draw (uniform 0-99): below 5 it goes perfectly and counts twice.
Outcome LessonOutcome(Random& random);
inline constexpr int kBigSuccessFactor = 2;

// The status values a job's success ratio reads.
struct JobStatus {
  int str = 0, men = 0, dex = 0, spe = 0, cha = 0, sen = 0, pop = 0;
  int sick = 0;
};
// From -100 (the demands far from met) to 10 (met with surplus), 30 lower when tired.
float SuccessRatio(const ScheduleMenuData& row, const JobStatus& status);
// One job outcome draw (`draw` is uniform 1-99): 70, 100 or 150 percent of the pay.
int IncomePercentFor(float successRatio, int draw);
Outcome JobOutcome(int incomePercent);

// What a slot earns: the row's income, or a job's percent of it counted in hundreds.
int SlotIncome(const ScheduleMenuData& row, std::optional<int> percent = std::nullopt);

// The arming test of a selected event (`next` its half of the day, `num` its number, -1 when
// none) on `slot`, with the tested character's affection: the new `eventOn`, or nullopt when it
// stays as it is. A first queued date of the tested character disarms.
std::optional<bool> EventArming(int next, int num, int slot, int affection,
                                bool firstDateIsCharacter);

// The two achievement numbers of a lesson's or a job's code, {0, 0} for every other code.
std::array<int, 2> ActivityAchievements(std::string_view code);

}  // namespace schedule
