// The local games service on SQLite: sign-in, a stable identity token and achievements whose
// unlocks and steps count once each; a complete achievement never changes again.
#include "platform/services/local_games_service.h"

#include <algorithm>
#include <random>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sqlite_db.h"

namespace {

constexpr const char* kDbFile = "games_service.db";
constexpr const char* kStandInFile = "games_stand_in.json";
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS player (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS achievements (
  id TEXT PRIMARY KEY,
  steps INTEGER NOT NULL,
  percent REAL NOT NULL,
  completed INTEGER NOT NULL,
  last_reported TEXT NOT NULL);
)";
constexpr const char* kSelectSteps = "SELECT steps FROM achievements WHERE id = ?1";
constexpr const char* kStoreAchievement =
    "INSERT INTO achievements (id, steps, percent, completed, last_reported) "
    "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(id) DO UPDATE SET "
    "steps = excluded.steps, percent = excluded.percent, "
    "completed = excluded.completed, last_reported = excluded.last_reported";
// The value is "1" when signed in and "0" after SignOut. A missing entry reads as signed out,
// since just "1" counts.
constexpr const char* kSignedIn = "signed_in";
constexpr const char* kPlayerId = "player_id";
constexpr double kComplete = 100.0;

// Two 32-bit random numbers, each padded to eight digits, give an id that always ends in 16 hex
// digits.
std::string NewPlayerId() {
  std::random_device device;
  return fmt::format("local-player-{:08x}{:08x}", device(), device());
}

// The count since the epoch is formatted as if it were UTC, so the clock's own date and time
// appear with no time zone shift.
std::string DateText(LocalTime t) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::sys_seconds(t.time_since_epoch()));
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path dataFolder, ServicePoster post,
                                     const Clock& clock,
                                     std::vector<AchievementDefinition> achievements)
    : post_(std::move(post)), clock_(clock), achievements_(std::move(achievements)) {
  // Achievements are reported while the game plays: their commits keep against a killed process
  // without a sync on the main thread, as a real service's client leaves its reports to the
  // network. Sign-in keeps its identity the same way.
  db_ = std::make_unique<SqliteDb>(dataFolder / kDbFile, kSchema, clock_.Now(),
                                   SqliteDb::Sync::kNormal);
  // Both statements are built on *db_, so the database has to be open first. They are kept so that
  // reports do not prepare the same SQL each time.
  selectSteps_ = std::make_unique<SqlStatement>(*db_, kSelectSteps);
  storeAchievement_ = std::make_unique<SqlStatement>(*db_, kStoreAchievement);
  // The controls are read once, here, so a change to the file takes effect with the next service
  // object. A missing file leaves signInFails_ as it was, and just a JSON true sets it: 1 or
  // "true" does not.
  if (auto text = Files::ReadAll(dataFolder / kStandInFile)) {
    nlohmann::json controls = nlohmann::json::parse(*text, nullptr, false);
    signInFails_ =
        controls.is_object() && controls.contains("signInFails") && controls["signInFails"] == true;
  }
}

std::optional<std::filesystem::path> LocalGamesService::StoreSetAside() const {
  return db_->setAsideAs();
}

// The destructor is defined here because sqlite_db.h makes the types held by the unique_ptr
// members complete, which deleting them requires.
LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::InitializeInstance(const GamesServiceConfig& config) { config_ = config; }

// A key that was never stored and one stored as an empty text look the same to callers.
std::string LocalGamesService::Value(std::string_view key) const {
  SqlStatement select(*db_, "SELECT value FROM player WHERE key = ?1");
  select.BindText(key);
  return select.Next() ? select.Text(0) : std::string();
}

void LocalGamesService::SetValue(std::string_view key, std::string_view value) {
  // The cached answer is dropped on each write of this key, so the next IsAuthenticated reads what
  // the database really holds, even if the write failed.
  if (key == kSignedIn) signedIn_.reset();
  SqlStatement(*db_,
               "INSERT INTO player (key, value) VALUES (?1, ?2) "
               "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
      .BindText(key)
      .BindText(value)
      .Run();
}

void LocalGamesService::Answer(std::function<void(bool)> onResult, bool result) {
  // Callers may pass no callback. A given one goes through post_ instead of being called directly
  // from the report.
  if (onResult) post_([onResult = std::move(onResult), result] { onResult(result); });
}

bool LocalGamesService::IsAuthenticated() const {
  // Asked before every report; only this service changes it.
  if (!signedIn_) signedIn_ = Value(kSignedIn) == "1";
  return *signedIn_;
}

void LocalGamesService::Authenticate(std::function<void(bool)> onResult) {
  // InitializeInstance has to come before the first sign-in: without a config, sign-in fails and
  // nothing is written.
  const bool ok = config_.has_value() && db_->ok() && !signInFails_;
  if (ok) {
    // A first sign-in makes the identity and signs in with one commit.
    db_->InOneCommit([this] {
      // An id is made just when none is stored, so signing out and in again keeps the same
      // identity.
      if (Value(kPlayerId).empty()) SetValue(kPlayerId, NewPlayerId());
      if (Value(kSignedIn) != "1") SetValue(kSignedIn, "1");
      return true;
    });
  }
  if (debugLog_) Log::Infof("games service: sign-in {}", ok ? "succeeded" : "failed");
  Answer(std::move(onResult), ok);
}

// The token is the stored player id itself. It is empty while signed out, before a config is set,
// and when the config does not ask for one.
std::string LocalGamesService::GetIdToken() const {
  if (!IsAuthenticated() || !config_ || !config_->requestIdToken) return "";
  return Value(kPlayerId);
}

// The player id stays in the table, so the next sign-in finds it.
void LocalGamesService::SignOut() { SetValue(kSignedIn, "0"); }

const AchievementDefinition* LocalGamesService::Find(std::string_view id) const {
  auto found = std::ranges::find(achievements_, id, &AchievementDefinition::id);
  return found == achievements_.end() ? nullptr : &*found;
}

bool LocalGamesService::CanReport(std::string_view id) const {
  // An inactive or signed-out service refuses quietly; the warning below is kept for an id that is
  // not among the definitions.
  if (!active_ || !IsAuthenticated()) return false;
  if (Find(id) != nullptr) return true;
  Log::Warnf("games service: no achievement with the id {}", id);
  return false;
}

std::optional<AchievementState> LocalGamesService::StoredState(std::string_view id) const {
  SqlStatement select(*db_,
                      "SELECT percent, completed, last_reported FROM achievements WHERE id = ?1");
  select.BindText(id);
  if (!select.Next()) return std::nullopt;
  return AchievementState{std::string(id), select.Real(0), select.Int(1) != 0, select.Text(2)};
}

bool LocalGamesService::Store(const AchievementState& state, int steps) {
  const bool stored = storeAchievement_->BindText(state.id)
                          .BindInt(steps)
                          .BindReal(state.percentCompleted)
                          .BindInt(state.completed ? 1 : 0)
                          .BindText(state.lastReportedDate)
                          .Run();
  if (stored) {
    // The cached count follows the database: it changes after a successful write and is forgotten
    // after a failed one, so that the next increment does not build on steps that were never
    // stored.
    storedSteps_.insert_or_assign(state.id, steps);
  } else {
    storedSteps_.erase(state.id);  // read again next time
  }
  return stored;
}

void LocalGamesService::ReportProgress(std::string_view id, double percent,
                                       std::function<void(bool)> onResult) {
  if (!CanReport(id)) return Answer(std::move(onResult), false);
  AchievementState state = StoredState(id).value_or(AchievementState{std::string(id)});
  // Progress never goes back, and a complete achievement keeps the date it was completed.
  if (state.completed || percent <= state.percentCompleted) {
    // A report that brings nothing new still succeeds, without a write.
    return Answer(std::move(onResult), true);
  }
  // The percentage is capped before the comparison below, so a report of 140 is stored as 100 and
  // completes the achievement.
  state.percentCompleted = std::min(percent, kComplete);
  state.completed = state.percentCompleted >= kComplete;
  state.lastReportedDate = DateText(clock_.Now());
  Answer(std::move(onResult), Store(state, 0));
}

void LocalGamesService::IncrementAchievement(std::string_view id, int steps,
                                             std::function<void(bool)> onResult) {
  if (!CanReport(id) || steps <= 0) return Answer(std::move(onResult), false);
  // Find cannot be null here, because CanReport has just found the id. The lower bound of 1 keeps
  // the division below from dividing by zero; a definition with 0 steps is complete after one.
  const int total = std::max(Find(id)->totalSteps, 1);
  auto known = storedSteps_.find(id);
  // The database is read just for the first increment of an id, or after a failed store; later
  // ones use the cached count. No stored row counts as 0 steps.
  if (known == storedSteps_.end()) {
    selectSteps_->BindText(id);
    const int read = selectSteps_->Next() ? static_cast<int>(selectSteps_->Int(0)) : 0;
    // The statement is used again for other ids, and SQLite refuses new bindings on a statement
    // that has been stepped and not reset.
    selectSteps_->Reset();
    known = storedSteps_.emplace(std::string(id), read).first;
  }
  const int done = known->second;
  if (done >= total) return Answer(std::move(onResult), true);
  const int now = std::min(total, done + steps);
  // The total caps the count: 3 of 5 steps plus 4 gives 5, which is 100 percent and complete.
  // kComplete is a double and comes first, so 3 of 8 gives 37.5 and not a whole number.
  AchievementState state{std::string(id), kComplete * now / total, now >= total,
                         DateText(clock_.Now())};
  Answer(std::move(onResult), Store(state, now));
}

std::vector<AchievementState> LocalGamesService::States() const {
  std::vector<AchievementState> states;
  for (const AchievementDefinition& achievement : achievements_) {
    // A defined achievement with no stored row is still listed, with its id and default values, so
    // the list matches the definitions in number and order.
    states.push_back(StoredState(achievement.id).value_or(AchievementState{achievement.id}));
  }
  return states;
}

void LocalGamesService::LoadAchievements(
    std::function<void(std::vector<AchievementState>)> onLoaded) {
  std::vector<AchievementState> states =
      IsAuthenticated() ? States() : std::vector<AchievementState>{};
  // The states are read now and travel with the posted call, so onLoaded sees them as they were at
  // the request. While signed out it gets an empty list.
  post_([onLoaded = std::move(onLoaded), states = std::move(states)] { onLoaded(states); });
}

void LocalGamesService::ShowAchievementsUI() {
  if (!showBoard || !IsAuthenticated()) return;
  // showBoard is tested again inside, since it may have been cleared before the posted call runs.
  // The call also uses this, so the service has to be alive then.
  post_([this, states = States()] {
    if (showBoard) showBoard(states);
  });
}
