// The game driver: the real scene, headless, on virtual time, with a fake device clock, a seeded
// random source and a fresh data folder. Tests play the game through it the way a player does.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "platform/log.h"
#include "tests/support/temp_folder.h"

struct DriverOptions {
  uint64_t seed = 1;
  // The device clock: 2026-03-02 09:00:00 local unless set.
  std::optional<LocalTime> clock;
  // Reuse a data folder (kept afterwards); empty: a fresh temporary folder, removed afterwards.
  std::filesystem::path dataFolder;
  // Where that fresh folder is made; empty: the system's temporary folder.
  std::filesystem::path scratchFolder;
  // Files written into the data folder before the game starts (name -> content).
  std::vector<std::pair<std::string, std::string>> files;
  // What the debug log echoes to stderr (the game binary: warnings and errors).
  Log::Echo echo = Log::Echo::kNone;
};

class GameDriver {
 public:
  explicit GameDriver(DriverOptions options = {});
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Player actions. Tap and Back run one frame; Tap returns false (and reports the reason in the
  // test log) when the object is missing, hidden or covered by something else.
  bool Tap(std::string_view path);
  // A tap at the object's centre that lands on whatever lies on top there (a test that shows a
  // cover takes the tap).
  void TapThrough(std::string_view path);
  void Back();
  void Type(std::string_view text);
  void RunFrames(int count);
  void RunSeconds(double seconds);

  // What the player sees.
  std::string Text(std::string_view path) const;
  bool IsActive(std::string_view path) const;
  bool Screenshot(const std::filesystem::path& file);

  // Quits as the application does and starts again on the same data folder.
  void Restart();
  // Drops the running game without quitting (a killed process) and starts again.
  void Kill();

  Scene& scene() { return session_->scene(); }
  Platform& platform() { return session_->platform(); }
  GameSession& session() { return *session_; }
  GameObject* Find(std::string_view path) const { return session_->scene().Find(path); }
  template <class T>
  T* Get() const {
    return session_->scene().FindComponent<T>();
  }
  template <class T>
  T* Get(std::string_view path) const {
    GameObject* o = Find(path);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  void Start();

  DriverOptions options_;
  std::optional<TempFolder> ownFolder_;  // declared before the session: removed after it
  std::filesystem::path dataFolder_;
  std::optional<LocalTime> clockAtStop_;
  std::unique_ptr<GameSession> session_;
};

// 2026-03-02 09:00:00 as local time, the driver's default clock.
LocalTime DefaultDriverClock();
