// StatusDisplayManager: the status window (from the main screen or the planner) and the weekly
// settlement window (after every week that does not end the run). Both show the heroine's eight
// values as bars with the change since a reference: while the weekend part is pending the last
// weekly snapshot (the start of this week), while the weekday part is pending the weekday-end
// copy of the last finished week, and the new-run numbers before the first week ends; so each
// shows what the part played last has changed. The settlement adds that part's income and
// expenses and the money left.
#pragma once

#include <array>
#include <string>

#include <pugixml.hpp>

#include "platform/object.h"
#include "schedule/status_rows.h"
#include "state/xml_player_status_data.h"

class Button;
class DataController;
class PlayerLiveData;
class StatBar;
class Text;

class StatusDisplayManager : public Component {
 public:
  static constexpr const char* kLiveSection = "StatusDisplayManager";

  // Links, set in the scene.
  DataController* dataC = nullptr;
  PlayerLiveData* liveData = nullptr;

  // The windows, set by the view: each with its close button and its eight rows (texts label,
  // value, change) with their bars.
  struct Rows {
    std::array<GameObject*, status_rows::kRowCount> obj{};
    std::array<StatBar*, status_rows::kRowCount> before{};
    std::array<StatBar*, status_rows::kRowCount> after{};
  };
  GameObject* statusWindow = nullptr;
  Button* closeButton_Status = nullptr;
  Rows statusObj;
  GameObject* calculateWindow = nullptr;
  Button* closeButton_Caculate = nullptr;
  Rows calculateObj;
  Text* timeText = nullptr;
  Text* incomeValue = nullptr;
  Text* expensesValue = nullptr;
  Text* balanceValue = nullptr;
  std::string statBerSprite_increase;
  std::string statBerSprite_decrease;
  float max_value = status_rows::kFullBar;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // The numbers the windows compare with now, the seven status values with the items in use.
  PlayerStatuseData ReferenceStatus() const;

  // The status window (the main screen's and the planner's status buttons).
  void OpenDisplayStatusWindow();
  void CloseDisplayStatusWindow();
  // The settlement, at the end of a week that ends no run.
  void OpenResultStatsuWindow();
  void CloseResultStatsuWindow();
  // The run set-up: no window at New game and the next round; at Continue the settlement the
  // week end left open.
  void ClearStatusDisplay();
  void InitStatusDisplay();

#ifndef NDEBUG
  // A developer button, in debug builds only: 10 more of value k (the rows' order).
  void AddStatusCheatFunc(int statusNum);
#endif

 private:
  // The record compared with, as play gave it.
  PlayerStatuseData PlayedReference() const;
  void SetStatusWindowData(const Rows& rows);
  void SaveLiveSection(pugi::xml_node section) const;
  void Changed();
};
