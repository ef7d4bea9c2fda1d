// The title screen and the options window, as a player reaches them: the logo and its music, the
// update notice, the exit popup and the back key, New game over a run, and the way back to the
// title from the options.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shell/button_manager.h"
#include "shell/main_manger.h"
#include "shell/option_manager.h"
#include "shell/sound_manager.h"
#include "shell/title_manager.h"
#include "shell/tutorial_magager.h"
#include "state/data_controller.h"
#include "tests/support/game_driver.h"

namespace {

// Drives the title, the options and the first tips through taps, the back key and direct manager
// calls, then reads back which objects are active, what they say and what the settings hold.
// ToTitle and StartRun bring a game to the title or the main screen, and each test goes on from
// there with its own GameDriver. Waits matter: a screen that follows the logo, New game or a
// confirmed name is looked for only after the game has run for a while. Restart begins a new
// session on the same stored settings, which the notice and saved run tests rely on.
constexpr const char* kUpdate = "Canvas/TitleWindow/UpdatePopup";
constexpr const char* kLogo = "Canvas/TitleWindow/TitleLogo";

// An empty result covers a missing source, a stopped one and one without a clip. The order of the
// checks keeps a null source or clip from being read.
std::string MusicPlaying(GameDriver& d) {
  AudioSource* bgm = d.Get<SoundManager>()->bgm_audio;
  return bgm != nullptr && bgm->isPlaying() && bgm->clip != nullptr ? bgm->clip->name : "";
}

// Past the logo and the update notice.
void ToTitle(GameDriver& d) {
  // Three seconds outlast the logo, which is gone after about 2.7.
  d.RunSeconds(3);
  // The notice stays away once its no-repeat choice is stored, so it is answered only when it
  // shows.
  if (d.IsActive(kUpdate)) d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
}

// A run started and named, on the main screen.
void StartRun(GameDriver& d) {
  ToTitle(d);
  // Needs a game with no stored run: over an existing one, New game opens a warning that these
  // steps don't answer.
  d.Tap("Canvas/TitleWindow/StartButton");
  d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton");
  d.RunSeconds(2.1);
  // One tap per line; the tap on the last line brings up the name input.
  for (int i = 0; i < MainManger::kOpeningLineCount; ++i) d.Tap("Canvas/OpeningWindow");
  d.Tap("Canvas/NameInputWindow/Card/NameInput");
  d.Type("수국");
  d.Tap("Canvas/NameInputWindow/Card/ConfirmButton");
  d.RunSeconds(2.2);
}

TEST(Title, LogoPlaysForAboutTwoAndAHalfSecondsThenTheTitleMusicStarts) {
  GameDriver d;
  d.RunFrames(1);
  EXPECT_TRUE(d.IsActive(kLogo));
  // The two waits bracket the logo's end: still up after 2.3 seconds, gone after 2.7.
  d.RunSeconds(2.3);
  EXPECT_TRUE(d.IsActive(kLogo));
  EXPECT_EQ(MusicPlaying(d), "");
  d.RunSeconds(0.4);
  EXPECT_FALSE(d.IsActive(kLogo));
  EXPECT_EQ(MusicPlaying(d), "bgm_title");
}

TEST(Title, UpdateNoticeShowsUntilTheNoRepeatButtonStoresTheNextNumber) {
  GameDriver d;
  d.RunSeconds(3);
  EXPECT_TRUE(d.IsActive(kUpdate)) << "a first start shows notice 0";
  auto* title = d.Get<TitleManager>();
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/NoButton"));
  // The default of -1 makes a key that was never written fail, since notice 0 must store 1.
  EXPECT_EQ(d.platform().settings.GetInt(TitleManager::kPlayerUpdateCountKey, -1),
            title->updateNum + 1);
  EXPECT_TRUE(d.IsActive(kUpdate)) << "the no-repeat button does not close the notice";
  d.Restart();
  d.RunFrames(1);
  EXPECT_FALSE(d.IsActive(kUpdate));
}

TEST(Title, TheBackKeyOpensTheExitPopupAndItsNoButtonGoesBack) {
  GameDriver d;
  d.RunSeconds(3);
  d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
  d.Back();
  EXPECT_TRUE(d.IsActive("Canvas/TitleWindow/ExitPopup"));
  // On the open popup the back key acts as its No button and closes it.
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/TitleWindow/ExitPopup"));
  // The back key has to be handed back to the title's button, or the next press could not open the
  // popup again.
  EXPECT_EQ(d.Get<ButtonManager>()->currentBackButton, d.Get<TitleManager>()->backButton_Title);
  d.Back();
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/ExitPopup/Panel/YesButton"));
  EXPECT_TRUE(d.scene().quitRequested());
}

TEST(Title, ADoubleTapOnNewGameStartsOneRun) {
  GameDriver d;
  d.RunSeconds(3);
  d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
  d.Tap("Canvas/TitleWindow/StartButton");
  auto* title = d.Get<TitleManager>();
  // Both calls come with no frame between them, so the second arrives before the game has moved on
  // from the first.
  title->b_NewGame->Invoke();
  title->b_NewGame->Invoke();
  d.RunSeconds(1.05);
  EXPECT_EQ(d.Get<MainManger>()->dialougeNum, 1) << "the opening started once, at line 0";
}

TEST(Title, NewGameOverARunAsksFirst) {
  GameDriver d;
  StartRun(d);
  // The stored run outlives the restart, and that is what makes New game ask.
  d.Restart();
  ToTitle(d);
  d.Tap("Canvas/TitleWindow/StartButton");
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  EXPECT_TRUE(d.IsActive("Canvas/TitleWindow/StartWarningPopup"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartWarningPopup/Panel/NoButton"));
  // Waits as long as an opening needs to appear, so that its absence means something.
  d.RunSeconds(2.1);
  EXPECT_FALSE(d.IsActive("Canvas/OpeningWindow")) << "no: the run is kept";
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartWarningPopup/Panel/YesButton"));
  d.RunSeconds(2.1);
  EXPECT_TRUE(d.IsActive("Canvas/OpeningWindow"));
  // The new run counts as a run in progress as soon as its opening shows, before a name is given.
  EXPECT_EQ(d.platform().settings.GetInt("WasPlaying", 0), 1);
}

TEST(Options, BackToTheTitleKeepsTheRunAndContinueComesBackToIt) {
  GameDriver d;
  StartRun(d);
  // The three tips lie over the main screen and take its taps, so they are stepped through before
  // anything else.
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  auto* title = d.Get<TitleManager>();
  EXPECT_FALSE(title->b_ContinueGame->interactable) << "started with nothing to continue";
  d.Get<DataController>()->AddMoney(12345);
  // Read back after adding, so the later comparison holds whatever sum the run began with.
  int money = d.Get<DataController>()->GetMoney();
  d.Back();  // the back key on the main screen opens the options
  ASSERT_TRUE(d.IsActive("Canvas/MainWindow/OptionWindow"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/TitleButton"));
  d.RunSeconds(2.1);
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow"));
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/MoneyButton"));
  EXPECT_EQ(MusicPlaying(d), "bgm_title");
  // The same button was disabled earlier in this session; coming back to the title must refresh it
  // without a restart.
  EXPECT_TRUE(title->b_ContinueGame->interactable);
  d.Back();
  EXPECT_TRUE(d.IsActive("Canvas/TitleWindow/ExitPopup"))
      << "the back key names the title's button";
  // Closes the exit popup again before going on to the start button.
  d.Back();
  d.Tap("Canvas/TitleWindow/StartButton");
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/ContinueButton"));
  d.RunSeconds(2.1);
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow"));
  EXPECT_EQ(d.Text("Canvas/MainWindow/NameCard/PlayerName"), "수국");
  EXPECT_EQ(d.Get<DataController>()->GetMoney(), money);
}

TEST(Options, CouponAndCreditsPopupsTakeAndGiveBackTheBackKey) {
  GameDriver d;
  StartRun(d);
  auto* option = d.Get<OptionManager>();
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/CreditsButton"));
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow/GameCreaterPopup"));
  EXPECT_EQ(d.Text("Canvas/MainWindow/GameCreaterPopup/Panel/Text"),
            option->gameCreterText0 + option->gameCreterText1 + option->gameCreterText2 +
                option->gameCreterText3);
  // Only the topmost popup closes: the coupon button in the options window below can be tapped
  // right after.
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/GameCreaterPopup"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/CouponButton"));
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow/CouponPreparePopup"));
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/CouponPreparePopup"));
  // With both popups gone the key belongs to the options window again, and this press closes it.
  d.Back();
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/OptionWindow"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/NewsButton"));
  // Stops here on an empty list, because calling back() on one is undefined.
  ASSERT_FALSE(d.platform().openedUrls.empty());
  EXPECT_EQ(d.platform().openedUrls.back(), option->gameNewsUrl);
}

TEST(Tutorial, MainTipsStepOnePerTapAndTheFourthTapDoesNothing) {
  GameDriver d;
  StartRun(d);
  auto* t = d.Get<TutorialMagager>();
  EXPECT_TRUE(t->startTutorialPanel->activeSelf());
  // Called directly, so that a fourth step can be made after the tips are hidden. The first call
  // swaps the start panel for the main panel, the second adds the schedule tip and the third hides
  // everything.
  t->SetMainTutorail();
  EXPECT_FALSE(t->startTutorialPanel->activeSelf());
  EXPECT_TRUE(t->mainTutroialPanel->activeSelf());
  EXPECT_FALSE(t->scheduleObj->activeSelf());
  t->SetMainTutorail();
  EXPECT_TRUE(t->scheduleObj->activeSelf());
  t->SetMainTutorail();
  EXPECT_FALSE(t->mainTutoralObject->activeSelf());
  t->SetMainTutorail();
  EXPECT_FALSE(t->mainTutoralObject->activeSelf());
  // The extra step must not run on into the planner's tips either.
  EXPECT_FALSE(t->scheTutoralObject->activeSelf());
  EXPECT_EQ(t->startTutroial->text,
            "스케쥴은 <color=#FFB165>평일 / 주말 순서</color>로 가득 채워 주세요!");
}

}  // namespace

namespace {

TEST(Options, VolumeSlidersStartAtTheStoredVolumesAndStoreWhatTheyAreMovedTo) {
  GameDriver d;
  // Only the effect volume is stored beforehand; the background volume is left unset and has to
  // come up at 0.5.
  d.platform().settings.SetFloat("EffectVolume", 0.8f);
  StartRun(d);
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  auto* sound = d.Get<SoundManager>();
  EXPECT_FLOAT_EQ(sound->effect_slider->value(), 0.8f);
  EXPECT_FLOAT_EQ(sound->background_slider->value(), 0.5f);
  EXPECT_EQ(d.Text("Canvas/MainWindow/OptionWindow/Panel/EffectSliderValue"), "80");
  // Moving the slider stores the value and rewrites the label at once, as a whole percentage: 0.25
  // shows as 25.
  sound->background_slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(d.platform().settings.GetFloat("BackgroundVolume", 0), 0.25f);
  EXPECT_EQ(d.Text("Canvas/MainWindow/OptionWindow/Panel/BackgroundSliderValue"), "25");
}

}  // namespace

namespace {

TEST(Title, ASecondNewGameInOneSessionStartsTheOpeningAgainAtItsFirstLine) {
  GameDriver d;
  StartRun(d);
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  d.Back();
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/TitleButton"));
  // There is no restart here, so whatever the first opening left behind in memory is still there
  // when the second one begins.
  d.RunSeconds(2.1);
  d.Tap("Canvas/TitleWindow/StartButton");
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartWarningPopup/Panel/YesButton"));
  d.RunSeconds(2.1);
  EXPECT_TRUE(d.IsActive("Canvas/OpeningWindow"));
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow"));
  // The first opening ended on its last line, so this fails if the line number is carried over.
  EXPECT_EQ(d.Text("Canvas/OpeningWindow/OpeningDialouge/Line"), MainManger::OpeningLine(0));
  // Shown again, on the main window that the name input brings up.
  EXPECT_TRUE(d.Find("Canvas/MainWindow/MoneyButton")->activeSelf());
}

}  // namespace
