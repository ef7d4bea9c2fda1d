// The local games service: a signed-in player and achievement progress kept in
// games_service.db in the data folder; its board is drawn by whoever sets `showBoard`.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/services/games_service.h"
#include "platform/services/service_queue.h"

class SqliteDb;
class SqlStatement;

// What the service knows of an achievement: its id and, for one reached in steps, how many
// steps complete it (0: unlocked at once by a progress of 100).
struct AchievementDefinition {
  std::string id;
  int totalSteps = 0;
};

// Test control, read at construction from "games_stand_in.json" in the data folder:
//   "signInFails": true    every sign-in answers false.
class LocalGamesService : public GamesService {
 public:
  LocalGamesService(std::filesystem::path dataFolder, ServicePoster post, const Clock& clock,
                    std::vector<AchievementDefinition> achievements);
  ~LocalGamesService() override;
  // Where an unreadable games_service.db was set aside when this service opened its store.
  std::optional<std::filesystem::path> StoreSetAside() const;

  void InitializeInstance(const GamesServiceConfig& config) override;
  void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
  void Activate() override { active_ = true; }
  bool IsAuthenticated() const override;
  void Authenticate(std::function<void(bool)> onResult) override;
  std::string GetIdToken() const override;
  void SignOut() override;
  void ReportProgress(std::string_view id, double percent,
                      std::function<void(bool)> onResult) override;
  void IncrementAchievement(std::string_view id, int steps,
                            std::function<void(bool)> onResult) override;
  void LoadAchievements(std::function<void(std::vector<AchievementState>)> onLoaded) override;
  void ShowAchievementsUI() override;

  // Draws the board: receives every achievement's state, in the order of the definitions.
  std::function<void(std::vector<AchievementState>)> showBoard;

 private:
  std::vector<AchievementState> States() const;
  std::optional<AchievementState> StoredState(std::string_view id) const;
  bool Store(const AchievementState& state, int steps);
  const AchievementDefinition* Find(std::string_view id) const;
  bool CanReport(std::string_view id) const;
  std::string Value(std::string_view key) const;
  void SetValue(std::string_view key, std::string_view value);
  void Answer(std::function<void(bool)> onResult, bool result);

  ServicePoster post_;
  const Clock& clock_;
  std::vector<AchievementDefinition> achievements_;
  std::unique_ptr<SqliteDb> db_;
  // Reports come at every slot played: their two statements are prepared once.
  std::unique_ptr<SqlStatement> selectSteps_;
  std::unique_ptr<SqlStatement> storeAchievement_;
  // The steps each achievement holds in the store, once read (only this service writes them): a
  // report of one already complete reads nothing.
  std::map<std::string, int, std::less<>> storedSteps_;
  std::optional<GamesServiceConfig> config_;
  bool active_ = false;
  bool debugLog_ = true;
  bool signInFails_ = false;
  mutable std::optional<bool> signedIn_;  // as stored, once read
};
