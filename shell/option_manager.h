// OptionManager: the options window of the main screen: volumes, achievements, coupons, credits,
// the news page and the way back to the title.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/routine.h"

class BackEndCoupon;
class BackEndEvent;
class BackEndNotice;
class Button;
class InputField;
class Text;
class FadeManager;
class GoogleManager;
class MainManger;
class SoundManager;
class TitleManager;

class OptionManager : public Component {
 public:
  SoundManager* soundM = nullptr;
  MainManger* mainM = nullptr;
  GoogleManager* googleM = nullptr;
  FadeManager* fadeM = nullptr;
  TitleManager* titleM = nullptr;
  GameObject* optionWindow = nullptr;
  Button* backButton_Option = nullptr;
  GameObject* mainWindow = nullptr;
  GameObject* couponPreparePopup = nullptr;
  Button* backButton_couponPopop = nullptr;
  // The coupon popup's outcome label, and the online managers the window's buttons reach.
  Text* couponResultText = nullptr;
  InputField* couponField = nullptr;
  BackEndCoupon* couponM = nullptr;
  BackEndNotice* noticeM = nullptr;
  BackEndEvent* eventM = nullptr;
#ifndef NDEBUG
  // The developer test screen (debug builds only).
  GameObject* developerTestWindow = nullptr;
#endif
  GameObject* gameCreaterPopup = nullptr;
  Button* backButton_GameCreaterPopop = nullptr;
  // The credits, in four parts joined in order (settings of the scene).
  std::string gameCreterText0;
  std::string gameCreterText1;
  std::string gameCreterText2;
  std::string gameCreterText3;
  // The makers' news page (a setting of the scene).
  std::string gameNewsUrl;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  void OnClickOpenOptionWindow();
  void InitOptionWindow();
  void OnClickCloseOptionWindow();
  void OnClickGoToTitleButton();
  void OnClickAchievementButton();
  void OnClickCouponButton();
  void OpenCouponPopup();
  void OnClickCouponPopupCloseButton();
  // Uses the code typed into the coupon popup and tells the player how it went.
  void OnClickUseCouponButton();
  void OnClickNoticeButton();
  void OnClickEventButton();
#ifndef NDEBUG
  void OnClickDeveloperTestButton();
#endif
  void CloseCouponPopup();
  void OnClickGameCreaterButton();
  void OpenGameCreaterPopup();
  void OnClickGameCreaterCloseButton();
  void CloseGameCreaterPopup();
  void OpenGameNewPopup();
  void OpenLanguagePopup() {}
  void CloseLanguagePopup() {}

 private:
  void GoToTitle();
  bool leaving_ = false;
};
