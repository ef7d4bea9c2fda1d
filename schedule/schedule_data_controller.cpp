// The week-plan store: the current plan, its stored keys, its outcome digits and the week records.
#include "schedule/schedule_data_controller.h"

#include <algorithm>

#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"

namespace {

// Keeps the plan under way and the list of finished weeks in memory, and lets the live record
// carry both to storage. The methods that edit the plan or the list end in Changed(), which marks
// the record dirty. The callbacks registered in Awake do the rest: one writes memory into the
// record section, the other brings the week-plan file and the settings keys in line with that
// section. A week runs from staged codes into plan slots, gains outcome digits through
// SetPlanSlot, and moves to the list at week end, where a time leap can cut it off again.
constexpr const char* kLiveSection = "ScheduleDataController";
constexpr const char* kRecordsElement = "RECORDS";
constexpr int kMaxRounds = 100000;
constexpr int kLastWeek = DataController::kLastWeek;
constexpr int kLeapWeeks = DataController::kLeapWeeks;
// Week records the commit record keeps: as many as the weekly snapshots.
constexpr int kKeptRecords = kLeapWeeks + 1;

// A plan code read from outside (settings, live record): a playable code, with or without its
// outcome digit; anything else is treated as an empty slot.
std::string ValidPlanCode(std::string_view code) {
  // The empty code is tested first, so a free slot passes without the warning below.
  if (code.empty() || schedule::IsPlayableCode(schedule::StripOutcomePrefix(code))) {
    return std::string(code);
  }
  Log::Warnf("알 수 없는 스케줄 코드 \"{}\": 빈 칸으로 둡니다", code);
  return {};
}

}  // namespace

void ScheduleDataController::Awake() {
  if (liveData != nullptr) {
    // Both callbacks capture this, so the controller must outlive their use by liveData.
    // RestoreLiveSection looks the section up under the same name.
    liveData->AddSection({kLiveSection,
                          [this](pugi::xml_node section) { SaveLiveSection(section); },
                          [this](pugi::xml_node section) { DeriveLiveSection(section); }});
  }
}

const std::vector<ScheduleMenuData>& ScheduleDataController::scheMenuData() const {
  // A static empty list gives the returned reference something lasting to point to when no table
  // is linked.
  static const std::vector<ScheduleMenuData> kNone;
  return xmlScheData != nullptr ? xmlScheData->GetData() : kNone;
}

const std::vector<ScheduleStoreData>& ScheduleDataController::scheStoreData() const {
  static const std::vector<ScheduleStoreData> kNone;
  return xmlScheStoreData != nullptr ? xmlScheStoreData->GetData() : kNone;
}

const ScheduleMenuData* ScheduleDataController::MenuRow(int index) const {
  const auto& menu = scheMenuData();
  // Checked before the cast, since a negative index would turn into a huge size_t. MenuRowByCode
  // relies on this too for codes that give no valid index.
  if (index < 0 || index >= static_cast<int>(menu.size())) return nullptr;
  return &menu[static_cast<size_t>(index)];
}

const ScheduleMenuData* ScheduleDataController::MenuRowByCode(std::string_view code) const {
  return MenuRow(schedule::ActivityIndex(schedule::StripOutcomePrefix(code)));
}

// Without a commit record the run goes on at the start of a week, with nothing planned; once
// this session has committed, the plan in memory stands.
void ScheduleDataController::InitScheduleDataControllerData() {
  if (liveData == nullptr || liveData->Restoring()) {
    if (xmlPlayScheData != nullptr) playScheData = xmlPlayScheData->GetData();
    // RestoreLiveSection also returns false without liveData, so that case starts with a blank
    // plan as well.
    if (!RestoreLiveSection()) inputData = PlayerScheduleData{};
  }
  SetCurrentWeek();
}

void ScheduleDataController::ClearScheduleDataControllerData() {
  // A new list, not clear(), so a holder of the old pointer keeps its records. SetCurrent then
  // hands over the same list, which later appends and cuts change in place.
  playScheData = std::make_shared<PlayerScheduleList>();
  if (xmlPlayScheData != nullptr) xmlPlayScheData->SetCurrent(playScheData);
  inputData = PlayerScheduleData{};
  Changed();
}

void ScheduleDataController::SetNextRoundScheduleData() {
  // The round has to advance first: the clear then installs its empty list as the new round's, not
  // over the one just finished.
  if (xmlPlayScheData != nullptr) xmlPlayScheData->SetNextRoundPlayerScheduleData();
  ClearScheduleDataControllerData();
}

void ScheduleDataController::SetShceduleWeekdayData() {
  // Array order is slot order: monAm goes to slot 0, wedPm to slot 5, friPm to slot 9. Weekend
  // slots stay as they are.
  const std::array<const std::string*, schedule::kWeekdaySlots> staged{
      &monAm, &monPm, &tueAm, &tuePm, &wedAm, &wedPm, &thuAm, &thuPm, &friAm, &friPm};
  for (int i = 0; i < schedule::kWeekdaySlots; ++i) {
    inputData.weekData[static_cast<size_t>(i)] = *staged[static_cast<size_t>(i)];
  }
  Changed();
}

void ScheduleDataController::SetShceduleWeekendData() {
  const std::array<const std::string*, 4> staged{&satAm, &satPm, &sunAm, &sunPm};
  for (int i = 0; i < 4; ++i) {
    const int slot = schedule::kWeekendFirst + i;
    inputData.weekData[static_cast<size_t>(slot)] = *staged[static_cast<size_t>(i)];
  }
  Changed();
}

void ScheduleDataController::SavePlayerScheduleData() {
  // Copied before the reset, so the record keeps the outcome digits.
  playScheData->push_back(inputData);
  inputData = PlayerScheduleData{};
  Changed();
}

bool ScheduleDataController::SubPlayerScheduleDataByTimeleap(int _timeleapCount, int _isWeekday) {
  const int records = static_cast<int>(playScheData->size());
  // With 2 records a leap of 3 is refused, and with 6 records a leap of 5, as kLeapWeeks is 4. A
  // refusal changes nothing.
  if (_timeleapCount < 1 || _timeleapCount > std::min(kLeapWeeks, records)) {
    Log::Warnf("타임리프 {}주: 기록은 {}주, 되돌릴 수 있는 것은 {}주까지라 되돌리지 않습니다",
               _timeleapCount, records, std::min(kLeapWeeks, records));
    return false;
  }
  // With 6 records and a leap of 2, kept is 4: the record at index 4 is the week returned to, and
  // indices 4 and 5 are dropped.
  const int kept = records - _timeleapCount;
  const bool weekendPending = _isWeekday == 1;
  // With the weekend pending, the weekday half counts as played, so its codes come back from the
  // record. Otherwise the plan is left untouched.
  if (weekendPending) {
    const PlayerScheduleData& rewound = (*playScheData)[static_cast<size_t>(kept)];
    for (int i = 0; i < schedule::kWeekdaySlots; ++i) {
      inputData.weekData[static_cast<size_t>(i)] = rewound.weekData[static_cast<size_t>(i)];
    }
  }
  // Must follow the copy above, because rewound refers to an element this destroys.
  playScheData->resize(static_cast<size_t>(kept));
  Changed();
  return true;
}

void ScheduleDataController::SetCurrentWeek() {
  // No Changed() here: currentWeek is not part of the saved section.
  if (dataC != nullptr) currentWeek = dataC->GetWeekNum();
}

void ScheduleDataController::SetPlanSlot(int slot, std::string code) {
  // An out-of-range slot is ignored silently. The code itself is not checked here, only when it is
  // read back through ValidPlanCode.
  if (slot < 0 || slot >= schedule::kSlotCount) return;
  inputData.weekData[static_cast<size_t>(slot)] = std::move(code);
  Changed();
}

void ScheduleDataController::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

// The record keeps the plan with the outcome digits of the slots already played, which the
// stored keys (plain codes) cannot hold, and the last week records.
void ScheduleDataController::SaveLiveSection(pugi::xml_node section) const {
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    // append_attribute does not look for an existing name, so the section must arrive without
    // these attributes.
    section.append_attribute(schedule::kPlanKeys[static_cast<size_t>(i)])
        .set_value(inputData.weekData[static_cast<size_t>(i)].c_str());
  }
  const int weeks = static_cast<int>(playScheData->size());
  const int rounds =
      xmlPlayScheData != nullptr ? static_cast<int>(xmlPlayScheData->rounds.size()) : 1;
  XmlFields::AddInt(section, "ROUNDS", rounds);
  // The full week count, which can exceed the number of records written below.
  XmlFields::AddInt(section, "WEEKS", weeks);
  pugi::xml_node records = section.append_child(kRecordsElement);
  // kKeptRecords is 5, so 12 weeks write indices 7 to 11, while 3 weeks give max(0, -2) = 0 and
  // write them all.
  for (int week = std::max(0, weeks - kKeptRecords); week < weeks; ++week) {
    PlayerScheduleLayout::Write(records.append_child("item"),
                                (*playScheData)[static_cast<size_t>(week)]);
  }
}

bool ScheduleDataController::RestoreLiveSection() {
  if (liveData == nullptr) return false;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  if (!section) return false;
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    // A missing attribute reads as an empty string and so becomes an empty slot.
    inputData.weekData[static_cast<size_t>(i)] =
        ValidPlanCode(section->attribute(schedule::kPlanKeys[static_cast<size_t>(i)]).as_string());
  }
  return true;
}

// The week-plan file follows the record's last weeks, then the plan keys mirror the plan (empty
// once the week is recorded).
void ScheduleDataController::DeriveLiveSection(pugi::xml_node section) {
  auto rounds = XmlFields::IntIn(section, "ROUNDS", 1, kMaxRounds);
  auto weeks = XmlFields::IntIn(section, "WEEKS", 0, kLastWeek);
  // If either count is rejected the week-plan file is left alone, but the keys below are still
  // written.
  if (rounds && weeks && xmlPlayScheData != nullptr) {
    xmlPlayScheData->FollowWindow(*rounds, *weeks, section.child(kRecordsElement),
                                  [](pugi::xml_node records) {
                                    // Built engaged with std::in_place, so a section without
                                    // records yields an empty list, not an absent one.
                                    std::optional<PlayerScheduleList> window(std::in_place);
                                    for (pugi::xml_node item : XmlFields::Elements(records)) {
                                      if (auto record = PlayerScheduleLayout::Read(item)) {
                                        window->push_back(*record);
                                      }
                                    }
                                    return window;
                                  });
  }
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    const char* key = schedule::kPlanKeys[static_cast<size_t>(i)];
    // An absent attribute reads as an empty string, which empties its key.
    settings().SetString(key, section.attribute(key).as_string());
  }
}

void ScheduleDataController::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"xmlScheData", xmlScheData},
                  {"xmlScheStoreData", xmlScheStoreData},
                  {"xmlPlayScheData", xmlPlayScheData},
                  {"liveData", liveData}});
}
