// DataController and the week: slot effects, weekly snapshots, the time-leap rollback, and the
// numbers' section of the live record.
#include <fmt/format.h>

#include "platform/log.h"
#include "schedule/activity_codes.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/int_math.h"
#include "state/player_live_data.h"
#include "state/xml_schedule_data.h"

namespace {
constexpr const char* kWeekdayEndElement = "WEEKDAYEND";
constexpr const char* kWeekdayEndsElement = "WEEKDAYENDS";

struct CountField {
  const char* attribute;
  int DataController::*field;
};
// The counts the live record keeps besides the snapshot fields.
constexpr CountField kLiveCounts[] = {
    {"RESUME", &DataController::m_Resume},
    {"SKIPADS", &DataController::m_Skip_Ads},
    {"SKIPCASH", &DataController::m_Skip_Cash},
};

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
  int amount = percent ? Saturate(int64_t{*percent} * (row.Income / 100)) : row.Income;
  SetMoney(SaturatingAdd(m_Money, amount));
  m_Income = SaturatingAdd(m_Income, amount);
}

// Weekly snapshots.

void DataController::SavePlayerDataByWeekday() {
  tmpPlayerStatus = BuildSnapshot();
  size_t week = playerStatusList->size();
  weekdayEndList.resize(week);
  weekdayEndList.push_back(tmpPlayerStatus);
  Changed();
}

void DataController::SavePlayerDataByWeekend() {
  playerStatusList->push_back(BuildSnapshot());
  SaveStatusList();
  Changed();
}

void DataController::SavePlayerDataByMonthlyRent() {
  if (playerStatusList->empty()) {
    Log::Warn("rent paid before any weekly snapshot; kept as the first one");
    playerStatusList->push_back(BuildSnapshot());
  } else {
    playerStatusList->back() = BuildSnapshot();
  }
  SaveStatusList();
  Changed();
}

bool DataController::SubPlayerStatusDataByTimeleap(int n, int isWeekday) {
  int count = static_cast<int>(playerStatusList->size());
  if (n < 1 || n > count) {
    Log::Warnf("time leap of {} weeks refused: {} weeks are finished", n, count);
    return false;
  }
  size_t target = static_cast<size_t>(count - n);
  // isWeekday 1: the leap is taken in the weekend part and returns to the target week's weekend
  // part, whose weekday part is restored as played.
  leapToWeekend_ = isWeekday == 1;
  if (leapToWeekend_) {
    if (target < weekdayEndList.size()) {
      tmpPlayerStatus = weekdayEndList[target];
    } else {
      Log::Warn("no weekday-end copy of the leap's week; taking the numbers at its start");
      tmpPlayerStatus = target > 0 ? (*playerStatusList)[target - 1] : NewGameNumbers();
    }
  }
  weekdayEndList.resize(std::min(weekdayEndList.size(), target + (leapToWeekend_ ? 1 : 0)));
  playerStatusList->resize(target);
  SaveStatusList();
  Changed();
  return true;
}

void DataController::SetNextRoundStatusData() {
  if (xmlPlayerStatData != nullptr) xmlPlayerStatData->SetNextRountPlayerStatusData();
  ClearDataControllerData();
  SetWasPlaying(0);
}

// The live record's section: the numbers, the item counts and the weekday-end copies.

void DataController::SaveLiveSection(pugi::xml_node section) const {
  WriteStatusFields(section, BuildSnapshot());
  for (const CountField& count : kLiveCounts) {
    XmlFields::AddInt(section, count.attribute, this->*count.field);
  }
  WriteStatusFields(section.append_child(kWeekdayEndElement), tmpPlayerStatus);
  pugi::xml_node weeks = section.append_child(kWeekdayEndsElement);
  for (const PlayerStatuseData& week : weekdayEndList) {
    WriteStatusFields(weeks.append_child("item"), week);
  }
}

bool DataController::RestoreLiveSection() {
  if (liveData == nullptr) return false;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  if (!section) return false;
  auto numbers = ReadStatusFields(*section);
  auto weekdayEnd = ReadStatusFields(section->child(kWeekdayEndElement));
  PlayerStatusList weeks;
  std::expected<void, Error> read = !numbers      ? std::unexpected(numbers.error())
                                    : !weekdayEnd ? std::unexpected(weekdayEnd.error())
                                                  : std::expected<void, Error>();
  for (pugi::xml_node item : XmlFields::Elements(section->child(kWeekdayEndsElement))) {
    auto week = ReadStatusFields(item);
    if (!week) read = std::unexpected(week.error());
    if (!read) break;
    weeks.push_back(*week);
  }
  int counts[std::size(kLiveCounts)] = {};
  for (size_t i = 0; read && i < std::size(kLiveCounts); ++i) {
    auto value = XmlFields::Int(*section, kLiveCounts[i].attribute);
    if (value)
      counts[i] = *value;
    else
      read = std::unexpected(value.error());
  }
  if (!read) {
    Log::Warnf("live record of the numbers unreadable ({}); taking the last snapshot",
               read.error().message);
    return false;
  }
  ApplySnapshot(*numbers);
  tmpPlayerStatus = *weekdayEnd;
  weekdayEndList = std::move(weeks);
  for (size_t i = 0; i < std::size(kLiveCounts); ++i) this->*kLiveCounts[i].field = counts[i];
  return true;
}
