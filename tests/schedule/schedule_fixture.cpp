// Helpers for schedule tests in the real scene.
#include "tests/schedule/schedule_fixture.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "schedule/activity_codes.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/run_set_up.h"
#include "state/data_controller.h"
#include "tests/support/event_steps.h"

namespace schedule_test {

// Drives a schedule week through the scene's own windows, so tests exercise the same buttons a
// player would. Pick fills the planner, Start confirms it, and PlayToEnd taps the play-out until
// its window closes; PlayWeek chains the three twice. No state is kept here: everything lives in
// the objects the driver hands out. A failed ASSERT leaves only the helper it stands in, and the
// caller carries on.
DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }
ScheduleDataController& Store(GameDriver& d) { return *d.Get<ScheduleDataController>(); }
ScheduleManager& Planner(GameDriver& d) { return *d.Get<ScheduleManager>(); }
ScheduleDoingManager& PlayOut(GameDriver& d) { return *d.Get<ScheduleDoingManager>(); }

void NewRun(GameDriver& d) {
  d.Get<RunSetUp>()->NewGame();
  Data(d).SetPlayerName("하늘");
  d.RunFrames(1);
}

void ContinueRun(GameDriver& d) {
  d.Get<RunSetUp>()->ContinueGame();
  d.RunFrames(1);
}

namespace {

// The tab and button of a menu code.
std::pair<int, int> MenuButtonOf(const std::string& code) {
  const std::string_view family = schedule::Family(code);
  // Families other than edu and ptj fall to tab 2. Buttons count from 0 and the code's digit from
  // 1, so "fre4_hea" gives {2, 3}.
  const int tab = family == "edu" ? 0 : family == "ptj" ? 1 : 2;
  return {tab, schedule::NumberDigit(code) - '1'};
}

}  // namespace

void CloseSettlement(GameDriver& d) {
  if (d.IsActive(kSettlement)) {
    ASSERT_TRUE(d.Tap(std::string(kSettlement) + "/Panel/CloseButton"));
  }
  ASSERT_FALSE(d.IsActive(kSettlement));
}

void Pick(GameDriver& d, const std::vector<std::string>& codes) {
  CloseSettlement(d);
  // An open planner is left as it is, so a second Pick adds to the slots the first one filled.
  if (!d.IsActive(kPlanner)) Planner(d).OpenScheduleInputWindow();
  d.RunFrames(1);
  for (const std::string& code : codes) {
    auto [tab, button] = MenuButtonOf(code);
    ASSERT_TRUE(d.Tap(fmt::format("{}/MenuTypeButton{}", kPlanner, tab)));
    ASSERT_TRUE(d.Tap(fmt::format("{}/SelectMenu/SelectButton{}", kPlanner, button))) << code;
  }
}

void HireShop(GameDriver& d, int shop) {
  Data(d).SetStoreData(shop, 1);
  Planner(d).SetStoreSchedule(shop);
}

void PickHomeRestForTheRest(GameDriver& d) {
  int empty = 0;
  for (int i = Planner(d).PartBegin(); i < Planner(d).PartEnd(); ++i) {
    // Each empty label adds 1. The count is taken before any pick, so slots filled earlier, by a
    // shop's shifts for instance, must already be in place.
    empty += Planner(d).slots[static_cast<size_t>(i)].label.empty();
  }
  Pick(d, std::vector<std::string>(static_cast<size_t>(empty), "fre1_hom"));
}

void Start(GameDriver& d) {
  ASSERT_TRUE(d.Tap(fmt::format("{}/StartButton", kPlanner)));
  ASSERT_TRUE(d.Tap(fmt::format("{}/StartNoticePopup/Panel/YesButton", kPlanner)));
  if (d.IsActive(fmt::format("{}/OverCostPopup", kPlanner))) {
    ASSERT_TRUE(d.Tap(fmt::format("{}/OverCostPopup/Panel/NoButton", kPlanner)));
  }
  d.RunSeconds(2.2);
}

void Next(GameDriver& d) {
  WaitForTheBars(d);
  ASSERT_TRUE(d.Tap(kNext));
}

void WaitForTheBars(GameDriver& d) {
  // After 600 frames the wait ends without a failure.
  for (int frame = 0; d.IsActive(kTouchPanel) && frame < 600; ++frame) d.RunFrames(1);
}

int PlayToEnd(GameDriver& d) {
  int taps = 0;
  // The cap counts next-line taps only; events and busy frames add nothing to it.
  while (d.IsActive(kPlayOut) && taps < 200) {
    if (d.IsActive(event_steps::kEventWindow)) {
      event_steps::PlayEvent(d);
    } else if (!PlayOut(d).busy()) {
      Next(d);
      ++taps;
    }
    d.RunFrames(1);
  }
  d.RunSeconds(2.2);
  return taps;
}

uint64_t SeedFor(const std::function<bool(Random&)>& wanted) {
  constexpr uint64_t kTries = 1000000;
  for (uint64_t seed = 1; seed < kTries; ++seed) {
    // A fresh source per seed makes `wanted` judge that seed's very first draws.
    Random source(seed);
    if (wanted(source)) return seed;
  }
  // ASSERT macros need a void function, so the failure is recorded here and 0 returned.
  ADD_FAILURE() << "no seed gives the draws asked for";
  return 0;
}

void SeedDraws(GameDriver& d, const std::function<bool(Random&)>& wanted) {
  // Seed right before the draws in question: any draw made in between shifts the sequence.
  d.platform().random.Seed(SeedFor(wanted));
}

void NextDrawIs(GameDriver& d, int lo, int hi, int value) {
  // With 0, 100, 0 this finds the first seed whose opening Range(0, 100) is 0. A value outside the
  // range fails after trying every seed.
  SeedDraws(d, [=](Random& r) { return r.Range(lo, hi) == value; });
}

std::filesystem::path Shot(const std::string& name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "petaldays-schedule";
  std::filesystem::create_directories(folder);
  return folder / (name + ".png");
}

void PlayWeek(GameDriver& d, const std::vector<std::string>& weekday,
              const std::vector<std::string>& weekend) {
  Pick(d, weekday);
  Start(d);
  PlayToEnd(d);
  Pick(d, weekend);
  Start(d);
  // A settlement opened by the week's end stays open for the caller to check; the next Pick closes
  // it.
  PlayToEnd(d);
}

}  // namespace schedule_test
