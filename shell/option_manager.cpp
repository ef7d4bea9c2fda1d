// OptionManager: the options window and the way back to the title.
#include "shell/option_manager.h"

#include <utility>

#include "online/back_end_coupon.h"
#include "online/back_end_event.h"
#include "online/back_end_notice.h"
#include "online/google_manager.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/links.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/fade_manager.h"
#include "shell/sound_manager.h"
#include "shell/title_manager.h"
#include "ui/ui_helpers.h"

using namespace UiHelpers;

namespace {

// Handles the buttons of the options window: it opens and closes the window and its popups, passes
// requests to the online managers, and leads back to the title. Opening runs InitOptionWindow each
// time, so the sliders match the current volumes. Most of the online managers' buttons simply do
// nothing when their link is null. The coupon result travels from UseCoupon through the table
// below to the label in the popup.
struct CouponOutcomeText {
  BackEndCoupon::Outcome outcome;
  const char* text;
};

// An outcome without a row here leaves the label as it was, so a new Outcome value needs its own
// text.
constexpr CouponOutcomeText kCouponOutcomeTexts[] = {
    {BackEndCoupon::Outcome::Used, "쿠폰을 사용했어요."},
    {BackEndCoupon::Outcome::SerialUsed, "이미 사용된 쿠폰 번호예요."},
    {BackEndCoupon::Outcome::AllUsed, "기간이 끝났거나 모두 사용된 쿠폰이에요."},
    {BackEndCoupon::Outcome::UsedBefore, "이미 사용한 쿠폰이에요."},
    {BackEndCoupon::Outcome::Failed, "쿠폰 번호를 다시 확인해 주세요."},
};

}  // namespace

// Volumes are set up at the start, not just when the player first opens the window.
void OptionManager::Start() { InitOptionWindow(); }

void OptionManager::OnClickOpenOptionWindow() {
  // The options belong to the main screen: the back key during the opening opens nothing.
  if (mainWindow != nullptr && !mainWindow->activeInHierarchy()) return;
  SetActive(optionWindow, true);
  InitOptionWindow();
}

// InitSoundVolume has to come first, because the loop copies the volumes of the audio sources into
// the sliders.
void OptionManager::InitOptionWindow() {
  if (soundM == nullptr) return;
  soundM->InitSoundVolume();
  // The sliders start where the stored volumes are, so they agree with their labels.
  for (auto [slider, source] : {std::pair{soundM->background_slider, soundM->bgm_audio},
                                std::pair{soundM->effect_slider, soundM->effect_audio},
                                std::pair{soundM->voice_slider, soundM->voice_audio}}) {
    // Setting the value without notifying keeps the sliders' change handlers, which call the
    // SetVolume methods of SoundManager, from running just because the window opens.
    if (slider != nullptr && source != nullptr) slider->SetValueWithoutNotify(source->volume);
  }
}

void OptionManager::OnClickCloseOptionWindow() { SetActive(optionWindow, false); }

// GoToTitle is handed to the fade as a callback, so the screens change when the fade calls it and
// not at the press. fadeM, like titleM below, is used without a null check and must be linked.
void OptionManager::OnClickGoToTitleButton() {
  fadeM->SwapOnBlack(*this, leaving_, [this] { GoToTitle(); });
}

void OptionManager::GoToTitle() {
  // The window is a child of the main window and keeps its own active flag; left open, it would
  // show again as soon as the main window came back.
  SetActive(optionWindow, false);
  titleM->ShowTitleAgain();
}

void OptionManager::OnClickAchievementButton() {
  if (googleM != nullptr) googleM->OpenAchievementBoard();
}

void OptionManager::OnClickCouponButton() { OpenCouponPopup(); }

void OptionManager::OpenCouponPopup() {
  // Clears the outcome of the last attempt before the popup shows, so an old message is not taken
  // for a new one.
  SetText(couponResultText, "");
  SetActive(couponPreparePopup, true);
}

// UseCoupon gives its outcome as a return value, so the text can be set in the same call. The
// popup stays open, and the player can read the result or try another code.
void OptionManager::OnClickUseCouponButton() {
  if (couponM == nullptr) return;
  const BackEndCoupon::Outcome outcome = couponM->UseCoupon();
  for (const CouponOutcomeText& entry : kCouponOutcomeTexts) {
    if (entry.outcome == outcome) SetText(couponResultText, entry.text);
  }
}

void OptionManager::OnClickNoticeButton() {
  if (noticeM != nullptr) noticeM->OnClickNoticeList();
}

void OptionManager::OnClickEventButton() {
  if (eventM != nullptr) eventM->OnClickEventList();
}

#ifndef NDEBUG
void OptionManager::OnClickDeveloperTestButton() { SetActive(developerTestWindow, true); }
#endif

void OptionManager::OnClickCouponPopupCloseButton() { CloseCouponPopup(); }

void OptionManager::CloseCouponPopup() { SetActive(couponPreparePopup, false); }

void OptionManager::OnClickGameCreaterButton() { OpenGameCreaterPopup(); }

void OptionManager::OpenGameCreaterPopup() {
  SetActive(gameCreaterPopup, true);
  // The four parts are joined with nothing between them, so line breaks must be in the parts
  // themselves. The text goes to label 0 of the popup; a label placed before it would receive the
  // credits instead.
  SetText(LabelAt(gameCreaterPopup, 0),
          gameCreterText0 + gameCreterText1 + gameCreterText2 + gameCreterText3);
}

void OptionManager::OnClickGameCreaterCloseButton() { CloseGameCreaterPopup(); }

void OptionManager::CloseGameCreaterPopup() { SetActive(gameCreaterPopup, false); }

void OptionManager::OpenGameNewPopup() { Application::OpenURL(scene().platform(), gameNewsUrl); }

// Pairs each link with its name for the check. A new pointer that must be set belongs here too;
// the credits and the news address are plain strings and are not listed.
void OptionManager::DeclareLinks(LinkList& links) const {
  links.Required({{"soundM", soundM},
                  {"mainM", mainM},
                  {"googleM", googleM},
                  {"fadeM", fadeM},
                  {"titleM", titleM},
                  {"optionWindow", optionWindow},
                  {"backButton_Option", backButton_Option},
                  {"mainWindow", mainWindow},
                  {"couponPreparePopup", couponPreparePopup},
                  {"backButton_couponPopop", backButton_couponPopop},
                  {"gameCreaterPopup", gameCreaterPopup},
                  {"backButton_GameCreaterPopop", backButton_GameCreaterPopop},
                  {"couponResultText", couponResultText},
                  {"couponField", couponField},
                  {"couponM", couponM},
                  {"noticeM", noticeM},
                  {"eventM", eventM}});
#ifndef NDEBUG
  // This needs the same guard as the field, which does not exist in release builds.
  links.Required({{"developerTestWindow", developerTestWindow}});
#endif
}
