// A whole 64-week run played by the bot on virtual time: New game, the opening and the name,
// every week planned and played, the ending and back to the title; the game made and dropped
// with its data folder included, as `petaldays-bot` plays each run. Measured with the data
// folder on disk (the system's temporary folder) and on tmpfs: the process's CPU time and the
// wall time of each run, as medians, and the CPU time's ratio to the budget (0.5 s). Then the
// bot's own program with `--jobs 15`, on disk and on tmpfs: runs a minute, against the 2,000 it
// must reach.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/process.h"
#include "bench/stats.h"
#include "platform/scene.h"
#include "tests/support/bot.h"
#include "tests/support/bot_runs.h"
#include "tests/support/game_driver.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kBudgetCpuSeconds = 0.5;
constexpr double kBudgetRunsAMinute = 2000;
constexpr int kJobs = 15;
constexpr int kRunsPerJob = 3;

// Where the data folders go: 0 on disk, 1 on tmpfs.
std::filesystem::path Scratch(int64_t where) {
  return where == 0 ? std::filesystem::temp_directory_path() : bot::DefaultScratchFolder();
}

void BM_BotRun(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "disk" : "tmpfs");
  const bot::Policy& policy = *bot::FindPolicy("work");
  uint64_t seed = 1;
  std::vector<double> cpu, wall;
  int weeks = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const double cpuStart = bench_stats::ProcessCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    {
      DriverOptions options;
      options.seed = seed++;
      options.scratchFolder = Scratch(state.range(0));
      GameDriver driver(options);
      bot::Bot player(driver, policy);
      weeks = player.Play().weeks;
      frames = driver.scene().frameCount();
    }
    cpu.push_back(bench_stats::ProcessCpuSeconds() - cpuStart);
    wall.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
  }
  state.counters["weeks"] = weeks;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["cpu_s"] = bench_stats::Median(cpu);
  state.counters["wall_s"] = bench_stats::Median(wall);
  state.counters["cpu_vs_budget"] = bench_stats::Median(cpu) / kBudgetCpuSeconds;
}
BENCHMARK(BM_BotRun)
    ->DenseRange(0, 1)
    ->ArgName("tmpfs")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(5);

void BM_BotJobs(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "disk" : "tmpfs");
  const int runs = kJobs * kRunsPerJob;
  double milliseconds = 0;
  for (auto _ : state) {
    milliseconds =
        bench_process::Run({bench_process::InBuild("tools/petaldays-bot"), "--policy", "work",
                            "--runs", std::to_string(runs), "--jobs", std::to_string(kJobs),
                            "--data-dir", Scratch(state.range(0)).string()});
    if (milliseconds <= 0) {
      state.SkipWithError("petaldays-bot failed");
      return;
    }
  }
  const double perMinute = runs * 60000.0 / milliseconds;
  state.counters["runs_a_minute"] = perMinute;
  state.counters["vs_budget"] = perMinute / kBudgetRunsAMinute;
}
BENCHMARK(BM_BotJobs)
    ->DenseRange(0, 1)
    ->ArgName("tmpfs")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
