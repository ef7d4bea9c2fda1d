// DataController and the week: slot effects, weekly snapshots and the time-leap rollback.
#include <fmt/format.h>

#include "platform/log.h"
#include "schedule/activity_codes.h"
#include "schedule/outcome_rules.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/int_math.h"
#include "state/player_live_data.h"
#include "state/xml_schedule_data.h"

namespace {
// The snapshot's numbers and the live numbers they copy. Cash is not among them: the premium
// currency lives in the cloud row, and snapshots store 0 there.
struct SnapshotField {
  int PlayerStatuseData::*snapshot;
  int DataController::*live;
};
constexpr SnapshotField kSnapshotFields[] = {
    {&PlayerStatuseData::Str, &DataController::m_Strength},
    {&PlayerStatuseData::Men, &DataController::m_Mental},
    {&PlayerStatuseData::Dex, &DataController::m_Dexterity},
    {&PlayerStatuseData::Spe, &DataController::m_Speak},
    {&PlayerStatuseData::Cha, &DataController::m_Charm},
    {&PlayerStatuseData::Sen, &DataController::m_Sensitivity},
    {&PlayerStatuseData::Pop, &DataController::m_Popular},
    {&PlayerStatuseData::Sic, &DataController::m_Sick},
    {&PlayerStatuseData::Money, &DataController::m_Money},
    {&PlayerStatuseData::Income, &DataController::m_Income},
    {&PlayerStatuseData::Expenses, &DataController::m_Expenses},
    {&PlayerStatuseData::SickCount, &DataController::m_SickCount},
    {&PlayerStatuseData::LossCount, &DataController::m_LossCount},
};
}  // namespace

PlayerStatuseData DataController::BuildSnapshot() const {
  PlayerStatuseData s;
  for (const SnapshotField& f : kSnapshotFields) s.*f.snapshot = this->*f.live;
  s.Store = m_Store;
  s.Event = m_Event;
  s.GoodFeeling = m_GoodFeeling;
  return s;
}

void DataController::ApplySnapshot(const PlayerStatuseData& s) {
  for (const SnapshotField& f : kSnapshotFields) this->*f.live = s.*f.snapshot;
  m_Store = s.Store;
  m_Event = s.Event;
  m_GoodFeeling = s.GoodFeeling;
  Changed();
}

// Slot effects.

// An unknown code (a prefixed one passed by mistake, a date) finds no row and changes nothing,
// rather than taking the first row's effects.
const ScheduleMenuData* DataController::MenuRow(std::string_view code) const {
  int index = ScheduleManager::GetScheduleNumberByCode(code);
  const ScheduleMenuData* row = nullptr;
  if (scheDataC != nullptr && schedule::ActivityCode(index) == code)
    row = scheDataC->MenuRow(index);
  if (row == nullptr) Log::Warnf("activity \"{}\" has no menu row; its effects are skipped", code);
  return row;
}

void DataController::ChangeStatusBySchedule(std::string_view code, int factor) {
  if (const ScheduleMenuData* row = MenuRow(code)) ApplyScheduleStatus(*row, factor);
}

void DataController::ChangeMoneyBySchedule(std::string_view code) {
  if (const ScheduleMenuData* row = MenuRow(code)) ApplyScheduleMoney(*row);
}

void DataController::ChangeMoneyBySchedule(std::string_view code, int percent) {
  if (const ScheduleMenuData* row = MenuRow(code)) ApplyScheduleMoney(*row, percent);
}

void DataController::ApplyScheduleStatus(const ScheduleMenuData& row, int factor) {
  auto scaled = [factor](int delta) { return int64_t{factor} * delta; };
  m_Strength = AddAtLeastZero(m_Strength, scaled(row.Str));
  m_Mental = AddAtLeastZero(m_Mental, scaled(row.Men));
  m_Dexterity = AddAtLeastZero(m_Dexterity, scaled(row.Dex));
  m_Speak = AddAtLeastZero(m_Speak, scaled(row.Spe));
  m_Charm = AddAtLeastZero(m_Charm, scaled(row.Cha));
  m_Sensitivity = AddAtLeastZero(m_Sensitivity, scaled(row.Sen));
  m_Popular = AddAtLeastZero(m_Popular, scaled(row.Pop));
  m_Sick = AddAtLeastZero(m_Sick, row.Sic);  // fatigue is never multiplied
  Changed();
}

// The cost is paid first, so a slot that dips below 0 counts a loss even when its income
// brings the money back.
void DataController::ApplyScheduleMoney(const ScheduleMenuData& row, std::optional<int> percent) {
  SubMoney(row.Cost);
  const int amount = schedule::SlotIncome(row, percent);
  SetMoney(SaturatingAdd(m_Money, amount));
  m_Income = SaturatingAdd(m_Income, amount);
}

// Weekly snapshots. The status file follows the commit record (DeriveLiveSection).

void DataController::SavePlayerDataByWeekday() {
  tmpPlayerStatus = BuildSnapshot();
  weekdayEnds[static_cast<int>(playerStatusList->size())] = tmpPlayerStatus;
  Changed();
}

void DataController::SavePlayerDataByWeekend() {
  playerStatusList->push_back(BuildSnapshot());
  Changed();
}

void DataController::SavePlayerDataByMonthlyRent() {
  if (playerStatusList->empty()) {
    Log::Warn("rent paid before any weekly snapshot; kept as the first one");
    playerStatusList->push_back(BuildSnapshot());
  } else {
    playerStatusList->back() = BuildSnapshot();
  }
  Changed();
}

int DataController::MaxTimeleapWeeks() const {
  return std::min(kLeapWeeks, static_cast<int>(playerStatusList->size()));
}

// The numbers come back with the snapshots in the same call, so whatever frame commits the run
// next holds the leap whole (the planner's RollBackWeeks does the whole leap in one commit).
bool DataController::SubPlayerStatusDataByTimeleap(int n, int isWeekday) {
  const int count = static_cast<int>(playerStatusList->size());
  if (n < 1 || n > MaxTimeleapWeeks()) {
    Log::Warnf("time leap of {} weeks refused: {} weeks are finished, at most {} can be undone", n,
               count, kLeapWeeks);
    return false;
  }
  const int target = count - n;
  const PlayerStatuseData start =
      target > 0 ? (*playerStatusList)[static_cast<size_t>(target - 1)] : NewGameNumbers();
  // isWeekday 1: the leap is taken in the weekend part and returns to the target week's weekend
  // part, whose weekday part is restored as played.
  if (isWeekday == 1) {
    auto copy = weekdayEnds.find(target);
    if (copy != weekdayEnds.end()) {
      tmpPlayerStatus = copy->second;
    } else {
      Log::Warn("no weekday-end copy of the leap's week; taking the numbers at its start");
      tmpPlayerStatus = start;
    }
    weekdayEnds.erase(weekdayEnds.upper_bound(target), weekdayEnds.end());
    ApplySnapshot(tmpPlayerStatus);
  } else {
    weekdayEnds.erase(weekdayEnds.lower_bound(target), weekdayEnds.end());
    tmpPlayerStatus = start;
    ApplySnapshot(start);
  }
  if (target == 0) weekNum = 0;
  playerStatusList->resize(static_cast<size_t>(target));
  Changed();
  return true;
}

void DataController::SetNextRoundStatusData() {
  if (xmlPlayerStatData != nullptr) xmlPlayerStatData->SetNextRountPlayerStatusData();
  ClearDataControllerData();
  SetWasPlaying(0);
}
