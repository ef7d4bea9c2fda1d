// The week-end checks played through the planner and the play-out by the bot.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "shell/ending_manager.h"
#include "state/data_controller.h"
#include "tests/support/bot.h"
#include "tests/support/game_driver.h"

namespace {

// Played through the planner and the play-out: a debt at the end of the fourth week (a rent
// week) ends the run there, and no rent is asked for after it.
TEST(WeekEndPlayed, ADebtEndingAtARentWeekStopsTheWeekEnd) {
  GameDriver d;
  bot::Bot player(d, *bot::FindPolicy("work"));
  auto* data = d.Get<DataController>();
  auto snapshots = [data] { return static_cast<int>(data->playerStatusList->size()); };
  while (!(data->GetWasPlaying() == 1 && snapshots() == 3 && d.IsActive("Canvas/MainWindow"))) {
    ASSERT_TRUE(player.Step());
    ASSERT_LT(player.result().actions, 20000);
  }
  data->SetLossCount(2);
  while (!d.IsActive("Canvas/EndingWindow")) {
    ASSERT_FALSE(d.IsActive("Canvas/MainWindow/MonthlyRentSelectPopup"));
    ASSERT_TRUE(player.Step());
    ASSERT_LT(player.result().actions, 20000);
  }
  d.RunSeconds(2.5);
  EXPECT_EQ(snapshots(), 4);
  EXPECT_EQ(d.Get<EndingManager>()->endingNum, kEndingDebt);
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/MonthlyRentSelectPopup"));
  EXPECT_TRUE(d.IsActive("Canvas/EndingWindow"));
}

}  // namespace
