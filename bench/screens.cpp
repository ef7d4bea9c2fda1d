// One frame of each screen a player sees, in the real game through the driver: the title, the
// main screen, the planner and the play-out, each reached the way the bot plays, then held for
// some seconds of play with a player's tap now and then. A frame is its update (the scene's
// frame, with the tap when there is one) and its off-screen render at 720x1280. Reported: mean,
// p99 and max of whole frames, the update's mean and max (a sync on the main thread shows
// there), the render's mean and the ratios to the budgets (2 ms mean, 4 ms p99); then what a
// frame of each screen costs when it is left alone, as the window runs it.
//
// `bench_screens --shots DIR` writes instead PNGs of what a player sees, for comparing the
// pictures of two builds: each screen and a popup over it (title, title-popup, main, main-popup,
// ...), the album, the opening and the name input, the windows the main screen opens, and the
// play-out line by line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/stats.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui_pass.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/fade_manager.h"
#include "tests/support/bot.h"
#include "tests/support/game_driver.h"

namespace {

constexpr double kBudgetMeanMs = 2;
constexpr double kBudgetP99Ms = 4;
// Thirty seconds of play at 60 frames a second, a tap every half second.
constexpr int kFrames = 1800;
constexpr int kTapEvery = 30;
// Bot steps allowed to reach a screen before the bench gives up.
constexpr int kMaxSteps = 20000;

// A screen: the window that shows it, the popup it shows on request (its opening tap), the taps a
// player makes while it shows (taken in turn; none: she only watches) and what hides it again.
struct Screen {
  const char* name;
  const char* window;
  const char* popupButton;
  const char* taps[3];
};

constexpr const char* kPlayOutNext = "Canvas/ScheduleDoingWindow/NextDialougeButton";

constexpr Screen kScreens[] = {
    {"title", "Canvas/TitleWindow", "Canvas/TitleWindow/StartButton", {}},
    {"main", "Canvas/MainWindow", "Canvas/MainWindow/OptionButton", {}},
    {"planner",
     "Canvas/ScheduleInputWindow",
     "Canvas/ScheduleInputWindow/HelpButton",
     {"Canvas/ScheduleInputWindow/MenuTypeButton1", "Canvas/ScheduleInputWindow/MenuTypeButton2",
      "Canvas/ScheduleInputWindow/MenuTypeButton0"}},
    {"playout",
     "Canvas/ScheduleDoingWindow",
     "Canvas/ScheduleDoingWindow/LogButton",
     {kPlayOutNext}},
};

// The windows in drawing order; the screen shown is the last one active.
constexpr const char* kWindows[] = {"Canvas/TitleWindow", "Canvas/MainWindow",
                                    "Canvas/ScheduleInputWindow", "Canvas/ScheduleDoingWindow",
                                    "Canvas/EndingWindow"};
// Cover-ups that a screen may show on arrival and the bot taps away.
constexpr const char* kArrivalCovers[] = {
    "Canvas/TitleWindow/TitleLogo", "Canvas/TitleWindow/UpdatePopup",
    "Canvas/MainWindow/MainTutorial", "Canvas/ScheduleInputWindow/ScheduleTutorial",
    "Canvas/TitleWindow/StartPopup"};

bool Shows(GameDriver& d, const Screen& screen) {
  const char* top = nullptr;
  for (const char* window : kWindows)
    if (d.IsActive(window)) top = window;
  if (top == nullptr || std::strcmp(top, screen.window) != 0) return false;
  if (d.Get<FadeManager>()->IsShowing()) return false;
  return std::none_of(std::begin(kArrivalCovers), std::end(kArrivalCovers),
                      [&](const char* cover) { return d.IsActive(cover); });
}

// Plays with the bot until the screen shows, with its arrival covers tapped away.
bool Reach(GameDriver& d, bot::Bot& player, const Screen& screen) {
  if (d.scene().frameCount() == 0) d.RunFrames(1);  // the windows' first frame sets them up
  for (int step = 0; step < kMaxSteps; ++step) {
    if (Shows(d, screen)) return true;
    if (std::strcmp(screen.name, "title") != 0) {
      if (!player.Step()) return false;
    } else if (d.IsActive("Canvas/TitleWindow/TitleLogo")) {
      d.RunFrames(1);
    } else {
      d.session().Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
    }
  }
  return false;
}

// The player's tap due in this frame, or null.
const char* TapAt(GameDriver& d, const Screen& screen, int frame) {
  if (frame % kTapEvery != kTapEvery - 1 || screen.taps[0] == nullptr) return nullptr;
  const char* tap = screen.taps[(frame / kTapEvery) % 3];
  if (tap == nullptr) tap = screen.taps[0];
  if (tap == kPlayOutNext && d.Get<ScheduleDoingManager>()->busy()) return nullptr;
  return tap;
}

using Clock = std::chrono::steady_clock;
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Plays until the screen shows and draws its first frame off-screen (which loads its
// pictures); null, with the bench skipped, when either fails.
std::unique_ptr<Renderer> ReachAndDraw(benchmark::State& state, GameDriver& d, bot::Bot& player,
                                       const Screen& screen) {
  if (!Reach(d, player, screen)) {
    state.SkipWithError("the screen was not reached");
    return nullptr;
  }
  auto renderer = Renderer::CreateOffscreen(d.platform().resources, d.platform().text);
  if (!renderer) {
    state.SkipWithError(renderer.error().message.c_str());
    return nullptr;
  }
  RenderScene(d.scene(), **renderer);
  return std::move(*renderer);
}

void BM_ScreenFrame(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  state.SetLabel(screen.name);
  std::vector<double> frames, updates, renders;
  for (auto _ : state) {
    GameDriver d;
    bot::Bot player(d, *bot::FindPolicy("work"));
    auto renderer = ReachAndDraw(state, d, player, screen);
    if (!renderer) return;
    double measured = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // The play-out hands back to the main screen at the end of a part: the next part is
      // planned and started unmeasured.
      if (!Shows(d, screen) && !Reach(d, player, screen)) {
        state.SkipWithError("the screen was left for good");
        return;
      }
      const char* tap = TapAt(d, screen, frame);
      const Clock::time_point start = Clock::now();
      if (tap != nullptr)
        d.session().Tap(tap);
      else
        d.RunFrames(1);
      const double update = MillisecondsSince(start);
      RenderScene(d.scene(), *renderer);
      const double whole = MillisecondsSince(start);
      updates.push_back(update);
      renders.push_back(whole - update);
      frames.push_back(whole);
      measured += whole;
    }
    state.SetIterationTime(measured / 1000 / kFrames);
  }
  const double mean = bench_stats::Mean(frames), p99 = bench_stats::Percentile(frames, 0.99);
  state.counters["mean_ms"] = mean;
  state.counters["p99_ms"] = p99;
  state.counters["max_ms"] = bench_stats::Max(frames);
  state.counters["update_mean_us"] = bench_stats::Mean(updates) * 1000;
  state.counters["update_max_ms"] = bench_stats::Max(updates);
  state.counters["render_mean_ms"] = bench_stats::Mean(renders);
  state.counters["mean_vs_budget"] = mean / kBudgetMeanMs;
  state.counters["p99_vs_budget"] = p99 / kBudgetP99Ms;
}
BENCHMARK(BM_ScreenFrame)
    ->DenseRange(0, static_cast<int>(std::size(kScreens)) - 1)
    ->ArgName("screen")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A screen left alone, as the window runs it: each frame updated, and painted only when it
// would differ from the one shown (RenderSceneIfChanged). Reported: the mean and max of whole
// frames and the share of frames painted.
void BM_IdleFrame(benchmark::State& state) {
  const Screen& screen = kScreens[state.range(0)];
  state.SetLabel(screen.name);
  std::vector<double> frames;
  int painted = 0;
  for (auto _ : state) {
    GameDriver d;
    bot::Bot player(d, *bot::FindPolicy("work"));
    auto renderer = ReachAndDraw(state, d, player, screen);
    if (!renderer) return;
    double measured = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const Clock::time_point start = Clock::now();
      d.RunFrames(1);
      painted += RenderSceneIfChanged(d.scene(), *renderer);
      frames.push_back(MillisecondsSince(start));
      measured += frames.back();
    }
    state.SetIterationTime(measured / 1000 / kFrames);
  }
  state.counters["mean_ms"] = bench_stats::Mean(frames);
  state.counters["max_ms"] = bench_stats::Max(frames);
  state.counters["painted_share"] =
      static_cast<double>(painted) / static_cast<double>(frames.size());
}
BENCHMARK(BM_IdleFrame)
    ->DenseRange(0, static_cast<int>(std::size(kScreens)) - 1)
    ->ArgName("screen")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The windows the main screen opens, each shot and closed with the back key.
struct MainScreenWindow {
  const char* name;
  const char* button;
};
constexpr MainScreenWindow kMainScreenWindows[] = {
    {"shop", "Canvas/MainWindow/ShopButton"},
    {"inventory", "Canvas/MainWindow/InvenButton"},
    {"phone", "Canvas/MainWindow/PhoneButton"},
    {"status", "Canvas/MainWindow/StatusButton"},
};
// Lines of the play-out shot one after the other.
constexpr int kPlayOutShots = 8;

int Shoot(GameDriver& d, const std::filesystem::path& folder, const std::string& name) {
  d.RunFrames(30);
  const bool saved = d.session().Screenshot(folder / (name + ".png")).has_value();
  std::printf("%s\n", (folder / name).c_str());
  return saved ? 0 : 1;
}

// The album and a profile in it, then the opening's first line and the name input of a new run.
int ShootOpening(const std::filesystem::path& folder) {
  GameDriver d;
  int failures = 0;
  d.RunSeconds(3);
  if (d.IsActive("Canvas/TitleWindow/UpdatePopup"))
    failures += !d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
  failures += !d.Tap("Canvas/TitleWindow/AlbumButton");
  failures += Shoot(d, folder, "album");
  failures += !d.Tap("Canvas/TitleWindow/AlbumWindow/Character0");
  failures += Shoot(d, folder, "album-profile");
  for (int back = 0; back < 3 && d.IsActive("Canvas/TitleWindow/AlbumWindow"); ++back) {
    d.Back();
    d.RunFrames(30);
  }
  failures += !d.Tap("Canvas/TitleWindow/StartButton");
  failures += !d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton");
  d.RunSeconds(2.2);
  failures += Shoot(d, folder, "opening");
  while (d.IsActive("Canvas/OpeningWindow") && d.Tap("Canvas/OpeningWindow")) {
  }
  return failures + Shoot(d, folder, "name-input");
}

int ShootMainScreenWindows(GameDriver& d, const std::filesystem::path& folder) {
  int failures = 0;
  for (const MainScreenWindow& window : kMainScreenWindows) {
    failures += !d.Tap(window.button);
    failures += Shoot(d, folder, window.name);
    d.Back();
    d.RunFrames(30);
  }
  return failures;
}

int ShootPlayOut(GameDriver& d, const std::filesystem::path& folder) {
  int failures = 0;
  for (int line = 0; line < kPlayOutShots && d.IsActive("Canvas/ScheduleDoingWindow"); ++line) {
    failures += Shoot(d, folder, "playout-" + std::to_string(line));
    d.session().Tap(kPlayOutNext);
  }
  return failures;
}

int WriteShots(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int failures = ShootOpening(folder);
  for (const Screen& screen : kScreens) {
    GameDriver d;
    bot::Bot player(d, *bot::FindPolicy("work"));
    if (!Reach(d, player, screen)) {
      std::fprintf(stderr, "%s: not reached\n", screen.name);
      ++failures;
      continue;
    }
    const std::string name = screen.name;
    failures += Shoot(d, folder, name);
    failures += !d.session().Tap(screen.popupButton).ok();
    failures += Shoot(d, folder, name + "-popup");
    d.Back();
    d.RunFrames(30);
    if (name == "main") failures += ShootMainScreenWindows(d, folder);
    if (name == "playout") failures += ShootPlayOut(d, folder);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--shots") == 0) return WriteShots(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
