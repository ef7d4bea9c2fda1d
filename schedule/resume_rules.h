// The rules of a job application: whether a shop takes the heroine (its minimums), which shops
// share days with one another, which shops the album keeps locked, the minimums a page lists,
// and who calls back from each shop.
#pragma once

#include <array>
#include <string_view>
#include <vector>

struct EventIllustData;
struct ScheduleStoreData;

namespace resume {

inline constexpr int kShopCount = 4;
// The chance a shop hires, in percent, when every minimum is met; 0 otherwise.
inline constexpr int kPassChance = 90;
// The first shop always hires.
inline constexpr int kAlwaysHires = 0;

// The seven status values in the minimums' order (strength ... popularity).
using Status = std::array<int, 7>;

int PassRatio(const ScheduleStoreData& shop, const Status& status);
// The shop whose days overlap shop k's: a hire at one stops an application to the other.
int OverlappingShop(int k);
// The third and fourth shops open once the album holds one of the main endings (normal, rich,
// almighty, boss) or a good or happy ending of character 0 or 1.
bool LockedUntilAnEnding(int k);
bool EndingInTheAlbum(const std::vector<EventIllustData>& album);

// The minimums a shop asks for, in the status order, at most four of them.
struct Requirement {
  std::string_view label;
  int current;
  int minimum;
};
inline constexpr int kRequirementRows = 4;
std::vector<Requirement> Requirements(const ScheduleStoreData& shop, const Status& status);

// Who calls back from shop k: the caller's name and figure (a row of the figure table) and the
// wearer whose outfit the figure wears (-1: a side character, who has one).
struct Caller {
  std::string_view name;
  int figure;
  int wearer;
};
extern const std::array<Caller, kShopCount> kCallers;

// The characters a shop's page pictures, by character index (-1: none), left to right.
extern const std::array<std::array<int, 2>, kShopCount> kShopCharacters;

}  // namespace resume
