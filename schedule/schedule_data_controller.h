// ScheduleDataController: the week being planned and played (the 14-slot plan, its stored keys
// and its outcome digits), the run's week records, and the activity dialogue table.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "schedule/activity_codes.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_schedule_data.h"
#include "state/xml_schedule_store_data.h"

class DataController;
class PlayerLiveData;

class ScheduleDataController : public Component {
 public:
  // One activity's lines: the start line, then the middle and end lines of each outcome.
  struct MenuData {
    std::string name;
    std::string speaker;
    std::string startDialouge;
    std::string midFailureDialouge;
    std::string endFailureDialouge;
    std::string midSuccessDialouge;
    std::string endSuccessDialouge;
    std::string midBigSuccessDialouge;
    std::string endBigSuccessDialouge;
  };
  // The dialogue table, row = activity index 0-22.
  static const std::array<MenuData, schedule::kDialogueRows> menuData;

  // Links, set in the scene.
  DataController* dataC = nullptr;
  XmlScheduleData* xmlScheData = nullptr;
  XmlScheduleStoreData* xmlScheStoreData = nullptr;
  XmlPlayerScheduleData* xmlPlayScheData = nullptr;
  PlayerLiveData* liveData = nullptr;

  int currentWeek = 0;
  // The codes of the part about to start, written by the planner before SetShcedule...Data.
  std::string monAm, monPm, tueAm, tuePm, wedAm, wedPm, thuAm, thuPm, friAm, friPm;
  std::string satAm, satPm, sunAm, sunPm;

  // The week records of the current run: the very list the week-plan file holds as its last round.
  std::shared_ptr<PlayerScheduleList> playScheData = std::make_shared<PlayerScheduleList>();
  // The current plan; played slots carry their outcome digit.
  PlayerScheduleData inputData;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // The activity menu and the shop list (the read-only content tables), empty until loaded.
  const std::vector<ScheduleMenuData>& scheMenuData() const;
  const std::vector<ScheduleStoreData>& scheStoreData() const;
  // The menu row of an activity index, or of a code (its outcome digit dropped); null when the
  // menu has no such row.
  const ScheduleMenuData* MenuRow(int index) const;
  const ScheduleMenuData* MenuRowByCode(std::string_view code) const;

  // Continue: records from the file (which start-up brought in line with the commit record) and
  // the plan from the record.
  void InitScheduleDataControllerData();
  // New game: an empty run, every plan key empty.
  void ClearScheduleDataControllerData();
  // After an ending: a new round, then the new-game steps.
  void SetNextRoundScheduleData();
  // A part starts: the staged codes become the part's slots and are stored under their keys.
  void SetShceduleWeekdayData();
  void SetShceduleWeekendData();
  // Week end: the played plan becomes a week record, the keys are emptied.
  void SavePlayerScheduleData();
  // Time leap of n weeks (1 <= n <= min(4, records), else refused); `isWeekday` 1 = weekend part
  // pending.
  bool SubPlayerScheduleDataByTimeleap(int _timeleapCount, int _isWeekday);
  void SetCurrentWeek();

  // Writes slot `slot`'s code into the plan (the play-out's outcome digits).
  void SetPlanSlot(int slot, std::string code);

 private:
  void Changed();
  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();
  void DeriveLiveSection(pugi::xml_node section);
};
