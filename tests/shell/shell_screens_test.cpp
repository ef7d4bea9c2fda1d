// Screenshots of the shell's screens, written to petaldays-shell/ in the temp folder for looking
// at them.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/ending_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "tests/support/game_driver.h"

namespace {

// Walks one game from the title through the opening, the name input, the main screen, the options,
// the rent popup and the ending, and saves a picture at each stop. Every step starts from the
// screen the one before it left, so a failed tap ends the walk, while a failed picture is only
// reported. The rent and ending screens are opened through their managers, on data set by hand.
std::filesystem::path Shot(const char* name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "petaldays-shell";
  std::filesystem::create_directories(folder);
  return folder / (std::string(name) + ".png");
}

}  // namespace

TEST(ShellScreens, TitleOpeningNameMainOptionsRentAndEnding) {
  GameDriver d;
  d.RunSeconds(3);
  EXPECT_TRUE(d.Screenshot(Shot("title-update")));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton"));
  EXPECT_TRUE(d.Screenshot(Shot("title")));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartButton"));
  EXPECT_TRUE(d.Screenshot(Shot("title-start")));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  d.RunSeconds(2.1);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  EXPECT_TRUE(d.Screenshot(Shot("opening")));
  // Carries on from 5, so both loops together tap once per opening line and the last tap leads to
  // the name input.
  for (int i = 5; i < MainManger::kOpeningLineCount; ++i)
    ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  ASSERT_TRUE(d.Tap("Canvas/NameInputWindow/Card/NameInput"));
  d.Type("설화");
  EXPECT_TRUE(d.Screenshot(Shot("name")));
  ASSERT_TRUE(d.Tap("Canvas/NameInputWindow/Card/ConfirmButton"));
  d.RunSeconds(2.2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  EXPECT_TRUE(d.Screenshot(Shot("main")));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  EXPECT_TRUE(d.Screenshot(Shot("options")));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/CloseButton"));
  auto* data = d.Get<DataController>();
  // Rent falls due only after a multiple of four weekly snapshots; with any other count here the
  // popup would stay closed.
  data->playerStatusList->assign(4, PlayerStatuseData{});
  data->SetMoney(200000);
  d.Get<MainManger>()->OpenMonthlyRentPopup();
  d.RunFrames(1);
  EXPECT_TRUE(d.Screenshot(Shot("rent")));
  d.Find("Canvas/MainWindow/MonthlyRentSelectPopup")->SetActive(false);
  d.Get<EndingManager>()->InitEndingWindow(kEndingBoss);
  ASSERT_TRUE(d.Tap("Canvas/EndingWindow/EndingDialougeButton"));
  EXPECT_TRUE(d.Screenshot(Shot("ending")));
  d.Get<EndingManager>()->InitResultTable();
  EXPECT_TRUE(d.Screenshot(Shot("result-0")));
  // Page 0 is already saved above, so one tap comes before each further picture.
  for (int page = 1; page < EndingManager::kResultPageCount; ++page) {
    ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/NextButton"));
    EXPECT_TRUE(d.Screenshot(Shot(("result-" + std::to_string(page)).c_str())));
  }
}
