// OptionManager: the options window and the way back to the title.
#include "shell/option_manager.h"

#include <utility>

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

void OptionManager::Start() { InitOptionWindow(); }

void OptionManager::OnClickOpenOptionWindow() {
  // The options belong to the main screen: the back key during the opening opens nothing.
  if (mainWindow != nullptr && !mainWindow->activeInHierarchy()) return;
  SetActive(optionWindow, true);
  InitOptionWindow();
}

void OptionManager::InitOptionWindow() {
  if (soundM == nullptr) return;
  soundM->InitSoundVolume();
  // The sliders start where the stored volumes are, so they agree with their labels.
  for (auto [slider, source] : {std::pair{soundM->background_slider, soundM->bgm_audio},
                                std::pair{soundM->effect_slider, soundM->effect_audio},
                                std::pair{soundM->voice_slider, soundM->voice_audio}}) {
    if (slider != nullptr && source != nullptr) slider->SetValueWithoutNotify(source->volume);
  }
}

void OptionManager::OnClickCloseOptionWindow() { SetActive(optionWindow, false); }

void OptionManager::OnClickGoToTitleButton() {
  fadeM->SwapOnBlack(*this, leaving_, [this] { GoToTitle(); });
}

void OptionManager::GoToTitle() {
  SetActive(optionWindow, false);
  titleM->ShowTitleAgain();
}

void OptionManager::OnClickAchievementButton() {
  if (googleM != nullptr) googleM->OpenAchievementBoard();
}

void OptionManager::OnClickCouponButton() { OpenCouponPopup(); }

void OptionManager::OpenCouponPopup() { SetActive(couponPreparePopup, true); }

void OptionManager::OnClickCouponPopupCloseButton() { CloseCouponPopup(); }

void OptionManager::CloseCouponPopup() { SetActive(couponPreparePopup, false); }

void OptionManager::OnClickGameCreaterButton() { OpenGameCreaterPopup(); }

void OptionManager::OpenGameCreaterPopup() {
  SetActive(gameCreaterPopup, true);
  SetText(LabelAt(gameCreaterPopup, 0),
          gameCreterText0 + gameCreterText1 + gameCreterText2 + gameCreterText3);
}

void OptionManager::OnClickGameCreaterCloseButton() { CloseGameCreaterPopup(); }

void OptionManager::CloseGameCreaterPopup() { SetActive(gameCreaterPopup, false); }

void OptionManager::OpenGameNewPopup() { Application::OpenURL(scene().platform(), gameNewsUrl); }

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
                  {"backButton_GameCreaterPopop", backButton_GameCreaterPopop}});
}
