// TitleManager: the title screen: the logo, New game and Continue (the start of a run on a black
// screen), the update notice and the exit popup.
#pragma once

#include "platform/object.h"
#include "platform/routine.h"

class Button;
class ButtonManager;
class DataController;
class FadeManager;
class GoogleManager;
class MainManger;
class RunSetUp;
class SoundManager;

class TitleManager : public Component {
 public:
  // The setting holding the number of the update notice the player asked not to see again.
  static constexpr const char* kPlayerUpdateCountKey = "PlayerUpdateCount";
  static constexpr float kLogoRevealTime = 0.5f;
  static constexpr float kLogoHoldTime = 1.0f;
  static constexpr float kLogoCoverTime = 0.5f;
  static constexpr float kLogoAfterTime = 0.5f;

  GameObject* titleLogObj = nullptr;
  FadeManager* fadeM = nullptr;
  SoundManager* soundM = nullptr;
  ButtonManager* buttonM = nullptr;
  GoogleManager* googleM = nullptr;
  DataController* dataC = nullptr;
  MainManger* mainM = nullptr;
  // The managers that hold a run, which New game and Continue set up in their order.
  RunSetUp* runSetUp = nullptr;
  Button* optionButton_Main = nullptr;
  Button* backButton_Title = nullptr;
  GameObject* titleWindow = nullptr;
  GameObject* startPopup = nullptr;
  GameObject* startWarningPopup = nullptr;
  GameObject* exitPopup = nullptr;
  Button* exitPopup_NoButton = nullptr;
  Button* b_Start = nullptr;
  Button* b_NewGame = nullptr;
  Button* b_ContinueGame = nullptr;
  GameObject* b_Money = nullptr;
  GameObject* b_Cash = nullptr;
  Button* b_MainBack = nullptr;
  GameObject* mainWindow = nullptr;
  GameObject* updatePopup = nullptr;
  int updateNum = 0;
  int playerUpdateCount = 0;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  void NewGameFunc();
  void ContinueGame();
  void ReturnToTitle();
  // Back to the title from a run (the options' button, the end of a run): the main window and
  // the money buttons hidden, the title's music, the back key on the title's back button.
  void ShowTitleAgain();
  void SetContinueButtonActive();
  void DisabledMoneyButton();
  // The start button: shows the popup holding New game and Continue.
  void OnClickStartButton();
  void OnClickCloseStartPopup();
  // The New game button: asks first when a run is in progress, then NewGameFunc.
  void OnClickNewGameButton();
  // New game over a run in progress asks first; these are the warning's two buttons.
  void OnClickStartWarningYes();
  void OnClickStartWarningNo();
  void OnClickOpenExitPopup();
  void OnClickExitPopup_NoButton();
  void OnClickOpenUpdatePopup();
  void OnClickCloseUpdatePopup();
  void OnClickNoRepeatButton();
  void TitleLogoFadeInAndOut();
  void CheckSaveDataExist();

  // Whether a New game or Continue is being carried out (its fade has not ended).
  bool starting() const { return starting_; }

 private:
  Routine TitleLogoFadeInAndOutIE();
  // The work of New game and Continue, on a black screen.
  void StartNewRun();
  void ContinueRun();
  void SetLogoCoverAlpha(float alpha);
  void SetMoneyButtons(bool shown);
  bool starting_ = false;
  RoutineHandle logoRoutine_;
};
