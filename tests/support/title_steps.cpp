// The first steps of a run through the title, the opening and the name input.
#include "tests/support/title_steps.h"

#include <gtest/gtest.h>

#include "shell/main_manger.h"
#include "tests/support/game_driver.h"

namespace title_steps {

// Takes a new run from the title to the main screen with the taps a player would make. Each step
// starts on the screen the one before it left, so the order in StartNewRun is fixed. The waits are
// in virtual time.
void OpenStartPopup(GameDriver& d) {
  d.RunSeconds(3);
  if (d.IsActive("Canvas/TitleWindow/UpdatePopup")) {
    ASSERT_TRUE(d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton"));
  }
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartButton"));
}

void PlayOpening(GameDriver& d) {
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  d.RunSeconds(2.2);
  // The count comes from the game itself, so a longer opening needs no change here.
  for (int line = 0; line < MainManger::kOpeningLineCount; ++line) {
    ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  }
  ASSERT_TRUE(d.IsActive(kNameWindow));
}

void EnterName(GameDriver& d, std::string_view name) {
  ASSERT_TRUE(d.Tap(kNameField));
  d.Type(name);
  ASSERT_TRUE(d.Tap(kNameConfirm));
}

void StartNewRun(GameDriver& d, std::string_view name) {
  OpenStartPopup(d);
  PlayOpening(d);
  EnterName(d, name);
  // EnterName returns while the fade is just starting, so the main screen needs this time to
  // appear.
  d.RunSeconds(2.2);
  ASSERT_TRUE(d.IsActive("Canvas/MainWindow"));
}

}  // namespace title_steps
