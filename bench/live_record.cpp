// One commit of the run's record (every section the real scene registers: built, ciphered in
// memory, one atomic write, and the derived stores brought in line), at the first week and at
// the last: its cost must not grow with the run. A finished slot's commit survives a killed
// process (a rename); a part end's also a power cut (synced), which is measured apart.
#include <benchmark/benchmark.h>

#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/support/game_driver.h"

namespace {

constexpr double kBudgetMicroseconds = 200;

// A run set up and `weeks` weeks on: snapshots, week records and weekday-end copies in place.
PlayerLiveData* RunAtWeek(GameDriver& d, int weeks) {
  auto* data = d.Get<DataController>();
  data->ClearDataControllerData();
  data->AddWasPlaying(1);
  for (int week = 0; week < weeks; ++week) {
    data->AddStrength(3);
    data->SavePlayerDataByWeekday();
    data->AddMoney(12345);
    data->SavePlayerDataByWeekend();
    d.RunFrames(1);
  }
  return d.Get<PlayerLiveData>();
}

void BM_Commit(benchmark::State& state) {
  const int weeks = static_cast<int>(state.range(0));
  const auto durability =
      state.range(1) == 0 ? Files::Durability::kKill : Files::Durability::kPowerLoss;
  GameDriver d;
  PlayerLiveData* live = RunAtWeek(d, weeks);
  auto* data = d.Get<DataController>();
  for (auto _ : state) {
    data->AddCharm(1);  // a slot's change, so every commit writes something new
    auto committed = live->Commit(durability);
    if (!committed) state.SkipWithError(committed.error().message.c_str());
  }
  state.counters["record_bytes"] =
      static_cast<double>(std::filesystem::file_size(d.dataFolder() / "PlayerLiveData.xml"));
  state.counters["budget_us"] = kBudgetMicroseconds;
}
BENCHMARK(BM_Commit)
    ->ArgsProduct({{1, 63}, {0, 1}})
    ->ArgNames({"week", "synced"})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
