// The game driver.
#include "tests/support/game_driver.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/data_folder.h"
#include "platform/log.h"

// Runs a real game session for a test and turns failed taps and screenshots into test failures.
// The constructor settles the data folder and writes the given files into it, and only then does
// Start build the session. Restart and Kill note the clock, destroy the session and go through
// Start again, so the new session has the same folder and seed and takes up the time where the old
// one stopped.
LocalTime DefaultDriverClock() {
  using namespace std::chrono;
  return local_days{year{2026} / March / 2} + hours{9};
}

GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {
  if (options_.dataFolder.empty()) {
    ownFolder_.emplace(options_.scratchFolder);
    dataFolder_ = ownFolder_->path();
  } else {
    dataFolder_ = options_.dataFolder;
    std::filesystem::create_directories(dataFolder_);
  }
  // Written once, before the first Start, so Restart and Kill never put these files back over what
  // the game has saved since.
  for (const auto& [name, content] : options_.files) WriteFile(dataFolder_ / name, content);
  Start();
}

// The game goes before its folder.
GameDriver::~GameDriver() { session_.reset(); }

void GameDriver::Start() {
  // As the game binary does first of all.
  RestrictNewFilesToOwner();
  Log::Init(dataFolder_, options_.echo);
  SessionOptions s;
  s.dataFolder = dataFolder_;
  s.seed = options_.seed;
  s.headless = true;
  // A clock kept from a stopped session wins over the option, and the option over the default;
  // otherwise a restart would jump back to the starting time.
  s.fakeClock = clockAtStop_ ? *clockAtStop_ : options_.clock.value_or(DefaultDriverClock());
  session_ = std::make_unique<GameSession>(s);
}

bool GameDriver::Tap(std::string_view path) {
  const TapReport report = session_->Tap(path);
  switch (report.result) {
    case TapResult::Ok:
      return true;
    case TapResult::NoSuchObject:
      ADD_FAILURE() << "Tap: no such object: " << path;
      return false;
    case TapResult::NotVisible:
      ADD_FAILURE() << "Tap: not visible: " << path;
      return false;
    case TapResult::Covered:
      ADD_FAILURE() << "Tap: " << path << " is covered by " << report.cover;
      return false;
  }
  return false;
}

void GameDriver::TapThrough(std::string_view path) {
  if (!session_->TapThrough(path).ok()) ADD_FAILURE() << "TapThrough: not shown: " << path;
}

void GameDriver::Back() { session_->Back(); }
void GameDriver::Type(std::string_view text) { session_->Type(text); }
void GameDriver::RunFrames(int count) { session_->RunFrames(count); }
void GameDriver::RunSeconds(double seconds) { session_->RunSeconds(seconds); }

std::string GameDriver::Text(std::string_view path) const {
  // A missing text reads as "", so a test cannot tell it from an empty one by this call alone.
  return session_->Text(path).value_or(std::string{});
}

bool GameDriver::IsActive(std::string_view path) const { return session_->IsActive(path); }

bool GameDriver::Screenshot(const std::filesystem::path& file) {
  auto saved = session_->Screenshot(file);
  if (!saved) ADD_FAILURE() << "Screenshot: " << saved.error().message;
  return saved.has_value();
}

void GameDriver::Restart() {
  session_->Quit();
  // The clock belongs to the session, so it must be read before the reset, and after Quit so that
  // it includes any time quitting takes.
  clockAtStop_ = session_->platform().clock.Now();
  // Dropped before Start, because assigning the new session there would build it while the old one
  // still had the folder.
  session_.reset();
  Start();
}

void GameDriver::Kill() {
  // Quit is left out on purpose: the next session must manage with what was already in the folder.
  clockAtStop_ = session_->platform().clock.Now();
  session_.reset();
  Start();
}
