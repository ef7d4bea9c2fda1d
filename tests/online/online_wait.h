// Waiting for a picture download through the game's frames, and where screenshots go: downloads end
// in real time on their own threads, so frames run (with short sleeps) until the expected outcome
// shows. The bound only keeps a broken download from hanging the test run.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/game_driver.h"

inline bool RunUntil(GameDriver& d, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    d.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Where the online tests put the screens they draw, to be looked at.
inline std::filesystem::path Shot(const char* name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "petaldays-online";
  std::filesystem::create_directories(folder);
  return folder / (std::string(name) + ".png");
}
