// Many bot runs at once: worker processes side by side, their results merged back in seed
// order, and the folder their throw-away data folders go in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "tests/support/bot.h"

namespace bot {

// Where throw-away data folders go when no folder is asked for: a tmpfs folder where one is
// writable (/dev/shm, $XDG_RUNTIME_DIR), so a run's saves never wait on a disk; else the
// system's temporary folder.
std::filesystem::path DefaultScratchFolder();

struct RunsOptions {
  int runs = 1;
  uint64_t seed = 1;  // of the first run; the next ones count up
  const Policy* policy = nullptr;
  int jobs = 1;                         // worker processes; 1 plays in this process
  std::filesystem::path scratchFolder;  // where each run's data folder is made
};

// Plays the runs, `onRun` receiving each one's result in seed order as soon as it and every
// earlier one are done. With several jobs, run i is played by worker i % jobs. False when a
// worker failed (its runs missing).
bool PlayRunsSideBySide(const RunsOptions& options,
                        const std::function<void(const RunResult&)>& onRun);

}  // namespace bot
