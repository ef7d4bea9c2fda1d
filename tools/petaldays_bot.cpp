// petaldays-bot: plays whole runs headless with the bot and prints one line per run and a summary,
// for balancing the content.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tests/support/bot.h"

int main(int argc, char** argv) {
  CLI::App app{"Plays whole runs of Petal Days with a simple policy, headless"};
  int runs = 1;
  uint64_t seed = 1;
  std::string policyName = "study";
  app.add_option("--runs", runs, "number of runs")->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "seed of the first run (the next runs count up)");
  app.add_option("--policy", policyName,
                 "planning policy (court:C works at character C's shop and courts him)")
      ->check(CLI::IsMember(bot::PolicyNames()));
  CLI11_PARSE(app, argc, argv);

  const bot::Policy* policy = bot::FindPolicy(policyName);
  std::vector<bot::RunResult> results;
  for (int i = 0; i < runs; ++i) {
    std::vector<bot::RunResult> one = bot::PlayRuns(1, seed + static_cast<uint64_t>(i), *policy);
    std::printf("%s\n", bot::FormatRun(one.front()).c_str());
    std::fflush(stdout);
    results.push_back(std::move(one.front()));
  }
  std::printf("%s\n", bot::FormatSummary(results).c_str());
  return 0;
}
