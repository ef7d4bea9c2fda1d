// ResumeManager: job applications by résumé. The application window shows one flower shop at a
// time (picture, description, characters, work days, minimums, weekly wage) and sends the
// résumé held; the outcome is drawn and a hire made at once, when it is sent, and committed with
// the run; the shop's call and answer that follow only tell it. After each sending a real-time
// wait of 20 hours gives the next résumé, counted down on two timer buttons (main screen,
// planner); 2000 premium currency, the cash shop's résumé item or a video shorten it. The third
// and fourth shops stay locked until the album holds an ending.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include <pugixml.hpp>

#include "platform/clock.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "schedule/activity_codes.h"
#include "schedule/resume_rules.h"

class AdmobAdManager;
class Button;
class CharacterPortrait;
class DataController;
class Image;
class MainManger;
class PlayerLiveData;
class ScheduleDataController;
class ScheduleManager;
class Text;
class XmlAlbumData;

class ResumeManager : public Component {
 public:
  static constexpr const char* kLiveSection = "ResumeManager";
  static constexpr const char* kTimerKey = "ResumeTimerEndTime";
  static constexpr std::chrono::hours kWait{20};
  static constexpr int kPrice = 2000;

  // Where an application stands after it was sent: the popups that tell it, in turn.
  enum class Step { kNone = 0, kSent = 1, kCall = 2, kAnswer = 3, kScheduled = 4 };

  // Links, set in the scene. The album's pages come from the album file's reader.
  ScheduleDataController* scheDataC = nullptr;
  DataController* dataC = nullptr;
  MainManger* mainM = nullptr;
  ScheduleManager* scheM = nullptr;
  XmlAlbumData* xmlAlbumData = nullptr;
  PlayerLiveData* liveData = nullptr;
  AdmobAdManager* admobM = nullptr;  // the offer's rewarded video

  // Set by the view. The timer buttons' first text is the countdown.
  GameObject* resumeTimer_main = nullptr;
  GameObject* resumeTimer_sche = nullptr;
  GameObject* resumeTimerPopup = nullptr;
  GameObject* resumeTimerNoticePopup = nullptr;
  GameObject* resumePopup = nullptr;  // the application window
  Button* backButton_Resume = nullptr;
  GameObject* submitResumePopup = nullptr;
  GameObject* submitConfirmPopup = nullptr;
  GameObject* noticeContactPopup = nullptr;
  GameObject* noticeMessagePopup = nullptr;  // texts: the caller's name, the answer
  CharacterPortrait* noticeMessagePopup_Standing = nullptr;
  GameObject* noticeScheduleInputPopup = nullptr;
  GameObject* submitWarningPopup = nullptr;
  // The shop page.
  std::array<GameObject*, resume::kShopCount> storeButton{};  // tabs; "Active" marks the shown one
  Image* selectStoreImage = nullptr;
  std::array<std::string, resume::kShopCount> selectStoreSprite{};
  Text* storeName = nullptr;
  Text* storeExplain = nullptr;
  Text* heldText = nullptr;  // the résumé held, or the wait for the next
  std::array<CharacterPortrait*, 2> characterImgae{};
  std::array<GameObject*, schedule::kSlotCount> workTimeImage{};  // an image and a text each
  std::array<Color, resume::kShopCount> storeInputColor{};
  std::array<GameObject*, resume::kRequirementRows> needStatus{};  // an image and a text each
  std::array<std::string, 3> needStatusSprite{};                   // met, not met, empty
  Text* weekIncome = nullptr;
  Button* submitButton = nullptr;
  void DeclareLinks(LinkList& links) const override;

  int selectStore = 0;
  int selectStrorePassRatio = 0;  // the chance captured when the résumé is about to go
  int submitStore = -1;           // the shop captured then
  bool storePass = true;          // the outcome of the application last sent
  int pendingStore = -1;          // the shop of the application being told
  Step pendingStep = Step::kNone;
  UtcTime goalTime{};  // the end of the wait

  void Awake() override;
  void Start() override;

  // The run set-up: New game and the next round drop an application being told; Continue
  // brings it and the wait back from the commit record.
  void ClearResumeData();
  void InitResumeData();

  // The wait. The cash shop's résumé item ends it now, granting the résumé at once (so it can
  // never be paid for twice); the résumé video takes hours off it.
  void SetResumeTimerNowTime();
  void SubResumeTimerTime(int hours);
  void CheckResumeTimerPorcess();
  bool Waiting() const;

  // Button handlers.
  void OnClickOpenResumeWindow();
  void OnClickCloseResumeWindow();
  void ChangeStoreContent(int storeIndex);
  void OnClickResumeTimerButton();
  void OnClickResumeTimerCloseButton();
  // 2000 premium currency: paid (the cloud row pushed) before the résumé is granted.
  void OnClickBuyCashResume();
  // The video offer: four hours off the wait for a video watched to its end.
  void OnClickWatchResumeAd();
  void SubmitFunc();
  void SubmitResumeFunc();
  void SubmitConfirmFunc();
  void NoticeContactConfirmFunc();
  void NoticeInputFunc();
  void ResumeLastConfirmFunc();
#ifndef NDEBUG
  // A developer button, in debug builds only: one more résumé and the wait ended now.
  void AddResumeCheat();
#endif

 private:
  resume::Status CurrentStatus() const;
  void SetResumeSubmitButtonState();
  void ShowWorkDays(int k);
  void ShowRequirements(int k);
  void ShowCharacters(int k);
  void ShowStep();
  void ShowCaller(int k, bool pass);
  void Warn(const char* text);
  void TimerNotice(const char* text);
  void GrantResume();
  void ShowCountdown();
  Routine ResumeTimerCo();
  void PlaceShifts(int k);
  void Changed();
  void SaveLiveSection(pugi::xml_node section) const;
  void DeriveLiveSection(pugi::xml_node section);
  std::string ShopName(int k) const;

  RoutineHandle countdown_;
};
