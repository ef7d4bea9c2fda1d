// A whole 64-week run played by the bot on virtual time: New game, the opening and the name,
// every week planned and played, the ending and back to the title.
#include <benchmark/benchmark.h>

#include "platform/scene.h"
#include "tests/support/bot.h"
#include "tests/support/game_driver.h"

namespace {

void BM_BotRun(benchmark::State& state) {
  const bot::Policy& policy = *bot::FindPolicy("work");
  uint64_t seed = 1;
  int weeks = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DriverOptions options;
    options.seed = seed++;
    auto driver = std::make_unique<GameDriver>(options);
    state.ResumeTiming();
    bot::Bot player(*driver, policy);
    weeks = player.Play().weeks;
    state.PauseTiming();
    frames = driver->scene().frameCount();
    driver.reset();
    state.ResumeTiming();
  }
  state.counters["weeks"] = weeks;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BotRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
