// petaldays-bot: plays whole runs headless with the bot and prints one line per run and a summary,
// for balancing the content. `--jobs N` plays them in N processes side by side (the lines still
// come in seed order); each run's throw-away data folder goes inside `--data-dir`, by default a
// temporary folder on tmpfs where there is one.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tests/support/bot.h"
#include "tests/support/bot_runs.h"
#include "tests/support/temp_folder.h"

int main(int argc, char** argv) {
  CLI::App app{"Plays whole runs of Petal Days with a simple policy, headless"};
  bot::RunsOptions options;
  std::string policyName = "study";
  std::filesystem::path dataDir;
  app.add_option("--runs", options.runs, "number of runs")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "seed of the first run (the next runs count up)");
  app.add_option("--policy", policyName,
                 "planning policy (court:C works at character C's shop and courts him)")
      ->check(CLI::IsMember(bot::PolicyNames()));
  app.add_option("--jobs", options.jobs, "runs played side by side, each in its own process")
      ->check(CLI::PositiveNumber);
  app.add_option("--data-dir", dataDir,
                 "folder for the runs' throw-away data folders (default: on tmpfs where there is "
                 "one, else the system's temporary folder)")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  options.policy = bot::FindPolicy(policyName);
  // One folder of this invocation's, removed at the end, holding each run's own.
  const TempFolder scratch(dataDir.empty() ? bot::DefaultScratchFolder() : dataDir);
  options.scratchFolder = scratch.path();
  std::vector<bot::RunResult> results;
  const bool complete = bot::PlayRunsSideBySide(options, [&results](const bot::RunResult& run) {
    std::printf("%s\n", bot::FormatRun(run).c_str());
    std::fflush(stdout);
    results.push_back(run);
  });
  std::printf("%s\n", bot::FormatSummary(results).c_str());
  if (!complete) std::fprintf(stderr, "some runs were not played: a worker failed\n");
  return complete ? 0 : 1;
}
