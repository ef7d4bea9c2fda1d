// Screenshots of the shell's screens, written to the temp folder for looking at them.
#include <gtest/gtest.h>

#include "shell/ending_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "tests/support/game_driver.h"

TEST(ShellScreens, TitleOpeningNameMainOptionsRentAndEnding) {
  GameDriver d;
  d.RunSeconds(3);
  EXPECT_TRUE(d.Screenshot("/tmp/h6-title-update.png"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/CloseButton"));
  EXPECT_TRUE(d.Screenshot("/tmp/h6-title.png"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartButton"));
  EXPECT_TRUE(d.Screenshot("/tmp/h6-title-start.png"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  d.RunSeconds(2.1);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  EXPECT_TRUE(d.Screenshot("/tmp/h6-opening.png"));
  for (int i = 5; i < MainManger::kOpeningLineCount; ++i)
    ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  ASSERT_TRUE(d.Tap("Canvas/NameInputWindow/Card/NameInput"));
  d.Type("설화");
  EXPECT_TRUE(d.Screenshot("/tmp/h6-name.png"));
  ASSERT_TRUE(d.Tap("Canvas/NameInputWindow/Card/ConfirmButton"));
  d.RunSeconds(2.2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  EXPECT_TRUE(d.Screenshot("/tmp/h6-main.png"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  EXPECT_TRUE(d.Screenshot("/tmp/h6-options.png"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/CloseButton"));
  auto* data = d.Get<DataController>();
  data->playerStatusList->assign(4, PlayerStatuseData{});
  data->SetMoney(200000);
  d.Get<MainManger>()->OpenMonthlyRentPopup();
  d.RunFrames(1);
  EXPECT_TRUE(d.Screenshot("/tmp/h6-rent.png"));
  d.Find("Canvas/MainWindow/MonthlyRentSelectPopup")->SetActive(false);
  d.Get<EndingManager>()->InitEndingWindow(kEndingBoss);
  ASSERT_TRUE(d.Tap("Canvas/EndingWindow/EndingDialougeButton"));
  EXPECT_TRUE(d.Screenshot("/tmp/h6-ending.png"));
}
