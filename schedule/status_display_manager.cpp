// The status and settlement windows: the reference they compare with, their rows, the
// settlement's money, and the settlement a week end leaves open in the commit record.
#include "schedule/status_display_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/links.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "ui/stat_bar.h"
#include "ui/ui_helpers.h"

namespace {

using status_rows::kRows;

constexpr const char* kGainColour = "#191ff0";
constexpr const char* kLossColour = "#f22323";
constexpr const char* kSettlementAttribute = "SETTLEMENT";

// "+d" for a rise (a change of 0 is a rise), "d" with its minus sign for a fall, coloured as
// good or bad news: for fatigue a rise is bad.
std::string ChangeText(int k, int current, int reference) {
  const int d = current - reference;
  const bool rise = current >= reference;
  // The comparison flips the verdict for the fatigue row alone. Fatigue going from 30 to 40 gives
  // true != true, so "+10" appears in the loss colour; strength making the same move gives false
  // != true, the gain colour.
  const bool good = (k == status_rows::kFatigueRow) != rise;
  return fmt::format("<color={}>{}{}</color>", good ? kGainColour : kLossColour, rise ? "+" : "",
                     d);
}

}  // namespace

void StatusDisplayManager::Awake() {
  // Only saving goes through a callback; the restore slot stays empty because InitStatusDisplay
  // reads the section itself during the run set-up.
  liveData->AddSection(
      {kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); }, {}});
}

void StatusDisplayManager::Changed() { liveData->MarkDirty(); }

// The record is of what play gave; the live values shown add the items in use, so the record
// does too.
PlayerStatuseData StatusDisplayManager::ReferenceStatus() const {
  return dataC->ShownWithItemsInUse(PlayedReference());
}

// Picks the snapshot by the part that is pending. With three finished weeks and the weekday part
// pending, lastWeek is 2 and the copy under key 2 is used; if there is no such copy, the third
// weekly snapshot stands in.
PlayerStatuseData StatusDisplayManager::PlayedReference() const {
  const PlayerStatusList& weeks = *dataC->playerStatusList;
  // Has to come first: with no finished week there is no back() to read and lastWeek would be -1.
  if (weeks.empty()) return DataController::NewGameNumbers();
  if (dataC->GetDayOrEnd() == 1) return weeks.back();
  const int lastWeek = static_cast<int>(weeks.size()) - 1;
  const auto copy = dataC->weekdayEnds.find(lastWeek);
  return copy != dataC->weekdayEnds.end() ? copy->second : weeks.back();
}

// Fills either window's rows from the live getters and the matching snapshot fields. Row k of the
// view, kRows[k] and the change text all share one index, so their orders must agree.
void StatusDisplayManager::SetStatusWindowData(const Rows& rows) {
  const PlayerStatuseData reference = ReferenceStatus();
  for (int k = 0; k < status_rows::kRowCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    const int cur = (dataC->*kRows[i].current)();
    const int bef = reference.*kRows[i].snapshot;
    // The before bar takes the smaller value and the after bar the larger, whichever is current. A
    // rise from 50 to 70 and a fall from 70 to 50 both give bars of 50 and 70, and only the after
    // bar's sprite tells them apart.
    rows.before[i]->SetValue(static_cast<float>(std::min(cur, bef)) / max_value);
    rows.after[i]->SetValue(static_cast<float>(std::max(cur, bef)) / max_value);
    const bool rise = bef <= cur;
    // The same rule as in ChangeText, so that the bar and the change text give the same verdict;
    // change both together.
    const bool good = (k == status_rows::kFatigueRow) != rise;
    UiHelpers::SetSprite(rows.after[i]->fill,
                         good ? statBerSprite_increase : statBerSprite_decrease);
    // The number shown stops at max_value, while the change beside it is worked out from the
    // uncapped values.
    UiHelpers::SetText(UiHelpers::LabelAt(rows.obj[i], 1),
                       fmt::format("{}", std::min(cur, static_cast<int>(max_value))));
    UiHelpers::SetText(UiHelpers::LabelAt(rows.obj[i], 2), ChangeText(k, cur, bef));
  }
}

void StatusDisplayManager::OpenDisplayStatusWindow() {
  UiHelpers::SetActive(statusWindow, true);
  SetStatusWindowData(statusObj);
}

void StatusDisplayManager::CloseDisplayStatusWindow() { UiHelpers::SetActive(statusWindow, false); }

void StatusDisplayManager::OpenResultStatsuWindow() {
  const PlayerStatuseData reference = ReferenceStatus();
  UiHelpers::SetActive(calculateWindow, true);
  UiHelpers::SetText(
      timeText, MainManger::GetYearSeasonWeek(static_cast<int>(dataC->playerStatusList->size())));
  // Income and expenses are running totals, so the part's share is the difference from the
  // reference: a total of 1200 against 900 shows 300. The balance below is the money held now, not
  // a difference.
  UiHelpers::SetText(incomeValue, fmt::format("{}", dataC->GetIncome() - reference.Income));
  UiHelpers::SetText(expensesValue, fmt::format("{}", dataC->GetExpenses() - reference.Expenses));
  UiHelpers::SetText(balanceValue, fmt::format("{}", dataC->GetMoney()));
  SetStatusWindowData(calculateObj);
  // The record keeps whether this window is open, so opening it and closing it both mark the live
  // data as changed.
  Changed();
}

void StatusDisplayManager::CloseResultStatsuWindow() {
  UiHelpers::SetActive(calculateWindow, false);
  Changed();
}

void StatusDisplayManager::ClearStatusDisplay() {
  UiHelpers::SetActive(statusWindow, false);
  UiHelpers::SetActive(calculateWindow, false);
  Changed();
}

// Outside a restore the settlement window is left as it is. During one, only the open flag is read
// back; the figures are worked out again from the restored run, so the player's data must be in
// place before this call.
void StatusDisplayManager::InitStatusDisplay() {
  UiHelpers::SetActive(statusWindow, false);
  if (!liveData->Restoring()) return;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  // A missing section or attribute counts as a closed settlement.
  const bool open = section && section->attribute(kSettlementAttribute).as_bool(false);
  if (open) {
    OpenResultStatsuWindow();
  } else {
    UiHelpers::SetActive(calculateWindow, false);
  }
}

void StatusDisplayManager::SaveLiveSection(pugi::xml_node section) const {
  // Writes false when the window has not been built yet.
  section.append_attribute(kSettlementAttribute)
      .set_value(calculateWindow != nullptr && calculateWindow->activeSelf());
}

#ifndef NDEBUG
void StatusDisplayManager::AddStatusCheatFunc(int statusNum) {
  using Add = void (DataController::*)(int);
  // The entries must follow the order of kRows, since statusNum is a row index. If kRowCount grew
  // without a new entry here, the last slot would be a null member pointer.
  constexpr std::array<Add, status_rows::kRowCount> kAdd{
      &DataController::AddStrength, &DataController::AddMental, &DataController::AddDexterity,
      &DataController::AddSpeak,    &DataController::AddCharm,  &DataController::AddSensitivity,
      &DataController::AddPopular,  &DataController::AddSick};
  constexpr int kCheatAmount = 10;
  if (statusNum < 0 || statusNum >= status_rows::kRowCount) return;
  (dataC->*kAdd[static_cast<size_t>(statusNum)])(kCheatAmount);
}
#endif

// Names the scene links and the parts the view fills in. A new pointer set by the view belongs in
// this list too.
void StatusDisplayManager::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"liveData", liveData},
                  {"statusWindow", statusWindow},
                  {"closeButton_Status", closeButton_Status},
                  {"calculateWindow", calculateWindow},
                  {"closeButton_Caculate", closeButton_Caculate},
                  {"timeText", timeText},
                  {"incomeValue", incomeValue},
                  {"expensesValue", expensesValue},
                  {"balanceValue", balanceValue}});
  links.Required("statusObj", statusObj.obj);
  links.Required("statusObj_Before", statusObj.before);
  links.Required("statusObj_After", statusObj.after);
  links.Required("calculateObj", calculateObj.obj);
  links.Required("calculateObj_Before", calculateObj.before);
  links.Required("calculateObj_After", calculateObj.after);
}
