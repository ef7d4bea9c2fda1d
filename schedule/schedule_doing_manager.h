// ScheduleDoingManager: the play-out of a started part of the week, slot by slot. Each tap on
// the next-dialogue button advances the current slot one step: 0 draws the outcome and shows the
// place, time and opening line; 1 the heroine's line and the changes to her numbers; 2 the
// closing line, the income badge and the activity's achievement; 3 the slot's event or the next
// slot. After the last slot of a part the weekday-end or weekend-end routine runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/clock.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "schedule/activity_codes.h"
#include "schedule/outcome_rules.h"

class AdmobAdManager;
class ChangeStausDisplay;
class CharacterPortrait;
class DataController;
class DialogueBox;
class EventManager;
class FadeManager;
class GoogleManager;
class Image;
class LogTest;
class MainManger;
class PhoneManager;
class PlayerLiveData;
class ScheduleDataController;
class ScheduleManager;
class SoundManager;
struct ScheduleMenuData;

class ScheduleDoingManager : public Component {
 public:
  // The heroine's faces for activities: after a job's failure, otherwise, after a lesson's big
  // success (entries of charFaceByPtj).
  static constexpr int kFaceJobFailure = 0;
  static constexpr int kFaceNormal = 1;
  static constexpr int kFaceBigSuccess = 2;
  // Its section of the commit record; the skip timer's end there and in the settings.
  static constexpr const char* kLiveSection = "ScheduleDoingManager";
  static constexpr const char* kSkipEndAttribute = "SKIPEND";
  static constexpr const char* kSkipTimerKey = "SkipTimerEndTime";

  // Links, set in the scene.
  GoogleManager* googleM = nullptr;
  FadeManager* fadeM = nullptr;
  SoundManager* soundM = nullptr;
  MainManger* mainM = nullptr;
  PhoneManager* phoneM = nullptr;
  ScheduleDataController* scheDataC = nullptr;
  DataController* dataC = nullptr;
  ScheduleManager* scheM = nullptr;
  EventManager* eventM = nullptr;
  PlayerLiveData* liveData = nullptr;
  AdmobAdManager* admobM = nullptr;             // the offer's rewarded video
  ChangeStausDisplay* statusDisplay = nullptr;  // the stat-change popup

  // Window objects, set by the view.
  GameObject* scheduleDoingPanel = nullptr;
  GameObject* eventWindow = nullptr;  // the story events' window
  LogTest* logBoard = nullptr;
  GameObject* scheduleTime = nullptr;  // its first text is the time label
  DialogueBox* dialogueBox = nullptr;  // the name plate, the line and the next button
  Image* backgroundImage = nullptr;
  GameObject* myRoomBaseImage = nullptr;
  CharacterPortrait* speakerLeftImage = nullptr;   // the shop's character
  CharacterPortrait* speakerRightImage = nullptr;  // the heroine
  GameObject* increaseMoney = nullptr;             // its first text is the amount
  // The main screen the play-out hands back to when a part ends.
  GameObject* backMainButton = nullptr;
  std::array<std::string, 21> bgi_sprite{};
  // The heroine's face numbers for activities, by kFace...
  std::array<int, 3> charFaceByPtj{};

  // The play position and the slot's data.
  int currentSche = 0;  // 0-14
  int cnt_dia = 0;      // step 0-3
  std::string scheCode;
  std::string charName;
  std::string scheTime;
  std::array<std::string, 3> dialouge;
  int dataIndex = 0;
  float successRatio = 0;
  int incomePercent = 100;
  int eduBigSuccess = 1;
  std::array<int, schedule::kCharacterCount> weekFeeling{};
  bool eventInputExist = false;
  bool eventOn = false;
  int eventOnSche = 0;

  // The skip timer and quick mode (schedule/skip_timer.cpp): the timer's end, whether quick
  // mode is on, its interval; the timer button (its first image the button's picture, its
  // second the icon, its first text the time left), shown while the timer runs, the button
  // that offers the timer, the timer button's pictures (0 off, 1 on) and the popups.
  UtcTime skipTimerGoalTime{};
  bool skipMode = false;
  float quickModeTime = 0.1f;
  GameObject* skipTimerButton = nullptr;
  GameObject* skipOfferButton = nullptr;
  std::array<std::string, 2> skipButtonSprite{};
  std::array<std::string, 2> skipIconSpirte{};
  GameObject* buySkipPopup = nullptr;
  GameObject* buySkipNoticePopup = nullptr;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;
  void Start() override;

  // One step of the current slot (the next-dialogue button, quick mode, the planner's start,
  // and the event window's hand-back when an event or a date ends).
  void SetDisplay();
  // The button's handler: ignored while a part change or an event is under way.
  void OnClickNextDialouge();
  // Whether a tap or a quick-mode tick may advance the play-out now: its window shows, no fade,
  // part change, event or date is under way, the stat popup's bars have stopped and the skip
  // timer's popups are closed.
  bool AcceptsAdvance() const;
  void InitScheduleDoingManagerData();
  // The main screen's schedule button while a part is under way.
  void ResumePart();
  void ClearScheduleDoingData();
  void SetBackgroundImage();

  // The slot's set-up by the outcome rules (schedule/outcome_rules.h): its outcome, lines and
  // pictures, the shop's affection and events.
  void SetScheduleDoingData();
  float GetSuccessRatio(std::string_view _scheCode) const;
  int GetIncomePercent(float _successRatio);
  // Queues character c's next event when none is queued, and tests the queued event (possibly
  // another character's) on this slot with character c's affection.
  void EventOccurCheckFunc(int _eventCharNum);
  void UnlockScheduleAchievementFunc(std::string_view _scheCode);
  void InitCount();
  // A time leap: the event queued or armed in the rewound weeks is forgotten.
  void ForgetArmedEvent();
  static std::string GetDayAndTime(int _curSche);

  // Whether a part change or an event hand-over is under way (taps do nothing then).
  bool busy() const { return transition_ || waitingForEvent_; }

  // The skip timer. The stored end: the record's, or the settings key's when it is later (a
  // purchase is written through at once, see SetSkipTimerGoalTime).
  UtcTime GetSkipTimerGoalTime() const;
  // The end becomes `_minutes` from now, never earlier than it already is (a purchase's 20
  // minutes are the longest wait, so a purchase always ends 20 minutes from now, and a video
  // never shortens what is left); written through to the settings key at once, since the
  // premium currency it was paid with is already gone.
  void SetSkipTimerGoalTime(int _minutes);
  bool SkipTimerRunning() const;
  // Shows the timer button and runs its countdown while the timer runs, else hides it.
  void CheckSkipTimerProcess();
  void OnClickBuySkipPopupOpenButton();
  void OnClickBuySkipPopupCloseButton();
  // 300 premium currency for 20 minutes, paid (and the cloud row pushed) before it is granted.
  void OnClickBuyCashSkipButton();
  // The video offer: five minutes of skip timer for a video watched to its end.
  void OnClickWatchSkipAd();
  // After a watched skip video, once SetSkipTimerGoalTime(5) has run.
  void OnClickBuyAdsSkipButton();
  // The timer button: quick mode on or off.
  void SetskipMode();
  void EndQuickMode();

 private:
  void Step0();
  void Step1();
  void Step2();
  void Step3();
  void ShowSpeakerLine();
  void ShowHeroineLine();
  void Say(const std::string& name, const std::string& line);
  void ShowPictures(bool left, bool right);
  void ShowPortrait(CharacterPortrait* portrait, int figure, int face);
  void ShopAffection(int character);
  void SetLines(int row, schedule::Outcome outcome);
  void MarkSlot(schedule::Outcome outcome);
  void PlayShift();
  void FallBackToHomeRest();
  void PlayLesson();
  void PlayJob();
  void PlayFreeTime();
  void PlayDate();
  void ShowIncomeBadge(int amount);
  void FinishSlot();
  // The end of a part and the start of an event, each on the black screen of its fade triple.
  void EndWeekdaySchedule();
  void EndWeekendSchedule();
  void StartEvent();
  void OpenDate();
  // Whether an armed event can take the screen: a script is selected for it.
  bool CanPlayEvent() const;
  void ShowMainAgain();
  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();
  void CommitPartEnd();
  Routine SkipTimerCo();
  Routine QuickModeTimer(uint64_t generation);
  void ShowSkipNotice(const char* text);
  void ShowQuickModePictures(size_t entry);

  bool transition_ = false;       // an end-of-part routine or event start is under way
  bool waitingForEvent_ = false;  // the event window has the screen until it hands back
  // The slot's menu row, looked up once when the slot is set up; null for a date.
  const ScheduleMenuData* row_ = nullptr;
  int leftFigure_ = 0;       // the figure a shift shows on the left
  int heroineFace_ = 0;      // the entry of charFaceByPtj the heroine shows
  bool dateToPlay_ = false;  // the date slot being played has its date first in the queue
  RoutineHandle skipCountdown_;
  // Each switch of quick mode starts a new generation; a loop of an older one ends at its next
  // tick, so at most one loop ever advances the play-out.
  uint64_t quickGeneration_ = 0;
};
