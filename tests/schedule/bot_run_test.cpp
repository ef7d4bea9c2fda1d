// Whole runs played by the bot through the real game: two policies reach two endings with the
// week records, snapshots and money agreeing at every week end; and a run killed at random
// moments of a part continues without losing or repeating a finished slot.
#include <gtest/gtest.h>

#include <random>

#include "schedule/activity_codes.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "tests/support/bot.h"
#include "tests/support/game_driver.h"

namespace {

void ExpectConsistentWeeks(const bot::RunResult& run) {
  ASSERT_EQ(static_cast<int>(run.weekChecks.size()), run.weeks) << run.policy;
  for (size_t i = 0; i < run.weekChecks.size(); ++i) {
    const bot::WeekCheck& week = run.weekChecks[i];
    EXPECT_EQ(week.weeks, static_cast<int>(i) + 1) << run.policy << " week " << i;
    EXPECT_EQ(week.snapshots, week.weeks) << run.policy << " week " << i;
    EXPECT_EQ(week.recordedMoney, week.money) << run.policy << " week " << i;
    EXPECT_TRUE(week.digitsOk) << run.policy << " week " << i;
  }
}

TEST(BotRun, TwoPoliciesPlayToTwoDifferentEndingsAndBackToTheTitle) {
  std::vector<bot::RunResult> runs;
  for (const char* policy : {"study", "work"}) {
    GameDriver d;
    bot::Bot player(d, *bot::FindPolicy(policy));
    runs.push_back(player.Play());
    const bot::RunResult& run = runs.back();
    EXPECT_TRUE(run.backAtTitle) << policy;
    EXPECT_EQ(run.weeks, 64) << policy;
    EXPECT_GE(run.ending, 0) << policy;
    ExpectConsistentWeeks(run);
    EXPECT_FALSE(d.Get<DataController>()->GetWasPlaying()) << "a finished run cannot be continued";
  }
  EXPECT_NE(runs[0].ending, runs[1].ending);
  EXPECT_EQ(runs[1].ending, 3) << "qualified work reaches the rich ending";
}

// Courting 진원 (character 4, who has no calls): his shop's shifts, the warm choices, his dates and
// the gifts he likes carry him past 500 by the last week; his ending scene plays and the album
// holds it.
TEST(BotRun, CourtingACharacterReachesHisEndingSceneAndTheAlbumKeepsIt) {
  GameDriver d;
  bot::Bot player(d, *bot::FindPolicy("court:4"));
  const bot::RunResult run = player.Play();
  EXPECT_TRUE(run.backAtTitle);
  ExpectConsistentWeeks(run);
  EXPECT_TRUE(run.ending == 6 || run.ending == 7) << run.ending;
  EXPECT_EQ(run.sceneCharacter, 4);
  EXPECT_EQ(run.sceneNum, run.ending == 7 ? 20 : 19);
  EXPECT_EQ(run.sceneInAlbum, 1);
}

// A plan that fills every weekday with the best-paid job and never qualifies for it fails every
// one of those jobs; that is not a road to the rich ending.
TEST(BotRun, TheBestPaidJobFailedEveryDayDoesNotMakeHerRich) {
  GameDriver d;
  bot::Bot player(d, *bot::FindPolicy("unqualified"));
  while (player.Step() && !d.IsActive("Canvas/EndingWindow")) {
  }
  ASSERT_TRUE(d.IsActive("Canvas/EndingWindow"));
  int failed = 0;
  for (const PlayerScheduleData& week : *d.Get<ScheduleDataController>()->playScheData) {
    for (const std::string& slot : week.weekData) {
      if (schedule::Family(schedule::StripOutcomePrefix(slot)) != "ptj") continue;
      EXPECT_EQ(slot, "0ptj6_date");
      ++failed;
    }
  }
  EXPECT_GT(failed, 64 * 5) << "more than half of all weekday slots";
  EXPECT_LT(d.Get<DataController>()->GetMoney(), 20000000);
  bot::RunResult run = player.Play();
  EXPECT_EQ(run.weeks, 64);
  EXPECT_EQ(run.ending, 2);
}

TEST(BotRun, ARunOfDebtEndsEarlyAndConsistently) {
  GameDriver d;
  bot::Bot player(d, *bot::FindPolicy("rest"));
  bot::RunResult run = player.Play();
  EXPECT_TRUE(run.backAtTitle);
  EXPECT_LT(run.weeks, 64);
  EXPECT_EQ(run.ending, 1);
  ExpectConsistentWeeks(run);
}

// The numbers the live record holds at the moment of a kill: inside a slot, the numbers from
// before the slot was drawn; anywhere else, the numbers on screen.
struct Watch {
  PlayerStatuseData atSlotStart;
  PlayerStatuseData expected;
  int expectedSlot = 0;
  std::vector<std::string> finished;  // plan slots played before the current one
};

void StepWatched(GameDriver& d, bot::Bot& player, Watch& w) {
  auto& data = *d.Get<DataController>();
  auto& playOut = *d.Get<ScheduleDoingManager>();
  const PlayerStatuseData before = data.BuildSnapshot();
  const int slotBefore = playOut.currentSche;
  const int stepBefore = playOut.cnt_dia;
  player.Step();
  if (playOut.cnt_dia == 1 && (playOut.currentSche != slotBefore || stepBefore != 1)) {
    w.atSlotStart = before;
  }
  const bool inSlot = d.Get<ScheduleManager>()->isDoingSchedule == 1 && playOut.cnt_dia >= 1;
  w.expected = inSlot ? w.atSlotStart : data.BuildSnapshot();
  w.expectedSlot = playOut.currentSche;
  const auto& plan = d.Get<ScheduleDataController>()->inputData.weekData;
  w.finished.assign(plan.begin(), plan.begin() + std::min(playOut.currentSche, 14));
}

TEST(BotRun, AKillAtAnyMomentContinuesWithoutLosingOrRepeatingASlot) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    std::mt19937_64 pick(seed);
    DriverOptions options;
    options.seed = seed;
    GameDriver d(options);
    bot::Bot player(d, *bot::FindPolicy("study"));
    Watch w;
    const int actions = std::uniform_int_distribution<int>(400, 2400)(pick);
    while (player.result().actions < actions) StepWatched(d, player, w);
    // Half of the runs stop inside a slot, at one of its steps.
    if (seed % 2 == 1) {
      const int step = 1 + static_cast<int>(seed / 2 % 3);
      while (d.Get<ScheduleManager>()->isDoingSchedule == 0 ||
             d.Get<ScheduleDoingManager>()->cnt_dia != step) {
        StepWatched(d, player, w);
      }
    }
    const int weeks = static_cast<int>(d.Get<ScheduleDataController>()->playScheData->size());

    // A killed process and a proper quit must both continue the same way.
    if (seed % 4 < 2) {
      d.Kill();
    } else {
      d.Restart();
    }
    bot::Bot resumed(d, *bot::FindPolicy("study"));
    resumed.ContinueNext();
    while (!d.IsActive("Canvas/MainWindow") || d.Get<DataController>()->GetWasPlaying() == 0 ||
           d.IsActive("Canvas/TitleWindow/StartPopup")) {
      resumed.Step();
      ASSERT_LT(resumed.result().actions, 400) << "seed " << seed;
    }
    d.RunSeconds(1.5);
    EXPECT_EQ(d.Get<DataController>()->BuildSnapshot(), w.expected) << "seed " << seed;
    EXPECT_EQ(d.Get<ScheduleDoingManager>()->currentSche, w.expectedSlot) << "seed " << seed;
    const auto& plan = d.Get<ScheduleDataController>()->inputData.weekData;
    EXPECT_EQ(std::vector<std::string>(plan.begin(), plan.begin() + w.finished.size()), w.finished)
        << "seed " << seed;
    EXPECT_EQ(static_cast<int>(d.Get<ScheduleDataController>()->playScheData->size()), weeks);

    // Two more weeks from there: every week end still agrees.
    while (static_cast<int>(d.Get<ScheduleDataController>()->playScheData->size()) < weeks + 2) {
      resumed.Step();
      ASSERT_LT(resumed.result().actions, 4000) << "seed " << seed;
    }
    for (const bot::WeekCheck& week : resumed.result().weekChecks) {
      EXPECT_EQ(week.snapshots, week.weeks) << "seed " << seed;
      EXPECT_EQ(week.recordedMoney, week.money)
          << "seed " << seed << " week " << week.weeks << " of " << weeks;
      EXPECT_TRUE(week.digitsOk) << "seed " << seed;
    }
  }
}

// Courting 재현, a kill on his first date (on the date window, after a gift, in the date's event)
// continues to the same end of that week as the run that was not killed.
TEST(BotRun, AKillOnADateEndsItsWeekAsTheUninterruptedRun) {
  constexpr const char* kDate = "Canvas/DateWindow";
  const bot::Policy& court = *bot::FindPolicy("court:0");
  auto records = [](GameDriver& d) {
    return static_cast<int>(d.Get<ScheduleDataController>()->playScheData->size());
  };
  auto untilTheDate = [&](GameDriver& d, bot::Bot& player) {
    while (!d.IsActive(kDate)) ASSERT_TRUE(player.Step());
  };
  auto pastItsWeek = [&](GameDriver& d, bot::Bot& player, int weeks) {
    while (records(d) <= weeks || !d.IsActive("Canvas/MainWindow")) ASSERT_TRUE(player.Step());
  };
  GameDriver reference;
  bot::Bot uninterrupted(reference, court);
  untilTheDate(reference, uninterrupted);
  const int weeks = records(reference);
  pastItsWeek(reference, uninterrupted, weeks);
  const PlayerStatuseData after = reference.Get<DataController>()->BuildSnapshot();
  ASSERT_GT(after.GoodFeeling[0], 0);

  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stage);
    GameDriver d;
    bot::Bot player(d, court);
    untilTheDate(d, player);
    if (stage == 1) {
      while (!d.IsActive("Canvas/DateWindow/GiftResponseWindow")) ASSERT_TRUE(player.Step());
    }
    if (stage == 2) {
      while (!d.IsActive("Canvas/EventWindow")) ASSERT_TRUE(player.Step());
      for (int step = 0; step < 40; ++step) ASSERT_TRUE(player.Step());
    }
    d.Kill();
    bot::Bot resumed(d, court);
    resumed.ContinueNext();
    pastItsWeek(d, resumed, weeks);
    EXPECT_EQ(records(d), weeks + 1);
    EXPECT_EQ(d.Get<DataController>()->BuildSnapshot(), after);
  }
}

}  // namespace
