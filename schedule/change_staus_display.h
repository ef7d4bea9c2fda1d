// ChangeStausDisplay: the small popup the play-out shows at step 1 of a slot (unless quick mode
// is on): a row for each status value the slot's activity changes and one for fatigue, each with
// the value before the change, the change in colour and a bar that grows or shrinks to the new
// value over one second, while an overlay takes the taps. It only shows; DataController makes
// the change right after it opens. It closes at step 2.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/routine.h"
#include "schedule/status_rows.h"

class DataController;
class Image;
class ScheduleDataController;
class StatBar;

class ChangeStausDisplay : public Component {
 public:
  // Rows on screen by their number: the spacing between rows and the backdrop's height follow
  // only from it, whatever the popup showed before.
  struct Layout {
    float posY;    // from one row's top to the next
    float height;  // of the backdrop
  };
  static Layout LayoutFor(int rows);
  static constexpr float kRowHeight = 52;
  static constexpr float kPadding = 34;

  // Links, set in the scene (the plan store finds the activity's menu row).
  DataController* dataC = nullptr;
  ScheduleDataController* scheDataC = nullptr;

  // The popup, set by the view: its object, the rows and their bars, the backdrop the rows sit
  // on, and the overlay shown while the bars move.
  GameObject* statusPopup = nullptr;
  std::array<GameObject*, status_rows::kRowCount> statusObj{};
  std::array<StatBar*, status_rows::kRowCount> statusSlider_Before{};
  std::array<StatBar*, status_rows::kRowCount> statusSlider_After{};
  std::string statBerSprite_increase;
  std::string statBerSprite_decrease;
  Image* backgroundImage = nullptr;
  GameObject* touchPanel = nullptr;
  void DeclareLinks(LinkList& links) const override;

  std::array<bool, status_rows::kRowCount> checkArray{};
  std::array<int, status_rows::kRowCount> inDeNum{};  // the change each row shows
  int checkCount = 0;
  float posY = 0;
  float max_value = status_rows::kFullBar;
  float aniTime = 1;

  // Opens the popup for the activity `scheCode` with the values before its change; the seven
  // status changes are multiplied by `_eduBigSuccess` (a lesson's big success: 2).
  void DisplayStatusOn(std::string_view scheCode, int _eduBigSuccess = 1);
  void DisplayStatusOff();
  // Whether the bars are still moving (their overlay takes the taps).
  bool BarsMoving() const;

 private:
  int ChangeOf(int k, int64_t delta);
  void ShowRow(int k, bool increase, std::string changeText);
  void SetStatusPosition();
  void DisplayStatusWindow();
  Routine PlayAniForInDeStatus();
  void SetBar(int k, float value);

  // Each row's value before and after the change, kept here (never read back from a label).
  std::array<int, status_rows::kRowCount> before_{};
  std::array<int, status_rows::kRowCount> after_{};
  RoutineHandle animation_;
};
