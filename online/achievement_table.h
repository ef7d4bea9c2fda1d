// The game's achievements: for each report method of GoogleManager (0 is the new-game one), the
// games-service id it reports, how it reports, and the name the achievement board shows.
#pragma once

#include <span>
#include <string_view>

enum class AchievementKind { Unlock, Step };

struct AchievementEntry {
  int method;           // N of UnlockAchievement_N; 0 for UnlockAchievement
  std::string_view id;  // the games service's id (the same for 39 and 40)
  AchievementKind kind;
  int totalSteps;  // steps that complete a step achievement; 0 for an unlock
  std::string_view name;
};

inline constexpr int kAchievementMethodCount = 63;

// Every report method in order of its number.
std::span<const AchievementEntry> AchievementTable();
