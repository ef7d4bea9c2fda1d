// Helpers for tests in the real scene that play the schedule: a run set up the way New game does
// it, and the planner and play-out reached through their buttons.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_driver.h"

class DataController;
class Random;
class ScheduleDataController;
class ScheduleDoingManager;
class ScheduleManager;

namespace schedule_test {

inline constexpr const char* kPlanner = "Canvas/ScheduleInputWindow";
inline constexpr const char* kPlayOut = "Canvas/ScheduleDoingWindow";
inline constexpr const char* kNext = "Canvas/ScheduleDoingWindow/NextDialougeButton";
inline constexpr const char* kSettlement = "Canvas/CalculateWindow";
// Over the play-out while the stat popup's bars move: it takes the taps.
inline constexpr const char* kTouchPanel = "Canvas/ScheduleDoingWindow/TouchPanel";

DataController& Data(GameDriver& d);
ScheduleDataController& Store(GameDriver& d);
ScheduleManager& Planner(GameDriver& d);
ScheduleDoingManager& PlayOut(GameDriver& d);

// New game's set-up of the run's managers (the title's, without its fade and opening), a name,
// one frame.
void NewRun(GameDriver& d);
// Continue's set-up of the run's managers (the title's, without its fade), one frame.
void ContinueRun(GameDriver& d);
// The week's settlement stands over every window at a week end: a player reads it and closes it
// with its button. Does nothing when it does not show.
void CloseSettlement(GameDriver& d);
// Closes the week's settlement when it shows, opens the planner and picks each code from its
// tab (the code's family picks the tab).
void Pick(GameDriver& d, const std::vector<std::string>& codes);
// Hires shop k: its shifts take their slots in the planner.
void HireShop(GameDriver& d, int shop);
// Picks home rest for every empty slot of the pending part.
void PickHomeRestForTheRest(GameDriver& d);
// Start, confirm (and take the offer's answer when money is short), wait for the fade.
void Start(GameDriver& d);
// Taps the next-line button once (once the stat popup's bars have stopped) and lets the frame
// run.
void Next(GameDriver& d);
// Runs frames while the stat popup's bars move.
void WaitForTheBars(GameDriver& d);
// Taps until the play-out window closes and the fade is over (an event that takes the screen is
// played with its first choices); returns the number of the play-out's taps.
int PlayToEnd(GameDriver& d);
// Outcome draws pinned: the first seed whose fresh random source passes `wanted` (given the
// source, it makes the draws the next slots will make), and the game's source seeded with it.
uint64_t SeedFor(const std::function<bool(Random&)>& wanted);
void SeedDraws(GameDriver& d, const std::function<bool(Random&)>& wanted);
// The next draw in [lo, hi) the game makes is `value`.
void NextDrawIs(GameDriver& d, int lo, int hi, int value);
// Where a test writes the screenshot `name` for looking at: petaldays-schedule/ in the temp folder.
std::filesystem::path Shot(const std::string& name);
// The ad stand-in's scripts a video offer is tried with, and what the player gets from each: the
// reward (a video watched to its end), nothing, or the offer's notice that no video can be shown.
struct VideoOutcome {
  const char* ads;  // ads_stand_in.json
  bool watched;
  const char* notice;  // nullptr: none
};
inline constexpr VideoOutcome kVideoOutcomes[] = {
    {R"({"outcome": "Finished"})", true, nullptr},
    {R"({"outcome": "Skipped"})", false, nullptr},
    {R"({"outcome": "Failed"})", false, nullptr},
    {R"({"ready": false})", false, "지금은 볼 수 있는 광고가 없어요."},
};

// A whole week of the given weekday and weekend codes, planned and played.
void PlayWeek(GameDriver& d, const std::vector<std::string>& weekday,
              const std::vector<std::string>& weekend);

}  // namespace schedule_test
