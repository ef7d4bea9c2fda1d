// ScheduleManager: the week planner. The player fills the pending part of the week from three
// menu tabs; hired shops' shifts, the sick plan and the date stand in fixed slots; Start plays
// the part. Also the week transitions: part locking, the next week, browsing past weeks and the
// rebuild from the stored plan.
//
// The 14 slots are a model (`slots`) that the window only shows: a past week is drawn from its
// record without touching the model, and the sums are worked out from the model's picked slots.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "schedule/activity_codes.h"

class Button;
class ButtonManager;
class DataController;
class EventManager;
class FadeManager;
class MainManger;
class PhoneManager;
class PlayerLiveData;
class ScheduleDataController;
class ScheduleDoingManager;
class SoundManager;
class Text;
class VideoAdsManager;

class ScheduleManager : public Component {
 public:
  // How a slot got its activity: only picks can be removed freely and count in the sums.
  enum class SlotOrigin { kEmpty, kPicked, kShop, kSick, kDate, kStored };
  struct PlanSlot {
    std::string code;   // plain code, or the stored code (a time leap may leave a digit on it)
    std::string label;  // empty exactly when the slot is empty
    SlotOrigin origin = SlotOrigin::kEmpty;
    bool removable = false;  // a tap removes the pick (or offers to quit the shop)
    int sprite = -1;         // entry of ui_DayByScheduleType; -1 when empty
    bool operator==(const PlanSlot&) const = default;
  };
  enum class Tab { kStudy = 0, kArbeit = 1, kRest = 2 };
  static constexpr int kMenuButtons = 12;
  static constexpr const char* kDoingKey = "IsDoingSchedule";     // stored settings key
  static constexpr const char* kLiveSection = "ScheduleManager";  // its live-record section
  static constexpr int kRealMenuButtons = 6;

  // Links, set in the scene.
  FadeManager* fadeM = nullptr;
  SoundManager* soundM = nullptr;
  ScheduleDataController* scheDataC = nullptr;
  DataController* dataC = nullptr;
  VideoAdsManager* videoAdM = nullptr;
  ButtonManager* buttonM = nullptr;
  MainManger* mainM = nullptr;
  PhoneManager* phoneM = nullptr;
  ScheduleDoingManager* scheDoingM = nullptr;
  EventManager* eventM = nullptr;
  PlayerLiveData* liveData = nullptr;

  // Window objects, set by the view.
  GameObject* scheduleInputWindow = nullptr;
  Button* backButton_Schedule = nullptr;
  GameObject* scheduleDoingWindow = nullptr;
  GameObject* inputSchedule_weekend = nullptr;
  GameObject* timeImage = nullptr;  // three texts: shown week, previous, next
  Text* m_yearAndWeekDisplay = nullptr;
  Button* nextButton = nullptr;
  Button* pastButton = nullptr;
  Button* startButton = nullptr;
  GameObject* costAndIncomeImage = nullptr;  // two texts: the words, the sums
  GameObject* overCostPopup = nullptr;
  GameObject* noticePopup = nullptr;
  GameObject* startNoticePopup = nullptr;
  GameObject* startWarningPopup = nullptr;
  GameObject* deleteStorePopup = nullptr;
  GameObject* scheduleInputInformationPopup = nullptr;
  std::array<GameObject*, schedule::kSlotCount> weekButton{};
  std::array<GameObject*, kMenuButtons> selectButton{};
  std::array<GameObject*, 3> menuTypeButton{};

  // Menu button backgrounds (lessons, jobs, free time, placeholder) and slot pictures by entry
  // (shops 1-4, lesson, job, free time, others by digit). No art yet: the colours stand in, and
  // tint the pictures once they exist.
  std::array<std::string, 4> sprite_SelectMenu{};
  std::array<Color, 4> selectMenuColor{Color::Rgb(0xFBE3E3), Color::Rgb(0xE3EEDC),
                                       Color::Rgb(0xFFF1DF), Color::Rgb(0xEEEEEE)};
  std::array<std::string, 11> ui_DayByScheduleType{};
  std::array<Color, 11> dayByScheduleColor{
      Color::Rgb(0xF4C2C2), Color::Rgb(0xE8A0A8), Color::Rgb(0xD9A5C0), Color::Rgb(0xC9A3B0),
      Color::Rgb(0xA8C8E8), Color::Rgb(0xF2C879), Color::Rgb(0xB5C9A8), Color::Rgb(0xE09090),
      Color::Rgb(0xD8B4E2), Color::Rgb(0xD8B4E2), Color::Rgb(0xD8B4E2)};

  // The model of the current week and its sums (the picks of the pending part).
  std::array<PlanSlot, schedule::kSlotCount> slots{};
  std::array<std::string, 18> scheMenuStatus;  // effect lines of menu rows 4-21
  int sumScheCost = 0;
  int sumScheIncome = 0;
  int isWeekday = 0;  // the pending part: 0 weekday, 1 weekend
  int isDoingSchedule = 0;
  int currentWeek = 0;  // number of week records
  int selectWeek = 0;   // the week shown
  Tab shownTab = Tab::kStudy;
  std::array<std::string, kMenuButtons> selectButtonCode;  // codes of the shown tab's buttons
  std::string selectMenu;                                  // code of the menu button tapped last
  std::string deleteStoreCode;                             // the shop the quit popup asks about

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;
  void Start() override;

  // Calls from other managers.
  void OpenScheduleInputWindow();
  void ClearScheduleMangerData();
  static int GetScheduleNumberByCode(std::string_view scheCode);
  static int GetSpriteByScheduleType(std::string_view code);
  // How a played slot of a week record is drawn: the activity's name, its picture's entry (-1
  // for an empty slot), and whether it is darkened (a failed lesson or outing; failed jobs are
  // not).
  struct SlotLook {
    std::string label;
    int sprite = -1;
    bool failed = false;
  };
  SlotLook PlayedSlotLook(std::string_view played) const;

  // Button handlers.
  void CloseScheduleInputWindow();
  void ClickStudyButton();
  void ClickArbeitButton();
  void ClickRestButton();
  void SetMenuToDay(int button);  // menu button 0-11 of the shown tab
  void CheckScheduleCodeForDelete(int slot);
  void DeleteFixedSchedule();
  void StartOpenWindow();
  void CheckScheduleDoingConfirmFunc();
  void OnClickGetMoneyByAd_Yes();
  void OnClickGetMoneyByAd_No();
  void OpenScheduleInputInformationPopup();
  void ChangePastWeek();
  void ChangeNextWeek();

  // Week transitions.
  void SetStoreSchedule(int storeIndex);
  void SetSickSchedule(bool hospital);
  void SetDateSchedule();
  void SetWeekendState();
  void SetWeekdayState();
  void InitCount();
  void SetNextWeek();
  // The time leap's rollback, whole in one call and one commit: n weeks of records and
  // snapshots go, the numbers of the week returned to come back, the dates queued and the event
  // armed are dropped, and the planner is drawn again from the plan store. Refused (false, nothing
  // changed) while a part is being started or played, or unless 1 <= n <= min(4, finished weeks).
  bool RollBackWeeks(int n);
  void InitScheduleInputWindow();
  void RebuildFromPlan();
  void ClearInputSchedule();

  // The first and one-past-last slot of the pending part.
  int PartBegin() const { return isWeekday == 0 ? 0 : schedule::kWeekendFirst; }
  int PartEnd() const { return isWeekday == 0 ? schedule::kWeekdaySlots : schedule::kSlotCount; }
  // Whether Start would play the part now (every slot filled, current week shown, none running).
  bool PartFilled() const;
  // Whether the plan store holds a code for every slot of the pending part.
  bool PartPlanned() const;
  bool starting() const { return starting_; }

 private:
  static void SetInteractable(Button* button, bool interactable);
  void ShowTab(Tab tab);
  void SetMenuDisplayData();
  void FillSlot(int slot, std::string code, std::string label, SlotOrigin origin, bool removable,
                int sprite);
  void DeleteSchedule(int slot);
  void ComputeSums();
  void StartPart();
  // The part's start, on a black screen.
  void StartScheduleFunc();
  void SetShceduleData();
  void ResetWeekBrowsing();
  void Render();
  void RenderSlot(int slot, int sprite, std::string_view label, bool dark);
  void RenderPastWeek(int week);
  void RenderWeekTexts();
  void RenderSums();
  std::string WeekLabel(int week) const;
  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();
  void StoreDoing(int value);
  void Changed();

  bool starting_ = false;  // a part start runs (its fade is under way)
};
