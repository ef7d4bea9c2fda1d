// The stat-change popup: its rows, their layout, and the bars moving to the new values.
#include "schedule/change_staus_display.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/links.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "state/data_controller.h"
#include "state/int_math.h"
#include "ui/stat_bar.h"
#include "ui/ui_helpers.h"

namespace {

using status_rows::kRows;

// The spacing of the rows by their number (1 to 8): roomy for a few, closer for many.
constexpr std::array<float, status_rows::kRowCount> kSpacing{70, 70, 70, 70, 66, 62, 62, 62};
// The backdrop's place: centred on this height of the play-out, across its middle.
constexpr float kCentreY = 560;
constexpr float kLeft = 60;
constexpr float kWidth = 600;

constexpr const char* kGainColour = "#0007FF";
constexpr const char* kLossColour = "#FF0000";

}  // namespace

ChangeStausDisplay::Layout ChangeStausDisplay::LayoutFor(int rows) {
  const int n = std::clamp(rows, 1, status_rows::kRowCount);
  const float spacing = kSpacing[static_cast<size_t>(n - 1)];
  return {spacing, 2 * kPadding + static_cast<float>(n - 1) * spacing + kRowHeight};
}

void ChangeStausDisplay::DisplayStatusOn(std::string_view scheCode, int _eduBigSuccess) {
  // A code the menu does not hold (any such text reads as index 0) opens nothing.
  const int index = schedule::ActivityIndex(scheCode);
  const ScheduleMenuData* row =
      schedule::ActivityCode(index) == scheCode ? scheDataC->MenuRow(index) : nullptr;
  if (row == nullptr) return;
  StopRoutine(animation_);
  checkCount = 0;
  for (int k = 0; k < status_rows::kFatigueRow; ++k) {
    const int delta = row->*kRows[static_cast<size_t>(k)].change;
    checkArray[static_cast<size_t>(k)] = delta != 0;
    if (delta == 0) continue;
    const int change = ChangeOf(k, int64_t{_eduBigSuccess} * delta);
    ShowRow(k, delta > 0,
            delta > 0 ? fmt::format("<color={}>+{}</color>", kGainColour, change)
                      : fmt::format("<color={}>{}</color>", kLossColour, change));
  }
  // Fatigue always shows, never multiplied; more of it is a loss.
  const int sic = row->Sic;
  checkArray[status_rows::kFatigueRow] = true;
  const int change = ChangeOf(status_rows::kFatigueRow, sic);
  ShowRow(status_rows::kFatigueRow, sic <= 0,
          sic <= 0 ? fmt::format("<color={}>{}</color>", kGainColour, change)
                   : fmt::format("<color={}>+{}</color>", kLossColour, change));
  SetStatusPosition();
  DisplayStatusWindow();
  UiHelpers::SetActive(statusPopup, true);
  animation_ = StartRoutine(PlayAniForInDeStatus());
}

// The change DataController is about to make: never below 0, as it keeps every value.
int ChangeStausDisplay::ChangeOf(int k, int64_t delta) {
  const size_t i = static_cast<size_t>(k);
  before_[i] = (dataC->*kRows[i].current)();
  after_[i] = AddAtLeastZero(before_[i], delta);
  inDeNum[i] = after_[i] - before_[i];
  return inDeNum[i];
}

void ChangeStausDisplay::ShowRow(int k, bool increase, std::string changeText) {
  const size_t i = static_cast<size_t>(k);
  ++checkCount;
  UiHelpers::SetText(UiHelpers::LabelAt(statusObj[i], 1), fmt::format("{}", before_[i]));
  UiHelpers::SetText(UiHelpers::LabelAt(statusObj[i], 2), std::move(changeText));
  UiHelpers::SetSprite(statusSlider_After[i]->fill,
                       increase ? statBerSprite_increase : statBerSprite_decrease);
}

void ChangeStausDisplay::SetStatusPosition() {
  const Layout layout = LayoutFor(checkCount);
  posY = layout.posY;
  backgroundImage->rectTransform() =
      RectTransform::Box({0, 0}, {kLeft, kCentreY - layout.height / 2}, {kWidth, layout.height});
  int shown = 0;
  for (size_t i = 0; i < statusObj.size(); ++i) {
    statusObj[i]->SetActive(checkArray[i]);
    if (!checkArray[i]) continue;
    statusObj[i]->transform.anchoredPosition = {kPadding,
                                                kPadding + static_cast<float>(shown) * posY};
    ++shown;
  }
}

// Both bars of every row at the value before the change.
void ChangeStausDisplay::DisplayStatusWindow() {
  for (size_t i = 0; i < statusObj.size(); ++i) {
    const float v = static_cast<float>(before_[i]) / max_value;
    statusSlider_Before[i]->SetValue(v);
    statusSlider_After[i]->SetValue(v);
  }
}

// A loss moves the "before" bar down off the "after" bar; a gain the "after" bar up past it.
void ChangeStausDisplay::SetBar(int k, float value) {
  const size_t i = static_cast<size_t>(k);
  (inDeNum[i] < 0 ? statusSlider_Before[i] : statusSlider_After[i])->SetValue(value / max_value);
}

Routine ChangeStausDisplay::PlayAniForInDeStatus() {
  UiHelpers::SetActive(touchPanel, true);
  for (float t = 0; t < aniTime; t += static_cast<float>(Scene::kFixedStep)) {
    for (int k = 0; k < status_rows::kRowCount; ++k) {
      if (!checkArray[static_cast<size_t>(k)]) continue;
      const size_t i = static_cast<size_t>(k);
      SetBar(k, static_cast<float>(before_[i]) + t / aniTime * static_cast<float>(inDeNum[i]));
    }
    co_await NextFixedStep();
  }
  for (int k = 0; k < status_rows::kRowCount; ++k) {
    if (checkArray[static_cast<size_t>(k)])
      SetBar(k, static_cast<float>(after_[static_cast<size_t>(k)]));
  }
  UiHelpers::SetActive(touchPanel, false);
}

void ChangeStausDisplay::DisplayStatusOff() {
  StopRoutine(animation_);
  UiHelpers::SetActive(touchPanel, false);
  checkCount = 0;
  UiHelpers::SetActive(statusPopup, false);
  for (GameObject* row : statusObj) UiHelpers::SetActive(row, false);
}

bool ChangeStausDisplay::BarsMoving() const {
  return touchPanel != nullptr && touchPanel->activeSelf();
}

void ChangeStausDisplay::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"scheDataC", scheDataC},
                  {"statusPopup", statusPopup},
                  {"backgroundImage", backgroundImage},
                  {"touchPanel", touchPanel}});
  links.Required("statusObj", statusObj);
  links.Required("statusSlider_Before", statusSlider_Before);
  links.Required("statusSlider_After", statusSlider_After);
}
