// Writing the live record of a run in progress (every section the real scene registers):
// ciphered in memory, one atomic write with fsync.
#include <benchmark/benchmark.h>

#include "state/player_live_data.h"
#include "tests/support/game_driver.h"

namespace {

void BM_WriteLiveRecord(benchmark::State& state) {
  GameDriver d;
  d.RunFrames(2);
  auto* live = d.Get<PlayerLiveData>();
  if (live == nullptr) {
    state.SkipWithError("no live record in the scene");
    return;
  }
  live->BeginRun();
  for (auto _ : state) {
    auto written = live->Commit();
    if (!written) state.SkipWithError(written.error().message.c_str());
  }
}
BENCHMARK(BM_WriteLiveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
