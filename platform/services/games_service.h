// The games service: sign-in, identity token and achievements (progress, steps, their list and
// the service's own board over the game). Callbacks run in a later frame on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct GamesServiceConfig {
  bool requestServerAuthCode = false;
  bool forceRefresh = false;
  bool requestEmail = false;
  bool requestIdToken = false;
};

struct AchievementState {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
  std::string lastReportedDate;  // "yyyy-MM-dd HH:mm:ss", "" when never reported
};

class GamesService {
 public:
  virtual ~GamesService() = default;

  virtual void InitializeInstance(const GamesServiceConfig& config) = 0;
  virtual void SetDebugLogEnabled(bool enabled) = 0;
  // Makes this service the one achievements are reported to.
  virtual void Activate() = 0;

  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(std::function<void(bool)> onResult) = 0;
  // The signed-in player's identity token; "" when nobody is signed in.
  virtual std::string GetIdToken() const = 0;
  virtual void SignOut() = 0;

  // Progress in percent (100 unlocks). An achievement that is complete stays as it is.
  virtual void ReportProgress(std::string_view id, double percent,
                              std::function<void(bool)> onResult) = 0;
  virtual void IncrementAchievement(std::string_view id, int steps,
                                    std::function<void(bool)> onResult) = 0;
  virtual void LoadAchievements(std::function<void(std::vector<AchievementState>)> onLoaded) = 0;
  virtual void ShowAchievementsUI() = 0;
};
