// ScheduleDoingManager: the play-out of a started part of the week, slot by slot. Each tap on
// the next-dialogue button advances the current slot one step: 0 draws the outcome and shows the
// place, time and opening line; 1 the heroine's line and the changes to her numbers; 2 the
// closing line, the income badge and the activity's achievement; 3 the slot's event or the next
// slot. After the last slot of a part the weekday-end or weekend-end routine runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/object.h"
#include "platform/routine.h"
#include "schedule/activity_codes.h"
#include "state/heroine_name.h"

class Button;
class DataController;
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
class Text;
struct ScheduleMenuData;

class ScheduleDoingManager : public Component {
 public:
  // The status values a job's success ratio reads.
  struct JobStatus {
    int str = 0, men = 0, dex = 0, spe = 0, cha = 0, sen = 0, pop = 0;
    int sick = 0;
  };
  // Affection needed for a character's regular events 0-14.
  static constexpr std::array<int, 15> kEventThresholds{5,   30,  60,  90,  130, 170, 210, 260,
                                                        320, 370, 430, 490, 550, 620, 700};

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

  // Window objects, set by the view.
  GameObject* scheduleDoingPanel = nullptr;
  GameObject* eventWindow = nullptr;  // null until the event interpreter exists
  LogTest* logBoard = nullptr;
  Text* characterName = nullptr;
  GameObject* scheduleTime = nullptr;  // its first text is the time label
  Text* characterDialouge = nullptr;
  Image* backgroundImage = nullptr;
  GameObject* myRoomBaseImage = nullptr;
  GameObject* speakerLeftImage = nullptr;   // body, face, clothes, fourth layer
  GameObject* speakerRightImage = nullptr;  // base, face, clothes, hair
  Button* nextDialougeButton = nullptr;
  GameObject* increaseMoney = nullptr;  // its first text is the amount
  GameObject* statusDisplayObj = nullptr;
  GameObject* backMainButton = nullptr;
  std::array<std::string, 21> bgi_sprite{};
  // The heroine's faces for activities (job failure, normal, big success); empty until their art
  // exists, the standing picture carries a face.
  std::array<std::string, 3> charFaceByPtj{};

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
  bool skipMode = false;
  std::string playerName{heroine::kScriptName};

  void Awake() override;
  void Start() override;

  // One step of the current slot (the next-dialogue button, quick mode, the planner's start,
  // and the event window's hand-back when an event or a date ends).
  void SetDisplay();
  // The button's handler: ignored while a part change or an event is under way.
  void OnClickNextDialouge();
  void SetPlayerNameInSchedule(std::string_view _name);
  void InitScheduleDoingManagerData();
  // The main screen's schedule button while a part is under way.
  void ResumePart();
  void ClearScheduleDoingData();
  void SetBackgroundImage();

  // Outcome rules.
  void SetScheduleDoingData();
  static float GetSuccessRatio(const ScheduleMenuData& row, const JobStatus& status);
  float GetSuccessRatio(std::string_view _scheCode) const;
  // One job outcome draw (`draw` is uniform 1-99): 70, 100 or 150.
  static int IncomePercentFor(float _successRatio, int draw);
  int GetIncomePercent(float _successRatio);
  void EventOccurCheckFunc(int _eventCharNum);
  // The arming test of a selected event (`next` its half of the day, `num` its number, -1 when
  // none) on `slot`, with the tested character's affection: the new `eventOn`, or nullopt when it
  // stays as it is. A first queued date of the tested character disarms.
  static std::optional<bool> EventArming(int next, int num, int slot, int affection,
                                         bool firstDateIsCharacter);
  void UnlockScheduleAchievementFunc(std::string_view _scheCode);
  // The two achievement numbers of an activity code, {0, 0} for codes without any.
  static std::array<int, 2> ScheduleAchievements(std::string_view code);
  void InitCount();
  static std::string GetDayAndTime(int _curSche);

  // Whether a part change or an event hand-over is under way (taps do nothing then).
  bool busy() const { return transition_ || waitingForEvent_; }

 private:
  void Step0();
  void Step1();
  void Step2();
  void Step3();
  void ShowSpeakerLine();
  void ShowHeroineLine();
  void ShowPictures(bool left, bool right);
  void ShowLeftCharacter(int wardrobe);
  void ShopAffection(int character);
  void SetLines(int row, schedule::Outcome outcome);
  void MarkSlot(schedule::Outcome outcome);
  void PlayShift();
  void FallBackToHomeRest();
  void PlayLesson(const ScheduleMenuData* row);
  void PlayJob();
  void PlayFreeTime(const ScheduleMenuData* row);
  void PlayDate();
  void ShowIncomeBadge(int amount);
  void FinishSlot();
  // The end of a part and the start of an event, each on the black screen of its fade triple.
  void EndWeekdaySchedule();
  void EndWeekendSchedule();
  void StartEvent();
  // Whether an armed event can take the screen: an event window and a selected script.
  bool CanPlayEvent() const;
  void ShowMainAgain();
  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();
  void CommitPartEnd();

  bool transition_ = false;       // an end-of-part routine or event start is under way
  bool waitingForEvent_ = false;  // the event window has the screen until it hands back
};
