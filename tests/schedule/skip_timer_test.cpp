// The skip timer and quick mode through the play-out: the purchase and its refusals, the
// countdown on the timer button, the timer's end stored and read back, and quick mode playing a
// part exactly as taps would, one loop at a time, stopping at an event, a date and the part's end.
#include <gtest/gtest.h>

#include <chrono>

#include "online/back_end_game_info_test.h"
#include "platform/formats.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "schedule/log_test.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/event_steps.h"

namespace {

using namespace schedule_test;
using namespace std::chrono;

constexpr const char* kOffer = "Canvas/ScheduleDoingWindow/SkipOfferButton";
constexpr const char* kTimer = "Canvas/ScheduleDoingWindow/SkipTimerButton";
constexpr const char* kBuy = "Canvas/ScheduleDoingWindow/BuySkipPopup/Panel/BuyCashButton";
constexpr const char* kWatch = "Canvas/ScheduleDoingWindow/BuySkipPopup/Panel/WatchAdButton";
constexpr const char* kNotice = "Canvas/ScheduleDoingWindow/BuySkipNoticePopup";
constexpr const char* kStatPopup = "Canvas/ScheduleDoingWindow/StatusDisplay";
constexpr const char* kDateWindow = "Canvas/DateWindow";

// A run whose cloud row has loaded, holding `cash` premium currency, in its weekday part.
void RunWithCash(GameDriver& d, int cash) {
  d.RunSeconds(2);
  ASSERT_TRUE(d.Get<BackEndGameInfoTest>()->IsRowLoaded());
  NewRun(d);
  ASSERT_TRUE(Data(d).SetCash(cash));
}

UtcTime Now(GameDriver& d) { return d.platform().clock.NowUtc(); }

void Buy(GameDriver& d) {
  ASSERT_TRUE(d.Tap(kOffer));
  ASSERT_TRUE(d.Tap(kBuy));
}

std::string Notice(GameDriver& d) { return d.Text(std::string(kNotice) + "/Panel/Text"); }

void CloseNotice(GameDriver& d) { ASSERT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton")); }

void StartTenHomeRests(GameDriver& d) {
  PickHomeRestForTheRest(d);
  Start(d);
}

TEST(SkipTimer, APurchaseTakes300AndRunsTwentyMinutesFromNowAndIsRefusedWithNothingChanged) {
  const struct {
    const char* why;
    int cash;
    std::optional<minutes> left;  // of an earlier timer
    const char* notice;
    int cashAfter;
    std::optional<minutes> end;  // from now
  } kCases[] = {
      {"exactly the price", 300, std::nullopt, "구매 완료", 0, minutes(20)},
      {"twelve minutes left: twenty from now, not 32", 600, minutes(12), "구매 완료", 0,
       minutes(20)},
      {"one short", 299, std::nullopt, "플로르가 부족합니다.", 299, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    RunWithCash(d, c.cash);
    StartTenHomeRests(d);
    if (c.left) {
      Buy(d);
      CloseNotice(d);
      d.platform().clock.Advance(minutes(20) - *c.left);
    }
    const UtcTime before = PlayOut(d).skipTimerGoalTime;
    Buy(d);
    EXPECT_EQ(Notice(d), c.notice);
    EXPECT_EQ(Data(d).GetCash(), c.cashAfter);
    EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), c.cashAfter);
    if (c.end) {
      EXPECT_EQ(PlayOut(d).skipTimerGoalTime, Now(d) + *c.end);
      EXPECT_EQ(d.platform().settings.GetString(ScheduleDoingManager::kSkipTimerKey, ""),
                FormatUtcTimestamp(Now(d) + *c.end));
      EXPECT_TRUE(d.IsActive(kTimer));
      EXPECT_EQ(d.Text(std::string(kTimer) + "/Time"), "20:00");
    } else {
      EXPECT_EQ(PlayOut(d).skipTimerGoalTime, before);
      EXPECT_FALSE(d.IsActive(kTimer));
    }
  }
}

TEST(SkipTimer, APurchaseBeforeTheCloudRowHasLoadedIsRefused) {
  DriverOptions noSignIn;
  noSignIn.files.emplace_back("games_stand_in.json", R"({"signInFails": true})");
  GameDriver d(noSignIn);
  d.RunSeconds(2);
  NewRun(d);
  ASSERT_FALSE(Data(d).PaidValuesReady());
  StartTenHomeRests(d);
  Buy(d);
  EXPECT_EQ(Notice(d), DataController::kPaidValuesNotReadyNotice);
  EXPECT_FALSE(PlayOut(d).SkipTimerRunning());
}

// The offer's video: watched to its end it runs the skip timer for five minutes; skipped or failed
// it gives nothing; with no video to show the offer says so.
TEST(SkipTimer, TheVideoOfferGivesFiveMinutesForAVideoWatchedToItsEnd) {
  for (const VideoOutcome& c : kVideoOutcomes) {
    SCOPED_TRACE(c.ads);
    GameDriver d({.files = {{"ads_stand_in.json", c.ads}}});
    RunWithCash(d, 300);
    StartTenHomeRests(d);
    ASSERT_TRUE(d.Tap(kOffer));
    ASSERT_TRUE(d.Tap(kWatch));
    d.RunFrames(4);
    EXPECT_EQ(PlayOut(d).SkipTimerRunning(), c.watched);
    if (c.watched) {
      EXPECT_EQ(PlayOut(d).skipTimerGoalTime, Now(d) + minutes(5));
    }
    EXPECT_EQ(d.IsActive(kNotice), c.notice != nullptr);
    if (c.notice != nullptr) {
      EXPECT_EQ(Notice(d), c.notice);
    }
  }
}

// The grant a video makes never moves the end earlier.
TEST(SkipTimer, AVideosGrantNeverShortensTheTimer) {
  GameDriver d;
  RunWithCash(d, 300);
  StartTenHomeRests(d);
  ASSERT_TRUE(d.Tap(kOffer));
  EXPECT_TRUE(d.Screenshot(Shot("skip-offer")));
  ASSERT_TRUE(d.Tap("Canvas/ScheduleDoingWindow/BuySkipPopup/Panel/CloseButton"));

  PlayOut(d).SetSkipTimerGoalTime(5);
  PlayOut(d).OnClickBuyAdsSkipButton();
  EXPECT_EQ(PlayOut(d).skipTimerGoalTime, Now(d) + minutes(5));
  EXPECT_TRUE(d.IsActive(kTimer));
  Buy(d);
  CloseNotice(d);
  d.platform().clock.Advance(minutes(1));
  PlayOut(d).SetSkipTimerGoalTime(5);  // 19 minutes left: a video leaves them
  EXPECT_EQ(PlayOut(d).skipTimerGoalTime, Now(d) + minutes(19));
}

TEST(SkipTimer, TheButtonCountsDownAndTheEndStopsQuickModeAndHidesTheButton) {
  GameDriver d;
  RunWithCash(d, 300);
  StartTenHomeRests(d);
  Buy(d);
  CloseNotice(d);
  d.platform().clock.Advance(seconds(55));
  d.RunSeconds(1.05);
  EXPECT_EQ(d.Text(std::string(kTimer) + "/Time"), "19:05");
  ASSERT_TRUE(d.Tap(kTimer));
  ASSERT_TRUE(PlayOut(d).skipMode);
  EXPECT_TRUE(d.Screenshot(Shot("play-out-quick-mode")));
  d.platform().clock.Advance(minutes(19) + seconds(5));
  d.RunSeconds(1.05);
  EXPECT_FALSE(PlayOut(d).skipMode);
  EXPECT_FALSE(d.IsActive(kTimer));
  const int slot = PlayOut(d).currentSche;
  const int step = PlayOut(d).cnt_dia;
  d.RunSeconds(1);
  EXPECT_EQ(std::pair(PlayOut(d).currentSche, PlayOut(d).cnt_dia), std::pair(slot, step));
}

// The end is kept with the run and in the settings: a start finds it again; a text that cannot
// be read, or one further ahead than any timer runs, is taken as now (and logged).
TEST(SkipTimer, AStoredEndComesBackAtStartAndAnUnreadableOrFarOneIsNow) {
  const struct {
    const char* why;
    std::function<std::string(UtcTime)> stored;
    bool running;
    const char* logged;
  } kCases[] = {
      {"ten minutes ahead", [](UtcTime now) { return FormatUtcTimestamp(now + minutes(10)); }, true,
       nullptr},
      {"not a time", [](UtcTime) { return std::string("2026-03-02 09:10"); }, false,
       "읽을 수 없어"},
      {"a day ahead", [](UtcTime now) { return FormatUtcTimestamp(now + hours(24)); }, false,
       "너무 멀어"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    d.platform().settings.SetString(ScheduleDoingManager::kSkipTimerKey, c.stored(Now(d)));
    d.RunFrames(1);
    Log::ClearRecent();
    d.Restart();
    d.RunFrames(1);
    EXPECT_EQ(PlayOut(d).SkipTimerRunning(), c.running);
    if (c.running) {
      EXPECT_EQ(PlayOut(d).skipTimerGoalTime, Now(d) + minutes(10));
      EXPECT_EQ(d.Text(std::string(kTimer) + "/Time"), "10:00");
    }
    if (c.logged != nullptr) {
      bool found = false;
      for (const std::string& line : Log::Recent())
        found = found || line.find(c.logged) != std::string::npos;
      EXPECT_TRUE(found) << c.logged;
    }
  }
}

// The premium currency is gone from the cloud row the moment the timer is bought, so the timer
// outlasts a kill in the middle of the slot (whose own changes are not committed before its end).
TEST(SkipTimer, APurchaseOutlastsAKillInTheMiddleOfASlot) {
  GameDriver d;
  RunWithCash(d, 300);
  StartTenHomeRests(d);
  Buy(d);
  const UtcTime end = PlayOut(d).skipTimerGoalTime;
  d.Kill();
  d.RunFrames(1);
  EXPECT_EQ(PlayOut(d).skipTimerGoalTime, end);
  ContinueRun(d);
  d.RunSeconds(2);
  EXPECT_EQ(Data(d).GetCash(), 0);
  EXPECT_EQ(PlayOut(d).skipTimerGoalTime, end);
  EXPECT_TRUE(PlayOut(d).SkipTimerRunning());
}

// What a part left behind: every slot's code with its digit, the numbers, the log board's lines.
struct PartPlayed {
  std::array<std::string, schedule::kSlotCount> plan;
  PlayerStatuseData numbers;
  size_t lines = 0;
  int dayOrEnd = 0;
  size_t snapshots = 0;
  bool operator==(const PartPlayed&) const = default;
};

PartPlayed Played(GameDriver& d) {
  return {Store(d).inputData.weekData, Data(d).BuildSnapshot(), d.Get<LogTest>()->logLines.size(),
          Data(d).GetDayOrEnd(), Data(d).playerStatusList->size()};
}

// A week at the first shop: its Monday afternoon shift arms her first event (an afternoon one),
// which plays in the event window; her first date, queued, stands on Sunday afternoon.
void PlanWeekday(GameDriver& d) {
  HireShop(d, 0);
  PickHomeRestForTheRest(d);
}

constexpr int kFirstDateOfJaehyun = 12;  // list 12 of her script: the date after event 2

void PlanWeekend(GameDriver& d) {
  d.Get<EventManager>()->eventDateData = {{0, kFirstDateOfJaehyun}};
  Planner(d).SetDateSchedule();
  PickHomeRestForTheRest(d);
}

// The date window's only way on: Start, which the back key presses.
bool StartTheDate(GameDriver& d) {
  if (!d.IsActive(kDateWindow) || d.IsActive(event_steps::kEventWindow) ||
      d.Get<FadeManager>()->IsShowing()) {
    return false;
  }
  d.Back();
  return true;
}

// Quick mode switched on again each time it stops, until the part is over; where it stopped (the
// slot), and the slots whose event took the screen, played as a tap-by-tap player plays them.
struct Stops {
  std::vector<int> quickMode;
  std::vector<int> events;
};

Stops PlayByQuickMode(GameDriver& d) {
  constexpr int kMostFrames = 20000;
  Stops stops;
  for (int frame = 0; d.IsActive(kPlayOut) && frame < kMostFrames; ++frame) {
    if (d.IsActive(event_steps::kEventWindow)) {
      EXPECT_FALSE(PlayOut(d).skipMode) << "an event ends quick mode";
      stops.events.push_back(PlayOut(d).currentSche);
      event_steps::PlayEvent(d);
      continue;
    }
    if (StartTheDate(d)) {
      EXPECT_FALSE(PlayOut(d).skipMode) << "the date ends quick mode";
    } else if (!PlayOut(d).skipMode && d.IsActive(kTimer) && PlayOut(d).AcceptsAdvance()) {
      EXPECT_TRUE(d.Tap(kTimer));
    }
    d.RunFrames(1);
    EXPECT_FALSE(d.IsActive(kStatPopup)) << "quick mode never shows the stat popup";
    if (!PlayOut(d).skipMode && d.IsActive(kPlayOut) &&
        (stops.quickMode.empty() || stops.quickMode.back() != PlayOut(d).currentSche)) {
      stops.quickMode.push_back(PlayOut(d).currentSche);
    }
  }
  d.RunSeconds(2.2);
  return stops;
}

// The slots whose event took the screen in a part played tap by tap.
std::vector<int> PlayToEndWatchingEvents(GameDriver& d) {
  std::vector<int> events;
  while (d.IsActive(kPlayOut)) {
    if (d.IsActive(event_steps::kEventWindow)) {
      events.push_back(PlayOut(d).currentSche);
      event_steps::PlayEvent(d);
    } else if (!StartTheDate(d) && !PlayOut(d).busy()) {
      Next(d);
    }
    d.RunFrames(1);
  }
  d.RunSeconds(2.2);
  return events;
}

TEST(QuickMode, PlaysTheWeekAsTapsWouldAndStopsAtTheEventsAndTheDate) {
  GameDriver tapped;
  RunWithCash(tapped, 300);
  PlanWeekday(tapped);
  Start(tapped);
  const std::vector<int> weekdayEvents = PlayToEndWatchingEvents(tapped);
  const PartPlayed weekdayTapped = Played(tapped);
  PlanWeekend(tapped);
  Start(tapped);
  const std::vector<int> weekendEvents = PlayToEndWatchingEvents(tapped);
  const PartPlayed weekTapped = Played(tapped);
  ASSERT_EQ(weekdayEvents, std::vector<int>{1}) << "Monday afternoon's event";
  ASSERT_EQ(weekendEvents, std::vector<int>{schedule::kDateSlot}) << "the date's event";

  GameDriver quick;
  RunWithCash(quick, 300);
  PlanWeekday(quick);
  Start(quick);
  Buy(quick);
  CloseNotice(quick);
  // It stops for Monday afternoon's event, and at the part's end.
  const Stops weekday = PlayByQuickMode(quick);
  EXPECT_EQ(weekday.events, weekdayEvents);
  EXPECT_EQ(weekday.quickMode, (std::vector<int>{1, 10}));
  EXPECT_EQ(Played(quick), weekdayTapped);
  EXPECT_EQ(Data(quick).GetDayOrEnd(), 1) << "the weekday part's end ran once";
  PlanWeekend(quick);
  Start(quick);
  // The date, whose end goes on to the week's end by itself.
  const Stops weekend = PlayByQuickMode(quick);
  EXPECT_EQ(weekend.events, weekendEvents);
  EXPECT_EQ(weekend.quickMode, (std::vector<int>{schedule::kDateSlot}));
  EXPECT_EQ(Played(quick), weekTapped);
  EXPECT_EQ(Data(quick).playerStatusList->size(), 1u) << "the week's end ran once";
}

// Switching quick mode off and on again within 0.1 s leaves one loop: the part goes on exactly
// as fast as after one switch.
TEST(QuickMode, OffAndOnWithinATenthOfASecondLeavesOneLoop) {
  auto progress = [](bool twice) {
    GameDriver d;
    RunWithCash(d, 300);
    StartTenHomeRests(d);
    Buy(d);
    CloseNotice(d);
    EXPECT_TRUE(d.Tap(kTimer));
    if (twice) {
      EXPECT_TRUE(d.Tap(kTimer));  // off
      EXPECT_TRUE(d.Tap(kTimer));  // on again, two frames after the first switch
    } else {
      d.RunFrames(2);
    }
    d.RunSeconds(1);
    return 3 * PlayOut(d).currentSche + PlayOut(d).cnt_dia;
  };
  const int once = progress(false);
  EXPECT_GT(once, 3);
  EXPECT_EQ(progress(true), once);
}

// Once switched off, quick mode advances nothing more, not even the tick already waiting.
TEST(QuickMode, SwitchedOffItAdvancesNothingMore) {
  GameDriver d;
  RunWithCash(d, 300);
  StartTenHomeRests(d);
  Buy(d);
  CloseNotice(d);
  ASSERT_TRUE(d.Tap(kTimer));
  d.RunSeconds(0.35);
  ASSERT_TRUE(d.Tap(kTimer));
  const int slot = PlayOut(d).currentSche;
  const int step = PlayOut(d).cnt_dia;
  d.RunSeconds(1);
  EXPECT_EQ(std::pair(PlayOut(d).currentSche, PlayOut(d).cnt_dia), std::pair(slot, step));
}

// While the offer is read, quick mode waits; it goes on once the popup is closed.
TEST(QuickMode, WaitsWhileItsOfferIsOpen) {
  GameDriver d;
  RunWithCash(d, 300);
  StartTenHomeRests(d);
  Buy(d);
  CloseNotice(d);
  ASSERT_TRUE(d.Tap(kTimer));
  ASSERT_TRUE(d.Tap(kOffer));
  const int slot = PlayOut(d).currentSche;
  const int step = PlayOut(d).cnt_dia;
  d.RunSeconds(1);
  EXPECT_EQ(std::pair(PlayOut(d).currentSche, PlayOut(d).cnt_dia), std::pair(slot, step));
  ASSERT_TRUE(d.Tap("Canvas/ScheduleDoingWindow/BuySkipPopup/Panel/CloseButton"));
  d.RunSeconds(1);
  EXPECT_GT(3 * PlayOut(d).currentSche + PlayOut(d).cnt_dia, 3 * slot + step);
}

}  // namespace
