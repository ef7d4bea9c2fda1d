// The back key acts on the topmost thing shown: a popup, board or window closes (or does
// nothing when it must be answered); under them the screen's own button takes the key.
#include <gtest/gtest.h>

#include "shell/button_manager.h"
#include "tests/support/game_driver.h"
#include "tests/support/title_steps.h"

namespace {

constexpr const char* kUpdate = "Canvas/TitleWindow/UpdatePopup";
constexpr const char* kStartPopup = "Canvas/TitleWindow/StartPopup";
constexpr const char* kExit = "Canvas/TitleWindow/ExitPopup";
constexpr const char* kOptions = "Canvas/MainWindow/OptionWindow";
constexpr const char* kTutorial = "Canvas/MainWindow/MainTutorial";

TEST(BackKey, OnTheTitleItClosesTheTopmostPopupBeforeItAsksToQuit) {
  GameDriver d;
  d.RunFrames(2);
  // Pressed before any popup is up, while the logo still plays; the key must be dropped, not kept
  // until the title appears.
  d.Back();
  EXPECT_FALSE(d.IsActive(kExit)) << "nothing while the logo plays";
  d.RunSeconds(3);
  ASSERT_TRUE(d.IsActive(kUpdate));
  d.Back();
  EXPECT_FALSE(d.IsActive(kUpdate)) << "the notice closes";
  EXPECT_FALSE(d.IsActive(kExit)) << "no exit popup under it";
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartButton"));
  // One press removes only the start popup. The exit popup may appear only on the next press, when
  // nothing is left over the title.
  d.Back();
  EXPECT_FALSE(d.IsActive(kStartPopup));
  EXPECT_FALSE(d.IsActive(kExit));
  d.Back();
  EXPECT_TRUE(d.IsActive(kExit)) << "with nothing over the title, it asks to quit";
  // A second press takes the exit popup away again instead of confirming it, so pressing the key
  // repeatedly cannot quit the game.
  d.Back();
  EXPECT_FALSE(d.IsActive(kExit));
  EXPECT_FALSE(d.scene().quitRequested());
}

TEST(BackKey, DuringTheFirstTipsItStepsThemAndNeverOpensTheOptions) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  ASSERT_TRUE(d.IsActive(kTutorial));
  // The tutorial has three steps, and the third press closes it. Only the fourth press, below,
  // reaches the main screen and opens the options.
  for (int step = 0; step < 3; ++step) {
    d.Back();
    EXPECT_FALSE(d.IsActive(kOptions)) << step;
  }
  EXPECT_FALSE(d.IsActive(kTutorial));
  d.Back();
  EXPECT_TRUE(d.IsActive(kOptions)) << "the main screen's own target";
}

TEST(BackKey, ABoardOrPopupOverTheOptionsClosesAloneAndTheOptionsStay) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  // The tips have to be finished first, because while they are shown they take the back key
  // themselves.
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap(kTutorial));
  d.Back();
  ASSERT_TRUE(d.IsActive(kOptions));
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "/Panel/AchievementButton"));
  d.RunFrames(3);
  ASSERT_TRUE(d.IsActive("Canvas/AchievementBoard"));
  // The layers come off one press at a time: the board, later the credits popup, and finally the
  // options. The options are checked after each step, so a press that closed two layers at once
  // would be caught.
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/AchievementBoard"));
  EXPECT_TRUE(d.IsActive(kOptions)) << "the options under the board stay open";
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "/Panel/CreditsButton"));
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/GameCreaterPopup"));
  EXPECT_TRUE(d.IsActive(kOptions));
  d.Back();
  EXPECT_FALSE(d.IsActive(kOptions));
}

TEST(BackKey, APlannerPopupClosesAloneAndThePlayOutIgnoresTheKey) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap(kTutorial));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ScheduleButton"));
  const std::string planner = "Canvas/ScheduleInputWindow";
  // The planner's first tips come first; the back key steps them too.
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(d.IsActive(planner + "/ScheduleTutorial")) << step;
    d.Back();
    EXPECT_TRUE(d.IsActive(planner)) << step;
  }
  EXPECT_FALSE(d.IsActive(planner + "/ScheduleTutorial"));
  // No slot is filled yet, so starting brings up the warning instead of the notice that asks for
  // confirmation.
  ASSERT_TRUE(d.Tap(planner + "/StartButton"));
  ASSERT_TRUE(d.IsActive(planner + "/StartWarningPopup"));
  d.Back();
  EXPECT_FALSE(d.IsActive(planner + "/StartWarningPopup"));
  EXPECT_TRUE(d.IsActive(planner)) << "the planner under the popup stays open";
  // Fills all ten weekday slots with the first entry of one menu type. With the plan complete, the
  // start button leads to the notice popup whose yes button begins the play-out.
  for (int slot = 0; slot < 10; ++slot) {
    ASSERT_TRUE(d.Tap(planner + "/MenuTypeButton2"));
    ASSERT_TRUE(d.Tap(planner + "/SelectMenu/SelectButton0"));
  }
  ASSERT_TRUE(d.Tap(planner + "/StartButton"));
  ASSERT_TRUE(d.Tap(planner + "/StartNoticePopup/Panel/YesButton"));
  // The play-out window is expected only after this wait, so pressing back sooner would not test
  // it.
  d.RunSeconds(2.2);
  ASSERT_TRUE(d.IsActive("Canvas/ScheduleDoingWindow"));
  // The running part cannot be left with the key, and the options must not open behind it either.
  d.Back();
  EXPECT_TRUE(d.IsActive("Canvas/ScheduleDoingWindow"));
  EXPECT_FALSE(d.IsActive(kOptions));
  ASSERT_TRUE(d.Tap("Canvas/ScheduleDoingWindow/LogButton"));
  // The log panel lies over the play-out and still closes on the key, which shows that only the
  // play-out itself ignores it.
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/LogPanel"));
  EXPECT_TRUE(d.IsActive("Canvas/ScheduleDoingWindow"));
  // With the log closed there is no button for the key to press, so the target is null, not the
  // options button of the main screen.
  EXPECT_EQ(d.Get<ButtonManager>()->BackTarget(), nullptr) << "nothing to press over the play-out";
}

}  // namespace
