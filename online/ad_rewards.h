// What a watched rewarded video pays, by its reward name, for both ad managers: 10 premium
// currency (pushed to the cloud row and checked), a random money gift, a new social feed, four
// hours off the résumé's wait, five minutes of skip timer.
#pragma once

#include <span>
#include <string_view>

class DataController;
class PhoneManager;
class Random;
class ResumeManager;
class ScheduleDoingManager;

namespace ad_rewards {

// The reward names the videos are asked for with.
inline constexpr const char* kCashShopAd = "CashShopAd";
inline constexpr const char* kRewardCash = "Reward_cash";
inline constexpr const char* kScheduleMoneyLackAd = "ScheduleMonenyLackAd";
inline constexpr const char* kScheduleMoneyAd = "ScheduleMoneyAd";
inline constexpr const char* kSnsRefreshAd = "SnsRefreshAd";
inline constexpr const char* kResumeAd = "ResumeAd";
inline constexpr const char* kSkipAd = "SkipAd";
inline constexpr const char* kScheduleEnd = "ScheduleEnd";
inline constexpr const char* kTestAd = "testAd";

inline constexpr int kCashReward = 10;
inline constexpr int kResumeHours = 4;
inline constexpr int kSkipMinutes = 5;
// What an offer says when no video can be shown.
inline constexpr const char* kNoVideoNotice = "지금은 볼 수 있는 광고가 없어요.";

enum class Reward { kCash, kRandomMoney, kSnsRefresh, kResume, kSkip };

// A reward name and what it pays.
struct NamedReward {
  const char* name;
  Reward reward;
};

}  // namespace ad_rewards

// Whom the rewards are paid to; set by the ad manager that pays.
struct AdRewardTargets {
  DataController* dataC = nullptr;
  PhoneManager* phoneM = nullptr;
  ResumeManager* resumeM = nullptr;
  ScheduleDoingManager* scheDoingM = nullptr;
  Random* random = nullptr;
};

namespace ad_rewards {

// Pays the reward of `name` from `table`; a name not in it pays nothing. Returns what was paid,
// for the log ("" nothing).
const char* Pay(std::string_view name, std::span<const NamedReward> table,
                const AdRewardTargets& to);

}  // namespace ad_rewards
