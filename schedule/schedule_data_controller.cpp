// The week-plan store: the current plan, its stored keys, its outcome digits and the week records.
#include "schedule/schedule_data_controller.h"

#include "platform/log.h"
#include "platform/settings.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"

namespace {

constexpr const char* kLiveSection = "ScheduleDataController";

// A plan code read from outside (settings, live record): a playable code, with or without its
// outcome digit; anything else is treated as an empty slot.
std::string ValidPlanCode(std::string_view code) {
  if (code.empty() || schedule::IsPlayableCode(schedule::StripOutcomePrefix(code))) {
    return std::string(code);
  }
  Log::Warnf("알 수 없는 스케줄 코드 \"{}\": 빈 칸으로 둡니다", code);
  return {};
}

}  // namespace

void ScheduleDataController::Awake() {
  if (liveData != nullptr) {
    liveData->AddSection(kLiveSection,
                         [this](pugi::xml_node section) { SaveLiveSection(section); });
  }
}

const std::vector<ScheduleMenuData>& ScheduleDataController::scheMenuData() const {
  static const std::vector<ScheduleMenuData> kNone;
  return xmlScheData != nullptr ? xmlScheData->GetData() : kNone;
}

const std::vector<ScheduleStoreData>& ScheduleDataController::scheStoreData() const {
  static const std::vector<ScheduleStoreData> kNone;
  return xmlScheStoreData != nullptr ? xmlScheStoreData->GetData() : kNone;
}

const ScheduleMenuData* ScheduleDataController::MenuRow(int index) const {
  const auto& menu = scheMenuData();
  if (index < 0 || index >= static_cast<int>(menu.size())) return nullptr;
  return &menu[static_cast<size_t>(index)];
}

const ScheduleMenuData* ScheduleDataController::MenuRowByCode(std::string_view code) const {
  return MenuRow(schedule::ActivityIndex(schedule::StripOutcomePrefix(code)));
}

void ScheduleDataController::InitScheduleDataControllerData() {
  if (xmlPlayScheData != nullptr) playScheData = xmlPlayScheData->GetData();
  SetCurrentWeek();
  if (RestoreLiveSection()) return;
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    inputData.weekData[static_cast<size_t>(i)] =
        ValidPlanCode(settings().GetString(schedule::kPlanKeys[static_cast<size_t>(i)], ""));
  }
}

void ScheduleDataController::ClearScheduleDataControllerData() {
  playScheData = std::make_shared<PlayerScheduleList>();
  SaveRecords();
  for (const char* key : schedule::kPlanKeys) settings().SetString(key, "");
  inputData = PlayerScheduleData{};
  if (liveData != nullptr) liveData->MarkDirty();
}

void ScheduleDataController::SetNextRoundScheduleData() {
  if (xmlPlayScheData != nullptr) xmlPlayScheData->SetNextRoundPlayerScheduleData();
  ClearScheduleDataControllerData();
}

void ScheduleDataController::SetShceduleWeekdayData() {
  const std::array<const std::string*, schedule::kWeekdaySlots> staged{
      &monAm, &monPm, &tueAm, &tuePm, &wedAm, &wedPm, &thuAm, &thuPm, &friAm, &friPm};
  for (int i = 0; i < schedule::kWeekdaySlots; ++i) {
    inputData.weekData[static_cast<size_t>(i)] = *staged[static_cast<size_t>(i)];
    StorePlanKey(i);
  }
  if (liveData != nullptr) liveData->MarkDirty();
}

void ScheduleDataController::SetShceduleWeekendData() {
  const std::array<const std::string*, 4> staged{&satAm, &satPm, &sunAm, &sunPm};
  for (int i = 0; i < 4; ++i) {
    const int slot = schedule::kWeekendFirst + i;
    inputData.weekData[static_cast<size_t>(slot)] = *staged[static_cast<size_t>(i)];
    StorePlanKey(slot);
  }
  if (liveData != nullptr) liveData->MarkDirty();
}

void ScheduleDataController::SavePlayerScheduleData() {
  playScheData->push_back(inputData);
  SaveRecords();
  for (const char* key : schedule::kPlanKeys) settings().SetString(key, "");
  inputData = PlayerScheduleData{};
  if (liveData != nullptr) liveData->MarkDirty();
}

bool ScheduleDataController::SubPlayerScheduleDataByTimeleap(int _timeleapCount, int _isWeekday) {
  const int records = static_cast<int>(playScheData->size());
  if (_timeleapCount < 1 || _timeleapCount > records) {
    Log::Warnf("타임리프 {}주: 기록은 {}주뿐이라 되돌리지 않습니다", _timeleapCount, records);
    return false;
  }
  const int kept = records - _timeleapCount;
  const bool weekendPending = _isWeekday == 1;
  if (weekendPending) {
    const PlayerScheduleData& rewound = (*playScheData)[static_cast<size_t>(kept)];
    for (int i = 0; i < schedule::kWeekdaySlots; ++i) {
      inputData.weekData[static_cast<size_t>(i)] = rewound.weekData[static_cast<size_t>(i)];
      StorePlanKey(i);
    }
  }
  playScheData->resize(static_cast<size_t>(kept));
  SaveRecords();
  if (liveData != nullptr) liveData->MarkDirty();
  return true;
}

void ScheduleDataController::SetCurrentWeek() {
  if (dataC != nullptr) currentWeek = dataC->GetWeekNum();
}

void ScheduleDataController::SetPlanSlot(int slot, std::string code) {
  if (slot < 0 || slot >= schedule::kSlotCount) return;
  inputData.weekData[static_cast<size_t>(slot)] = std::move(code);
  if (liveData != nullptr) liveData->MarkDirty();
}

void ScheduleDataController::StorePlanKey(int slot) {
  settings().SetString(schedule::kPlanKeys[static_cast<size_t>(slot)],
                       inputData.weekData[static_cast<size_t>(slot)]);
}

void ScheduleDataController::SaveRecords() {
  if (xmlPlayScheData != nullptr) (void)xmlPlayScheData->SaveData(playScheData);
}

// The live record keeps the plan with the outcome digits of the slots already played, which the
// stored keys (plain codes) cannot hold.
void ScheduleDataController::SaveLiveSection(pugi::xml_node section) const {
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    section.append_attribute(schedule::kPlanKeys[static_cast<size_t>(i)])
        .set_value(inputData.weekData[static_cast<size_t>(i)].c_str());
  }
}

bool ScheduleDataController::RestoreLiveSection() {
  if (liveData == nullptr) return false;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  if (!section) return false;
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    inputData.weekData[static_cast<size_t>(i)] =
        ValidPlanCode(section->attribute(schedule::kPlanKeys[static_cast<size_t>(i)]).as_string());
  }
  return true;
}
