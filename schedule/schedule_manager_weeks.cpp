// The planner's week transitions: fixed shop slots, the sick plan, the date slot, part locking,
// the next week, the rebuild from the stored plan, browsing past weeks, and the live record.
#include <algorithm>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "story/phone_manager.h"
#include "ui/ui_helpers.h"

namespace {

constexpr const char* kHospitalCode = "sic1_hos";
constexpr const char* kHospitalLabel = "병원";
constexpr const char* kHomeRestCode = "fre1_hom";
constexpr const char* kHomeRestLabel = "집안";
constexpr int kHomeRestSlots = 4;
// An index into ui_DayByScheduleType and dayByScheduleColor. Entry 6 is the free-time picture, and
// both hospital and home rest use it.
constexpr int kSickSprite = 6;
constexpr int kDateSprite = 0;

// Takes the place of the entry's own colour, so a failed slot is black whatever its activity.
constexpr Color kFailedSlot{0, 0, 0, 1};

// The live record names each slot's origin by number; these stay fixed across versions.
constexpr int kOriginCount = 6;

}  // namespace

// Writes one shop's shifts into the model, leaving slots outside its shifts alone. The index
// serves twice: it picks the shop's row and is also its picture entry. An index out of range
// changes nothing.
void ScheduleManager::SetStoreSchedule(int storeIndex) {
  if (scheDataC == nullptr) return;
  const auto& shops = scheDataC->scheStoreData();
  if (storeIndex < 0 || storeIndex >= static_cast<int>(shops.size())) return;
  const ScheduleStoreData& shop = shops[static_cast<size_t>(storeIndex)];
  for (int d = 0; d < 7; ++d) {
    for (int half = 0; half < 2; ++half) {
      const auto& days = half == 0 ? shop.timeAm : shop.timePm;
      if (days[static_cast<size_t>(d)] != 1) continue;
      // Each day owns two neighbouring slots, morning first: the afternoon of day 2 is 2 * 2 + 1 =
      // 5, and day 6 ends at slot 13. The slot is marked removable because a tap on it offers to
      // quit the shop.
      FillSlot(2 * d + half, shop.storeCode, shop.storeName, SlotOrigin::kShop, true, storeIndex);
    }
  }
  ComputeSums();
  Render();
}

// Starts at the first slot of the pending part, so isWeekday must already be right when this is
// called. Hospital takes that one slot, home rest a run of four; both are locked.
void ScheduleManager::SetSickSchedule(bool hospital) {
  const int first = PartBegin();
  if (hospital) {
    FillSlot(first, kHospitalCode, kHospitalLabel, SlotOrigin::kSick, false, kSickSprite);
  } else {
    // The second bound keeps the run inside the slot array, however late in the week the part
    // begins.
    for (int i = first; i < first + kHomeRestSlots && i < schedule::kSlotCount; ++i) {
      FillSlot(i, kHomeRestCode, kHomeRestLabel, SlotOrigin::kSick, false, kSickSprite);
    }
  }
  ComputeSums();
  Render();
}

// The first date the events queued takes Sunday afternoon, locked; the other dates wait for
// later weeks.
void ScheduleManager::SetDateSchedule() {
  // The emptiness test has to come before front(), which is undefined on an empty list.
  if (eventM == nullptr || eventM->eventDateData.empty()) return;
  const int partner = eventM->eventDateData.front().characterNum;
  if (partner < 0 || partner >= schedule::kCharacterCount) {
    Log::Warnf("the queued date's partner {} is no character; slot {} stays as it is", partner,
               schedule::kDateSlot);
    return;
  }
  const schedule::DateSlot& date = schedule::kDateSlots[static_cast<size_t>(partner)];
  // The date is read but not taken off the queue here, so a repeated call fills the same slot with
  // the same date.
  FillSlot(schedule::kDateSlot, date.code, date.label, SlotOrigin::kDate, false, kDateSprite);
  ComputeSums();
  Render();
}

// Locks the whole week, not just the part that ended, and leaves codes and labels in place. At the
// end of the weekday part it runs before SetDateSchedule, which puts in a slot that is locked from
// the start.
void ScheduleManager::SetWeekendState() {
  for (PlanSlot& slot : slots) slot.removable = false;
  Changed();
  Render();
}

// At the end of the week this lock is brief: EndWeekendSchedule calls SetNextWeek straight after,
// which clears the slots and lays out the shops' shifts again.
void ScheduleManager::SetWeekdayState() { SetWeekendState(); }

// Resets the model but not the plan store, and does not redraw; SetNextWeek and RebuildFromPlan
// refill the slots and then call Render.
void ScheduleManager::ClearInputSchedule() {
  slots.fill(PlanSlot{});
  Changed();
}

// The order matters: both saves run before the slots are cleared, the shops are then read from the
// newest snapshot, and the browsing state is reset last because it counts the week records. The
// caller has already set isWeekday for the new week.
void ScheduleManager::SetNextWeek() {
  if (scheDataC != nullptr) scheDataC->SavePlayerScheduleData();
  if (dataC != nullptr) dataC->SavePlayerDataByWeekend();
  ClearInputSchedule();
  if (dataC != nullptr && !dataC->playerStatusList->empty()) {
    const PlayerStatuseData& last = dataC->playerStatusList->back();
    for (int k = 0; k < DataController::kStoreCount; ++k) {
      if (last.Store[static_cast<size_t>(k)] == 1) SetStoreSchedule(k);
    }
  }
  if (dataC != nullptr) dataC->AddWeekNum(1);
  if (scheDataC != nullptr) scheDataC->SetCurrentWeek();
  ResetWeekBrowsing();
  if (phoneM != nullptr) phoneM->InitCount();
  ComputeSums();
  Render();
}

bool ScheduleManager::RollBackWeeks(int n) {
  if (dataC == nullptr || scheDataC == nullptr || isDoingSchedule == 1 || starting_) return false;
  // The smaller of two limits: if MaxTimeleapWeeks gives 4 but there are three week records, most
  // is 3 and a request for 4 is refused before anything changes.
  const int most =
      std::min(dataC->MaxTimeleapWeeks(), static_cast<int>(scheDataC->playScheData->size()));
  if (n < 1 || n > most) {
    Log::Warnf("타임리프 {}주는 할 수 없습니다: 지금은 {}주까지 되돌릴 수 있습니다", n, most);
    return false;
  }
  // The hold begins before the first change and the commit is requested after the last, which
  // keeps the rollback a single commit.
  if (liveData != nullptr) liveData->SetHeld(true);
  // What the rewound weeks queued is undone with them: the dates and the event armed there.
  if (eventM != nullptr) eventM->eventDateData.clear();
  if (scheDoingM != nullptr) scheDoingM->ForgetArmedEvent();
  // Records and snapshots must go back by the same n and for the same part. Both steps come before
  // RebuildFromPlan, which reads the plan store and the last snapshot that remains.
  scheDataC->SubPlayerScheduleDataByTimeleap(n, isWeekday);
  dataC->SubPlayerStatusDataByTimeleap(n, isWeekday);
  scheDataC->SetCurrentWeek();
  RebuildFromPlan();
  ResetWeekBrowsing();
  dataC->SetMoneyDisplay();
  if (liveData != nullptr) liveData->CommitDurablyAtEndOfFrame();
  return true;
}

// Browsing always starts from the current week; the next button can never pass it.
void ScheduleManager::ResetWeekBrowsing() {
  // The record count doubles as the current week's index: with five records, weeks 0 to 4 are past
  // and 5 is the current one.
  currentWeek = scheDataC != nullptr ? static_cast<int>(scheDataC->playScheData->size()) : 0;
  selectWeek = currentWeek;
  SetInteractable(pastButton, currentWeek > 0);
  SetInteractable(nextButton, false);
}

void ScheduleManager::InitScheduleInputWindow() {
  starting_ = false;
  ResetWeekBrowsing();
  // Must be set before the live section is restored, since the check of a part under way asks
  // PartPlanned, which takes its slot range from isWeekday.
  isWeekday = dataC != nullptr ? dataC->GetDayOrEnd() : 0;
  // Without live data this is true, RestoreLiveSection fails at once and the plan is rebuilt. With
  // live data that is not restoring, neither runs and the slots stay as they are.
  const bool restoring = liveData == nullptr || liveData->Restoring();
  if (restoring && !RestoreLiveSection()) RebuildFromPlan();
  ComputeSums();
  Render();
}

// The planner drawn again from the plan store (no record of it, or a time leap): the stored
// slots locked, the hired shops' shifts in their fixed slots, no part under way.
void ScheduleManager::RebuildFromPlan() {
  isDoingSchedule = 0;
  ClearInputSchedule();
  for (int i = 0; i < schedule::kSlotCount && scheDataC != nullptr; ++i) {
    const std::string& stored = scheDataC->inputData.weekData[static_cast<size_t>(i)];
    if (stored.empty()) continue;
    // The slot keeps the stored code with its digit, while name and picture are looked up by the
    // plain code.
    const std::string_view plain = schedule::StripOutcomePrefix(stored);
    const ScheduleMenuData* row = scheDataC->MenuRowByCode(plain);
    const int date = schedule::DateCharacter(plain);
    // A date's label comes first, then the menu row's name. The code itself is the last resort, so
    // that a code without a row still gets a label; an empty label would mean an empty slot.
    std::string label = date >= 0 ? schedule::kDateSlots[static_cast<size_t>(date)].label
                                  : (row != nullptr ? row->Name : std::string(plain));
    FillSlot(i, stored, std::move(label), SlotOrigin::kStored, false,
             GetSpriteByScheduleType(plain));
  }
  if (dataC != nullptr && !dataC->playerStatusList->empty()) {
    const PlayerStatuseData& last = dataC->playerStatusList->back();
    for (int k = 0; k < DataController::kStoreCount; ++k) {
      if (last.Store[static_cast<size_t>(k)] == 1) SetStoreSchedule(k);
    }
  }
  ComputeSums();
  Render();
}

void ScheduleManager::ChangePastWeek() {
  if (selectWeek <= 0) return;
  --selectWeek;
  SetInteractable(pastButton, selectWeek > 0);
  SetInteractable(nextButton, true);
  Render();
}

void ScheduleManager::ChangeNextWeek() {
  if (selectWeek >= currentWeek) return;
  ++selectWeek;
  SetInteractable(nextButton, selectWeek < currentWeek);
  SetInteractable(pastButton, true);
  // Back in the current week every slot stays locked, the pending part's picks included.
  if (selectWeek == currentWeek) {
    for (PlanSlot& slot : slots) slot.removable = false;
    Changed();
  }
  Render();
}

// Drawing the model (or a past week's record) into the window.

void ScheduleManager::Render() {
  RenderWeekTexts();
  RenderSums();
  const bool current = selectWeek == currentWeek;
  SetInteractable(startButton, current && isDoingSchedule == 0);
  // A past week is drawn from its record, so the model below must not be drawn over it.
  if (!current) {
    RenderPastWeek(selectWeek);
    return;
  }
  UiHelpers::SetActive(inputSchedule_weekend, isWeekday == 1);
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    const PlanSlot& s = slots[static_cast<size_t>(i)];
    RenderSlot(i, s.sprite, s.label, false);
    GameObject* button = weekButton[static_cast<size_t>(i)];
    if (button != nullptr) SetInteractable(button->GetComponent<Button>(), s.removable);
  }
}

ScheduleManager::SlotLook ScheduleManager::PlayedSlotLook(std::string_view played) const {
  const std::string_view plain = schedule::StripOutcomePrefix(played);
  if (plain.empty()) return {};
  const int date = schedule::DateCharacter(plain);
  const ScheduleMenuData* row = scheDataC != nullptr ? scheDataC->MenuRowByCode(plain) : nullptr;
  std::string label = date >= 0        ? schedule::kDateSlots[static_cast<size_t>(date)].label
                      : row != nullptr ? row->Name
                                       : std::string(plain);
  const std::string_view family = schedule::Family(plain);
  // The digit is read from the played code because the plain one has lost it: 0fre1_hom is looked
  // up as fre1_hom and drawn dark.
  const bool failed = (family == "edu" || family == "fre") && played.starts_with('0');
  return {std::move(label), GetSpriteByScheduleType(plain), failed};
}

void ScheduleManager::RenderPastWeek(int week) {
  UiHelpers::SetActive(inputSchedule_weekend, true);
  // Guards the index into the records; an unknown week is drawn as empty slots.
  const bool known =
      scheDataC != nullptr && week >= 0 && week < static_cast<int>(scheDataC->playScheData->size());
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    const SlotLook look = PlayedSlotLook(
        known ? std::string_view((*scheDataC->playScheData)[static_cast<size_t>(week)]
                                     .weekData[static_cast<size_t>(i)])
              : std::string_view());
    RenderSlot(i, look.sprite, look.label, look.failed);
    GameObject* button = weekButton[static_cast<size_t>(i)];
    // A tap would act on the current week's model, not on the week shown.
    if (button != nullptr) SetInteractable(button->GetComponent<Button>(), false);
  }
}

void ScheduleManager::RenderSlot(int slot, int sprite, std::string_view label, bool dark) {
  GameObject* button = weekButton[static_cast<size_t>(slot)];
  if (button == nullptr) return;
  if (Text* text = UiHelpers::LabelAt(button, 0)) text->text = std::string(label);
  GameObject* icon = button->Find("Icon");
  if (icon == nullptr) return;
  icon->SetActive(sprite >= 0 && !label.empty());
  if (Image* image = icon->GetComponent<Image>()) {
    // An empty slot has sprite -1, which would become a huge index as size_t; entry 0 stands in
    // while the icon is hidden. The upper end is not checked here, so callers must pass a valid
    // entry.
    const size_t entry = static_cast<size_t>(std::max(sprite, 0));
    image->sprite = ui_DayByScheduleType[entry];
    image->color = dark ? kFailedSlot : dayByScheduleColor[entry];
  }
}

std::string ScheduleManager::WeekLabel(int week) const {
  return MainManger::GetYearSeasonWeek(week);
}

void ScheduleManager::RenderWeekTexts() {
  if (Text* shown = UiHelpers::LabelAt(timeImage, 0)) shown->text = WeekLabel(selectWeek);
  if (Text* previous = UiHelpers::LabelAt(timeImage, 1)) previous->text = WeekLabel(selectWeek - 1);
  if (Text* next = UiHelpers::LabelAt(timeImage, 2)) next->text = WeekLabel(selectWeek + 1);
  if (m_yearAndWeekDisplay != nullptr) {
    // Counts snapshots instead of using selectWeek, so this text does not move while the player
    // browses.
    const int snapshots =
        dataC != nullptr ? static_cast<int>(dataC->playerStatusList->size()) : currentWeek;
    m_yearAndWeekDisplay->text = WeekLabel(snapshots);
  }
}

// The live record keeps the planner as the player left it: picks, fixed slots, the sick plan and
// whether a part is being played.
void ScheduleManager::SaveLiveSection(pugi::xml_node section) const {
  section.append_attribute("isDoingSchedule").set_value(isDoingSchedule);
  // Slots are written without an index; their order in the section is their position when read
  // back.
  for (const PlanSlot& s : slots) {
    pugi::xml_node node = section.append_child("slot");
    node.append_attribute("code").set_value(s.code.c_str());
    node.append_attribute("label").set_value(s.label.c_str());
    node.append_attribute("origin").set_value(static_cast<int>(s.origin));
    node.append_attribute("removable").set_value(s.removable);
    node.append_attribute("sprite").set_value(s.sprite);
  }
}

bool ScheduleManager::RestoreLiveSection() {
  if (liveData == nullptr) return false;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  if (!section) return false;
  // Read into a local array first, then moved over the model in one go. Missing nodes leave the
  // later slots empty, and surplus ones are ignored.
  std::array<PlanSlot, schedule::kSlotCount> read{};
  size_t i = 0;
  for (pugi::xml_node node : section->children("slot")) {
    if (i >= read.size()) break;
    PlanSlot s;
    s.code = node.attribute("code").as_string();
    s.label = node.attribute("label").as_string();
    const int origin = node.attribute("origin").as_int(0);
    s.origin =
        origin >= 0 && origin < kOriginCount ? static_cast<SlotOrigin>(origin) : SlotOrigin::kEmpty;
    s.removable = node.attribute("removable").as_bool(false);
    // Kept within -1 to 10, because RenderSlot uses it as an array index.
    s.sprite = std::clamp(node.attribute("sprite").as_int(-1), -1,
                          static_cast<int>(ui_DayByScheduleType.size()) - 1);
    const bool valid =
        s.code.empty() || schedule::IsPlayableCode(schedule::StripOutcomePrefix(s.code));
    if (!valid || s.code.empty() != s.label.empty()) {
      Log::Warnf("저장된 스케줄 칸 {}을 읽을 수 없어 비워 둡니다", i);
      // The emptied slot still takes its position, so the ones after it do not shift.
      s = PlanSlot{};
    }
    read[i++] = std::move(s);
  }
  slots = std::move(read);
  isDoingSchedule = std::clamp(section->attribute("isDoingSchedule").as_int(0), 0, 1);
  // A part under way was started with every slot filled; one that is not cannot be played.
  if (isDoingSchedule == 1 && !PartPlanned()) {
    Log::Warn("the part under way has empty slots in its plan; it is not reopened");
    isDoingSchedule = 0;
  }
  return true;
}

// Looks at the plan store, not at the model's slots, and needs isWeekday to be set.
bool ScheduleManager::PartPlanned() const {
  if (scheDataC == nullptr) return false;
  for (int i = PartBegin(); i < PartEnd(); ++i) {
    if (scheDataC->inputData.weekData[static_cast<size_t>(i)].empty()) return false;
  }
  return true;
}
