// The kill-anywhere sweep: the game played headless by the bot on a fixed, deterministic plan in
// a child process, killed with SIGKILL on entering its N-th durable write (every file replace
// and every store commit), then continued in a second child on the same data folder, whose path
// must rejoin the uninterrupted run's path at the slot the kill interrupted and stay on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crash {

struct SweepOptions {
  int weeks = 5;      // played before the kills (the plan has a sick week and a rent week)
  int moreWeeks = 2;  // played after each Continue, which must stay on the reference path
  int every = 1;      // kill at every n-th write point
  int jobs = 1;       // kills run side by side
  uint64_t seed = 7;
};

struct SweepResult {
  int64_t points = 0;  // write points of the reference run's first `weeks` weeks
  int events = 0;      // the characters' events counted in those weeks
  int kills = 0;       // kills made and continued
  std::vector<std::string> failures;
};

SweepResult Sweep(const SweepOptions& options);

}  // namespace crash
