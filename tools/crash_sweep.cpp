// crash-sweep: kills the game at every durable write of a few weeks of play (a real SIGKILL of a
// child process), continues after each kill and checks that the run rejoins the uninterrupted
// run's path at the interrupted slot and stays on it. Prints the number of write points, the
// kills made and each failure; exits non-zero when there is one.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tests/support/crash_sweep.h"

int main(int argc, char** argv) {
  CLI::App app{"Kills Petal Days at every write of a few weeks of play and continues after each"};
  crash::SweepOptions options;
  app.add_option("--weeks", options.weeks, "weeks played before the kills")
      ->check(CLI::PositiveNumber);
  app.add_option("--more-weeks", options.moreWeeks, "weeks played after each Continue");
  app.add_option("--every", options.every, "kill at every n-th write point")
      ->check(CLI::PositiveNumber);
  app.add_option("--jobs", options.jobs, "kills run side by side")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "seed of the runs");
  CLI11_PARSE(app, argc, argv);

  const crash::SweepResult result = crash::Sweep(options);
  std::printf(
      "write points in %d weeks: %lld\nevents played in them: %d\nkills made and continued: "
      "%d\nfailures: %zu\n",
      options.weeks, static_cast<long long>(result.points), result.events, result.kills,
      result.failures.size());
  for (const std::string& failure : result.failures) std::printf("%s\n", failure.c_str());
  return result.failures.empty() && result.kills > 0 ? 0 : 1;
}
