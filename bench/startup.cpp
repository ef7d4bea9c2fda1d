// Start-up to the interactive title against the parse-only baseline (every packaged table and
// every save of a first start read and parsed: bench/parse_only.h), measured in the same run, in
// pairs, so a busy machine slows both alike. In process: the game made through the driver (its
// platform, the scene built and awoken), its first frame run and drawn off-screen at 720x1280 —
// the first frame that takes the player's input — on a first start (an empty data folder) and on
// a later one (a run in progress). As a whole process: `petaldays --headless --frames 1` on an
// empty data folder against the baseline's own small program, and the game's binary loading its
// libraries only (`--help`). Reported: medians of each time and of the paired ratios, and the
// in-process ratios to the budget (3 times the baseline).
#include <benchmark/benchmark.h>

#include <build_settings.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/parse_only.h"
#include "bench/process.h"
#include "bench/stats.h"
#include "platform/renderer.h"
#include "platform/ui_pass.h"
#include "tests/support/bot.h"
#include "tests/support/game_driver.h"

namespace fs = std::filesystem;

namespace {

constexpr double kBudgetRatio = 3;
constexpr int kRounds = 15;
// The later start continues a run this many weeks in.
constexpr int kWeeksPlayed = 2;

using WallClock = std::chrono::steady_clock;

double MillisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

fs::path TextFolder() { return fs::path(build_settings::kResourcesDir) / "text"; }

// A first start's folder: the game started once on an empty folder and quit.
void MakeFirstStart(const fs::path& folder) {
  DriverOptions options;
  options.dataFolder = folder;
  GameDriver d(options);
  d.RunFrames(1);
  d.session().Quit();
}

// A run in progress: New game, some weeks played, quit on the main screen.
void MakeRunInProgress(const fs::path& folder) {
  DriverOptions options;
  options.dataFolder = folder;
  GameDriver d(options);
  bot::Bot player(d, *bot::FindPolicy("work"));
  while (player.Step() && player.result().weekChecks.size() < kWeeksPlayed) {
  }
  d.session().Quit();
}

struct Took {
  double wallMs;
  double cpuMs;
};

// In process, to the first frame drawn.
Took StartToTitle(const fs::path& folder) {
  DriverOptions options;
  options.dataFolder = folder;
  const WallClock::time_point start = WallClock::now();
  const double cpuStart = bench_stats::ProcessCpuSeconds();
  GameDriver d(options);
  auto renderer = Renderer::CreateOffscreen(d.platform().resources, d.platform().text);
  d.RunFrames(1);
  if (renderer) RenderScene(d.scene(), **renderer);
  return {MillisecondsSince(start), (bench_stats::ProcessCpuSeconds() - cpuStart) * 1000};
}

void BM_StartUpInProcess(benchmark::State& state) {
  TempFolder firstStart, inProgress;
  MakeFirstStart(firstStart.path());
  MakeRunInProgress(inProgress.path());
  std::vector<double> baseline, first, later, firstCpu, laterCpu, firstRatio, laterRatio;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const WallClock::time_point start = WallClock::now();
      benchmark::DoNotOptimize(parse_only::ParseAll(TextFolder(), firstStart.path()));
      baseline.push_back(MillisecondsSince(start));
      TempFolder empty;
      const Took firstTook = StartToTitle(empty.path());
      TempFolder copy;
      fs::copy(inProgress.path(), copy.path(), fs::copy_options::recursive);
      const Took laterTook = StartToTitle(copy.path());
      first.push_back(firstTook.wallMs);
      later.push_back(laterTook.wallMs);
      firstCpu.push_back(firstTook.cpuMs);
      laterCpu.push_back(laterTook.cpuMs);
      firstRatio.push_back(first.back() / baseline.back());
      laterRatio.push_back(later.back() / baseline.back());
    }
  }
  state.counters["baseline_ms"] = bench_stats::Median(baseline);
  state.counters["first_start_ms"] = bench_stats::Median(first);
  state.counters["later_start_ms"] = bench_stats::Median(later);
  state.counters["first_start_cpu_ms"] = bench_stats::Median(firstCpu);
  state.counters["later_start_cpu_ms"] = bench_stats::Median(laterCpu);
  state.counters["first_vs_baseline"] = bench_stats::Median(firstRatio);
  state.counters["later_vs_baseline"] = bench_stats::Median(laterRatio);
  state.counters["first_vs_budget"] = bench_stats::Median(firstRatio) / kBudgetRatio;
  state.counters["later_vs_budget"] = bench_stats::Median(laterRatio) / kBudgetRatio;
}
BENCHMARK(BM_StartUpInProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartUpWholeProcess(benchmark::State& state) {
  TempFolder firstStart;
  MakeFirstStart(firstStart.path());
  std::vector<double> baseline, game, libraries, gameRatio, librariesRatio;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      baseline.push_back(bench_process::Run({bench_process::InBuild("bench/bench_parse_only"),
                                             TextFolder().string(), firstStart.path().string()}));
      TempFolder empty;
      game.push_back(bench_process::Run({bench_process::InBuild("petaldays"), "--headless",
                                         "--frames", "1", "--data-dir", empty.path().string()}));
      libraries.push_back(bench_process::Run({bench_process::InBuild("petaldays"), "--help"}));
      if (baseline.back() <= 0 || game.back() <= 0 || libraries.back() <= 0) {
        state.SkipWithError("a process failed");
        return;
      }
      gameRatio.push_back(game.back() / baseline.back());
      librariesRatio.push_back(libraries.back() / baseline.back());
    }
  }
  state.counters["baseline_ms"] = bench_stats::Median(baseline);
  state.counters["game_ms"] = bench_stats::Median(game);
  state.counters["libraries_ms"] = bench_stats::Median(libraries);
  state.counters["game_vs_baseline"] = bench_stats::Median(gameRatio);
  state.counters["libraries_vs_baseline"] = bench_stats::Median(librariesRatio);
}
BENCHMARK(BM_StartUpWholeProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
