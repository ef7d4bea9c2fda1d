// TitleManager: the title screen and the start of a run.
#include "shell/title_manager.h"

#include <algorithm>

#include "online/google_manager.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shell/button_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/run_set_up.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "ui/ui_helpers.h"

using namespace UiHelpers;

namespace {

// The logo's black cover is the third image of the logo object and its children.
constexpr size_t kLogoCoverImage = 2;

}  // namespace

// The view must have filled in the button pointers before this runs, because a button that is null
// here gets no listener. The notice is opened while the logo routine is already running, so the
// player meets it once the logo has gone.
void TitleManager::Start() {
  if (b_NewGame != nullptr) b_NewGame->onClick.AddListener([this] { OnClickNewGameButton(); });
  if (b_ContinueGame != nullptr) b_ContinueGame->onClick.AddListener([this] { ContinueGame(); });
  if (b_MainBack != nullptr) b_MainBack->onClick.AddListener([this] { ReturnToTitle(); });
  SetContinueButtonActive();
  if (buttonM != nullptr) buttonM->SetCurrentBackButton(backButton_Title);
  TitleLogoFadeInAndOut();
  playerUpdateCount = settings().GetInt(kPlayerUpdateCountKey, 0);
  // The stored number is 0 until one is saved. With updateNum 3, a stored 3 opens the notice and a
  // stored 4, as OnClickNoRepeatButton would write, keeps it closed.
  if (playerUpdateCount == updateNum) OnClickOpenUpdatePopup();
}

// Logo.

void TitleManager::TitleLogoFadeInAndOut() {
  // Two running copies would both write the cover's alpha, and the older one would hide the logo
  // in the middle of the newer one's show.
  if (logoRoutine_) StopRoutine(logoRoutine_);
  logoRoutine_ = StartRoutine(TitleLogoFadeInAndOutIE());
}

// Finds the cover by its position among the images, counting inactive ones too, so the order in
// which the view builds the logo matters. With fewer than three images nothing is changed.
void TitleManager::SetLogoCoverAlpha(float alpha) {
  if (titleLogObj == nullptr) return;
  std::vector<Image*> images = titleLogObj->GetComponentsInChildren<Image>(true);
  if (images.size() > kLogoCoverImage) {
    images[kLogoCoverImage]->color = Color{0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)};
  }
}

// Runs for about 2.5 seconds: 0.5 to reveal, 1 to hold, 0.5 to cover and 0.5 in black. The alpha
// follows the time left, so at t = 0.25 of the reveal the cover is half transparent.
Routine TitleManager::TitleLogoFadeInAndOutIE() {
  SetActive(titleLogObj, true);
  // The cover clears and reveals the logo, stays clear, then darkens again.
  for (float t = kLogoRevealTime; t > 0; t -= deltaTime()) {
    SetLogoCoverAlpha(t / kLogoRevealTime);
    co_await NextFrame();
  }
  // Frame times seldom add up to the exact length, so the loop can end with a trace of black left;
  // this sets the end value.
  SetLogoCoverAlpha(0);
  co_await WaitSeconds(kLogoHoldTime);
  for (float t = 0; t < kLogoCoverTime; t += deltaTime()) {
    SetLogoCoverAlpha(t / kLogoCoverTime);
    co_await NextFrame();
  }
  SetLogoCoverAlpha(1);
  co_await WaitSeconds(kLogoAfterTime);
  SetActive(titleLogObj, false);
  // The title's music waits for the logo to finish, so it does not play over it.
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kTitle);
}

// Start popup, New game and Continue.

void TitleManager::OnClickStartButton() { SetActive(startPopup, true); }

void TitleManager::OnClickCloseStartPopup() { SetActive(startPopup, false); }

// The question is put only if a run is stored and the warning popup is linked; otherwise the new
// game starts at once.
void TitleManager::OnClickNewGameButton() {
  // A run in progress is lost by a new game: ask first.
  if (dataC != nullptr && dataC->GetWasPlaying() != 0 && startWarningPopup != nullptr) {
    SetActive(startWarningPopup, true);
    return;
  }
  NewGameFunc();
}

void TitleManager::OnClickStartWarningYes() {
  SetActive(startWarningPopup, false);
  NewGameFunc();
}

void TitleManager::OnClickStartWarningNo() { SetActive(startWarningPopup, false); }

void TitleManager::NewGameFunc() {
  // The swap gets starting_ along with the work, and starting() reports that flag until the fade
  // has ended. fadeM is used without a null check, so it must be linked by now.
  fadeM->SwapOnBlack(*this, starting_, [this] { StartNewRun(); });
}

void TitleManager::ContinueGame() {
  fadeM->SwapOnBlack(*this, starting_, [this] { ContinueRun(); });
}

// The run's managers are set up first, so the opening dialogue, the back button and the music
// start on the new run's state.
void TitleManager::StartNewRun() {
  runSetUp->NewGame();
  SetMoneyButtons(true);
  // Adds only when the count reads 0, so a new game over a stored run leaves the mark as it was.
  if (dataC != nullptr && dataC->GetWasPlaying() == 0) dataC->AddWasPlaying(1);
  SetActive(startPopup, false);
  if (mainM != nullptr) {
    // The opening must be rewound before the click that plays its first line, or it would go on
    // from where an earlier run stopped.
    mainM->dialougeNum = 0;
    mainM->ClickOpeiningDialouge();
  }
  if (buttonM != nullptr) buttonM->SetCurrentBackButton(optionButton_Main);
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kMain);
  if (googleM != nullptr) googleM->UnlockAchievement();
}

void TitleManager::ContinueRun() {
  // The run has to be restored before ResumeOpening is asked. If that returns true the main window
  // stays hidden behind the opening; without mainM the window is shown.
  runSetUp->ContinueGame();
  SetMoneyButtons(true);
  // A run left before the heroine was named starts again at its opening.
  const bool opening = mainM != nullptr && mainM->ResumeOpening();
  SetActive(mainWindow, !opening);
  SetActive(startPopup, false);
  if (buttonM != nullptr) buttonM->SetCurrentBackButton(optionButton_Main);
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kMain);
}

void TitleManager::ShowTitleAgain() {
  SetActive(mainWindow, false);
  DisabledMoneyButton();
  soundM->PlayBackgroundSound(Music::kTitle);
  buttonM->SetCurrentBackButton(backButton_Title);
}

void TitleManager::ReturnToTitle() {
  if (b_ContinueGame != nullptr) b_ContinueGame->interactable = true;
}

void TitleManager::SetContinueButtonActive() {
  // This only turns the button off, when no run is stored. Turning it on again is left to
  // ReturnToTitle.
  if (dataC != nullptr && dataC->GetWasPlaying() == 0 && b_ContinueGame != nullptr) {
    b_ContinueGame->interactable = false;
  }
}

void TitleManager::DisabledMoneyButton() { SetMoneyButtons(false); }

void TitleManager::SetMoneyButtons(bool shown) {
  SetActive(b_Money, shown);
  SetActive(b_Cash, shown);
}

// Exit popup and update notice.

void TitleManager::OnClickOpenExitPopup() { SetActive(exitPopup, true); }

void TitleManager::OnClickExitPopup_NoButton() { SetActive(exitPopup, false); }

void TitleManager::OnClickOpenUpdatePopup() { SetActive(updatePopup, true); }

void TitleManager::OnClickCloseUpdatePopup() { SetActive(updatePopup, false); }

void TitleManager::OnClickNoRepeatButton() {
  // playerUpdateCount keeps its old value, so the choice counts from the next Start.
  settings().SetInt(kPlayerUpdateCountKey, updateNum + 1);
}

void TitleManager::CheckSaveDataExist() {
  if (dataC != nullptr) Log::Infof("play round {}", dataC->GetPlayRound());
}

void TitleManager::DeclareLinks(LinkList& links) const {
  links.Required({{"titleLogObj", titleLogObj},
                  {"fadeM", fadeM},
                  {"soundM", soundM},
                  {"buttonM", buttonM},
                  {"googleM", googleM},
                  {"dataC", dataC},
                  {"mainM", mainM},
                  {"runSetUp", runSetUp},
                  {"optionButton_Main", optionButton_Main},
                  {"backButton_Title", backButton_Title},
                  {"titleWindow", titleWindow},
                  {"startPopup", startPopup},
                  {"startWarningPopup", startWarningPopup},
                  {"exitPopup", exitPopup},
                  {"exitPopup_NoButton", exitPopup_NoButton},
                  {"b_Start", b_Start},
                  {"b_NewGame", b_NewGame},
                  {"b_ContinueGame", b_ContinueGame},
                  {"b_Money", b_Money},
                  {"b_Cash", b_Cash},
                  {"b_MainBack", b_MainBack},
                  {"mainWindow", mainWindow},
                  {"updatePopup", updatePopup}});
}
