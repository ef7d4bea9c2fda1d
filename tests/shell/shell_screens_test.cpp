// Screenshots of the shell's screens, for looking at them (written to the temp folder).
#include <gtest/gtest.h>

#include "tests/support/game_driver.h"

TEST(ShellScreens, Title) {
  GameDriver d;
  d.RunSeconds(3);
  EXPECT_TRUE(d.Screenshot("/tmp/h6-title-update.png"));
  d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/CloseButton");
  d.RunFrames(2);
  EXPECT_TRUE(d.Screenshot("/tmp/h6-title.png"));
  d.Tap("Canvas/TitleWindow/StartButton");
  d.RunFrames(2);
  EXPECT_TRUE(d.Screenshot("/tmp/h6-title-start.png"));
}
