// The week planner: menus, picks and removals, sums, the start of a part, and the popups.
#include "schedule/schedule_manager.h"

#include <fmt/format.h>

#include "online/video_ads_manager.h"
#include "platform/formats.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/button_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "ui/ui_helpers.h"

namespace {

// Rows must keep the order of kTabs. The effect line of row r is stored at r - 4 and read back by
// ShowTab as 6 * tab + button: tab 1, button 2 reads entry 8, which is row 12.
constexpr int kFirstMenuRow = 4;  // rows 4-21: six lessons, six jobs, six outings
constexpr int kLastMenuRow = 21;

// One real menu button: its code, its label word, and the amount its label shows.
enum class Amount { kNone, kCost, kIncome };
struct MenuEntry {
  const char* code;
  const char* word;
  Amount amount;
};
struct TabData {
  std::array<MenuEntry, ScheduleManager::kRealMenuButtons> entries;
  const char* placeholderFamily;  // codes "edu7_non" .. "edu12_non"
  const char* placeholderWord;    // labels "공7" .. "공12"
  int background;                 // entry of sprite_SelectMenu
};
// Indexed by the Tab value, so the order lessons, jobs, rest is fixed. Within a tab the entries
// follow the menu rows.
constexpr std::array<TabData, 3> kTabs{{
    {{{{"edu1_spe", "화술", Amount::kCost},
       {"edu2_flo", "꽃꽂이", Amount::kCost},
       {"edu3_bal", "발레", Amount::kCost},
       {"edu4_hea", "체육관", Amount::kCost},
       {"edu5_mus", "피아노", Amount::kCost},
       {"edu6_tea", "다도", Amount::kCost}}},
     "edu",
     "공",
     0},
    {{{{"ptj1_hom", "집안일", Amount::kNone},
       {"ptj2_mov", "영화관", Amount::kIncome},
       {"ptj3_sca", "거리청소", Amount::kIncome},
       {"ptj4_clo", "의류점", Amount::kIncome},
       {"ptj5_cafe", "카페", Amount::kIncome},
       {"ptj6_date", "회계", Amount::kIncome}}},
     "ptj",
     "알",
     1},
    {{{{"fre1_hom", "집안", Amount::kNone},
       {"fre2_sho", "쇼핑", Amount::kNone},
       {"fre3_par", "공원", Amount::kNone},
       {"fre4_hea", "체육관", Amount::kCost},
       {"fre5_mov", "영화관", Amount::kCost},
       {"fre6_cafe", "카페", Amount::kCost}}},
     "fre",
     "휴",
     2},
}};
constexpr int kPlaceholderBackground = 3;

// Effect-line words per status value, in the order the line lists them.
struct EffectWord {
  // A pointer to the row's field, so one loop can read all seven values.
  int ScheduleMenuData::*change;
  const char* plus;
  const char* minus;
};
constexpr std::array<EffectWord, 7> kEffectWords{{
    {&ScheduleMenuData::Str, "+체력", "-체력 "},
    {&ScheduleMenuData::Men, "+멘탈", "-멘탈"},
    {&ScheduleMenuData::Dex, "+손재주", "-손재주"},
    {&ScheduleMenuData::Spe, "+말재주", "-말재주"},
    {&ScheduleMenuData::Cha, "+매력", "-매력"},
    {&ScheduleMenuData::Sen, "+감수성", "-감수성"},
    {&ScheduleMenuData::Pop, "+인기", "-인기"},
}};

constexpr const char* kSumsWords = "<color=#f22323>지출\n</color><color=#191ff0>예상 수입</color>";
// Its one placeholder takes the shop's name. It is filled through fmt::runtime, so a mismatch
// between placeholder and argument shows only when the popup opens, not at compile time.
constexpr const char* kQuitShopText = "정말로 ({}) 아르바이트를 그만 두시겠습니까?";
constexpr const char* kHelpText =
    "<size=28>스케줄</size>"
    "\n\n1. <color=#FF7335>하단 스케줄</color>을 선택하면 상단에 순차적으로 채워집니다."
    "\n2. <color=#FF7335>스케줄을 취소</color>하고 싶다면 채워진 스케줄을 선택하세요."
    "\n3. 꽃집 스케줄은 이력서 등록시, <color=#FF7335>고정스케줄</color>로 등록되니\n주의해주세요!";

}  // namespace

// Registers this class's section of the record with one callback to save and one to restore.
// Restoring writes the flag to the settings key, not to isDoingSchedule, and a missing attribute
// counts as 0.
void ScheduleManager::Awake() {
  if (liveData != nullptr) {
    liveData->AddSection(
        {kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
         [this](pugi::xml_node section) {
           settings().SetInt(kDoingKey, section.attribute("isDoingSchedule").as_int(0));
         }});
  }
}

// The effect lines are prepared here because ShowTab only reads them.
void ScheduleManager::Start() {
  SetMenuDisplayData();
  ComputeSums();
  Render();
}

// Marks the live data as changed but commits nothing. StartScheduleFunc commits explicitly where
// the state must be on record.
void ScheduleManager::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

void ScheduleManager::StoreDoing(int value) {
  isDoingSchedule = value;
  Changed();
}

void ScheduleManager::SetInteractable(Button* button, bool interactable) {
  if (button != nullptr) button->interactable = interactable;
}

int ScheduleManager::GetScheduleNumberByCode(std::string_view scheCode) {
  return schedule::ActivityIndex(scheCode);
}

int ScheduleManager::GetSpriteByScheduleType(std::string_view code) {
  return schedule::SlotSpriteEntry(code);
}

// Opening and closing.

void ScheduleManager::OpenScheduleInputWindow() {
  ResetWeekBrowsing();
  UiHelpers::SetActive(scheduleInputWindow, true);
  // Showing a tab also fills selectButtonCode, which a pick reads, so this has to happen before
  // the menu can be used.
  ClickStudyButton();
  Render();
}

// Hides the popups along with the window; one left active would be back on screen at the next
// opening.
void ScheduleManager::CloseScheduleInputWindow() {
  for (GameObject* popup : {overCostPopup, noticePopup, startNoticePopup, startWarningPopup,
                            deleteStorePopup, scheduleInputInformationPopup}) {
    UiHelpers::SetActive(popup, false);
  }
  ResetWeekBrowsing();
  UiHelpers::SetActive(scheduleInputWindow, false);
}

void ScheduleManager::ClearScheduleMangerData() {
  isDoingSchedule = 0;
  // Left set, this flag would keep refusing picks, removals and starts.
  starting_ = false;
  UiHelpers::SetActive(scheduleInputWindow, false);
  ClearInputSchedule();
  InitScheduleInputWindow();
}

// Menus.

void ScheduleManager::SetMenuDisplayData() {
  for (int r = kFirstMenuRow; r <= kLastMenuRow; ++r) {
    std::string line;
    // A missing row leaves its line empty rather than stopping the loop.
    const ScheduleMenuData* row = scheDataC != nullptr ? scheDataC->MenuRow(r) : nullptr;
    for (size_t w = 0; row != nullptr && w < kEffectWords.size(); ++w) {
      const int change = row->*kEffectWords[w].change;
      // Unchanged values are left out and only the sign of the others counts: Str 2 and Cha -1
      // give "+체력 -매력".
      if (change == 0) continue;
      if (w > 0 && !line.empty()) line += " ";
      line += change > 0 ? kEffectWords[w].plus : kEffectWords[w].minus;
    }
    scheMenuStatus[static_cast<size_t>(r - kFirstMenuRow)] = line;
  }
}

void ScheduleManager::ClickStudyButton() { ShowTab(Tab::kStudy); }
void ScheduleManager::ClickArbeitButton() { ShowTab(Tab::kArbeit); }
void ScheduleManager::ClickRestButton() { ShowTab(Tab::kRest); }

// Fills the twelve menu buttons for one tab: the first six from kTabs and the menu rows, the rest
// as disabled and hidden placeholders. It also rewrites selectButtonCode, which ties a button's
// position to an activity until the next tab change.
void ScheduleManager::ShowTab(Tab tab) {
  shownTab = tab;
  const int t = static_cast<int>(tab);
  const TabData& data = kTabs[static_cast<size_t>(t)];
  for (size_t i = 0; i < menuTypeButton.size(); ++i) {
    if (menuTypeButton[i] == nullptr) continue;
    UiHelpers::SetActive(menuTypeButton[i]->Find("Active"), static_cast<int>(i) == t);
  }
  for (int k = 0; k < kMenuButtons; ++k) {
    GameObject* button = selectButton[static_cast<size_t>(k)];
    std::string label;
    std::string effect;
    int background = kPlaceholderBackground;
    if (k < kRealMenuButtons) {
      const MenuEntry& entry = data.entries[static_cast<size_t>(k)];
      // Stored before the null test on the button, so the codes are complete even where a button
      // is not set.
      selectButtonCode[static_cast<size_t>(k)] = entry.code;
      const ScheduleMenuData* row =
          scheDataC != nullptr ? scheDataC->MenuRowByCode(entry.code) : nullptr;
      label = std::string(entry.word) + "\n";
      if (entry.amount != Amount::kNone) {
        // Without a menu row the label shows an amount of 0.
        const int amount = row == nullptr                  ? 0
                           : entry.amount == Amount::kCost ? row->Cost
                                                           : row->Income;
        label += fmt::format("{}<size=25>{}원</size>", entry.amount == Amount::kCost ? "-" : "+",
                             FormatGrouped(amount));
      }
      effect = scheMenuStatus[static_cast<size_t>(6 * t + k)];
      background = data.background;
    } else {
      // Positions count from 0 and the codes from 1, so k = 6 on the lesson tab gives "edu7_non".
      selectButtonCode[static_cast<size_t>(k)] =
          fmt::format("{}{}_non", data.placeholderFamily, k + 1);
      label = fmt::format("{}{}", data.placeholderWord, k + 1);
      if (button != nullptr) SetInteractable(button->GetComponent<Button>(), false);
    }
    if (button == nullptr) continue;
    UiHelpers::SetText(UiHelpers::LabelAt(button, 0), label);
    UiHelpers::SetText(UiHelpers::LabelAt(button, 1), effect);
    if (Image* image = button->GetComponent<Image>()) {
      image->sprite = sprite_SelectMenu[static_cast<size_t>(background)];
      image->color = selectMenuColor[static_cast<size_t>(background)];
    }
    // The placeholders are never shown: the tab lists the six activities.
    button->SetActive(k < kRealMenuButtons);
  }
}

// Picks and removals.

void ScheduleManager::FillSlot(int slot, std::string code, std::string label, SlotOrigin origin,
                               bool removable, int sprite) {
  if (slot < 0 || slot >= schedule::kSlotCount) return;
  slots[static_cast<size_t>(slot)] =
      PlanSlot{std::move(code), std::move(label), origin, removable, sprite};
  Changed();
}

// Puts the tapped activity into the first empty slot of the pending part. Picks are refused while
// another week is browsed, a part is under way or its start is in progress.
void ScheduleManager::SetMenuToDay(int button) {
  if (button < 0 || button >= kRealMenuButtons) return;
  if (selectWeek != currentWeek || isDoingSchedule == 1 || starting_) return;
  const std::string code = selectButtonCode[static_cast<size_t>(button)];
  selectMenu = code;
  int empty = -1;
  // A slot is empty when its label is, whatever its code. With slots 0, 1 and 3 filled in the
  // weekday part the pick lands in 2, so gaps left by removals are filled first.
  for (int i = PartBegin(); i < PartEnd() && empty < 0; ++i) {
    if (slots[static_cast<size_t>(i)].label.empty()) empty = i;
  }
  if (empty < 0) {
    UiHelpers::SetActive(noticePopup, true);
    return;
  }
  const ScheduleMenuData* row = scheDataC != nullptr ? scheDataC->MenuRowByCode(code) : nullptr;
  // Without a menu row the code serves as the label. A blank label would leave the slot counting
  // as empty, and the next pick would overwrite it.
  FillSlot(empty, code, row != nullptr ? row->Name : code, SlotOrigin::kPicked, true,
           GetSpriteByScheduleType(code));
  ComputeSums();
  Render();
}

// Removes an ordinary pick at once, but for a shop shift only asks, since quitting drops all its
// shifts. Nothing changes until DeleteFixedSchedule runs.
void ScheduleManager::CheckScheduleCodeForDelete(int slot) {
  if (slot < 0 || slot >= schedule::kSlotCount || selectWeek != currentWeek || starting_) return;
  const PlanSlot& s = slots[static_cast<size_t>(slot)];
  // This also protects a running part, because SetShceduleData clears the flag on its slots.
  if (!s.removable) return;
  if (schedule::Family(s.code) == "sto") {
    // Remembered for the popup's "yes", which is given no slot or code.
    deleteStoreCode = s.code;
    const ScheduleMenuData* row = scheDataC != nullptr ? scheDataC->MenuRowByCode(s.code) : nullptr;
    UiHelpers::SetText(
        UiHelpers::LabelAt(deleteStorePopup, 0),
        fmt::format(fmt::runtime(kQuitShopText), row != nullptr ? row->Name : s.label));
    UiHelpers::SetActive(deleteStorePopup, true);
    return;
  }
  DeleteSchedule(slot);
  ComputeSums();
  Render();
}

// The blank label is what frees the slot for SetMenuToDay and makes PartFilled fail; -1 stands for
// no sprite.
void ScheduleManager::DeleteSchedule(int slot) {
  FillSlot(slot, "", "", SlotOrigin::kEmpty, false, -1);
}

// Quits the shop: drops its shifts from the whole week, not just the pending part, and clears its
// hired flag.
void ScheduleManager::DeleteFixedSchedule() {
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    if (slots[static_cast<size_t>(i)].code == deleteStoreCode) DeleteSchedule(i);
  }
  // The code's digit counts from 1 and the shops from 0, so '3' gives shop 2. Any other family
  // gives -1 and leaves the hired flags alone.
  const int shop = schedule::Family(deleteStoreCode) == "sto"
                       ? schedule::NumberDigit(deleteStoreCode) - '1'
                       : -1;
  // The hired flag is cleared outright: subtracting could leave a bad count below zero.
  if (shop >= 0 && shop < DataController::kStoreCount && dataC != nullptr) {
    dataC->SetStoreData(shop, 0);
  }
  // Cleared only now, since both the loop and the shop number above read it.
  deleteStoreCode.clear();
  UiHelpers::SetActive(deleteStorePopup, false);
  ComputeSums();
  Render();
}

// The sums are worked out from the picks of the pending part, so shifts, sick plans and dates
// that replace or drop slots can never leave them wrong.
void ScheduleManager::ComputeSums() {
  int cost = 0;
  int income = 0;
  for (int i = PartBegin(); i < PartEnd(); ++i) {
    const PlanSlot& s = slots[static_cast<size_t>(i)];
    // Only the player's own picks count, so a slot of any other origin adds neither cost nor
    // income.
    if (s.origin != SlotOrigin::kPicked || scheDataC == nullptr) continue;
    if (const ScheduleMenuData* row = scheDataC->MenuRowByCode(s.code)) {
      cost += row->Cost;
      income += row->Income;
    }
  }
  sumScheCost = cost;
  sumScheIncome = income;
  RenderSums();
}

// Zeroes the shown sums without touching the slots; the next ComputeSums brings back whatever the
// picks add up to.
void ScheduleManager::InitCount() {
  sumScheCost = 0;
  sumScheIncome = 0;
  RenderSums();
}

// Start.

bool ScheduleManager::PartFilled() const {
  for (int i = PartBegin(); i < PartEnd(); ++i) {
    if (slots[static_cast<size_t>(i)].label.empty()) return false;
  }
  return true;
}

// A filled part gets the confirmation, one with a gap the warning. The guards are the same as for
// a pick.
void ScheduleManager::StartOpenWindow() {
  if (selectWeek != currentWeek || isDoingSchedule == 1 || starting_) return;
  UiHelpers::SetActive(PartFilled() ? startNoticePopup : startWarningPopup, true);
}

void ScheduleManager::CheckScheduleDoingConfirmFunc() {
  UiHelpers::SetActive(startNoticePopup, false);
  // Only a real shortfall asks: with 500 in hand a cost of 500 starts directly, 501 opens the
  // offer. Nothing is paid here.
  if (dataC != nullptr && dataC->GetMoney() < sumScheCost) {
    UiHelpers::SetActive(overCostPopup, true);
    return;
  }
  StartPart();
}

// The rewarded-video offer: either answer starts the part at once; a video watched to its end
// pays the money gift later, through the video manager.
void ScheduleManager::OnClickGetMoneyByAd_Yes() {
  videoAdM->WatchScheduleMoneyLackAd_RewardAd();
  UiHelpers::SetActive(overCostPopup, false);
  StartPart();
}

void ScheduleManager::OnClickGetMoneyByAd_No() {
  UiHelpers::SetActive(overCostPopup, false);
  StartPart();
}

void ScheduleManager::OpenScheduleInputInformationPopup() {
  UiHelpers::SetText(UiHelpers::LabelAt(scheduleInputInformationPopup, 0), kHelpText);
  UiHelpers::SetActive(scheduleInputInformationPopup, true);
}

// Tests everything again, because the popups call it some time after StartOpenWindow made its
// checks. A second tap while starting_ is set does nothing.
void ScheduleManager::StartPart() {
  if (starting_ || isDoingSchedule == 1 || !PartFilled()) return;
  fadeM->SwapOnBlack(*this, starting_, [this] { StartScheduleFunc(); });
}

// Runs on the black screen of the fade. The plan is handed over first, then committed, then the
// first slot is drawn, and only then do the windows change places.
void ScheduleManager::StartScheduleFunc() {
  if (soundM != nullptr) soundM->StopBackgroundSound();
  SetShceduleData();
  // The part is under way before its first slot is drawn: a quit now continues in the play-out.
  if (liveData != nullptr) (void)liveData->Commit();
  // Drawn before the window is shown, so the play-out never appears with its old contents.
  if (scheDoingM != nullptr) scheDoingM->SetDisplay();
  UiHelpers::SetActive(scheduleDoingWindow, true);
  UiHelpers::SetActive(scheduleInputWindow, false);
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kPlayOut);
}

// Hands the pending part to the data controller: each slot's code goes into the field for its day
// and half, then one call takes over the staged fields.
void ScheduleManager::SetShceduleData() {
  StoreDoing(1);
  if (scheDataC == nullptr) return;
  auto code = [this](int slot) { return slots[static_cast<size_t>(slot)].code; };
  // Against its name, 0 means the weekday part; any other value is the weekend.
  if (isWeekday == 0) {
    std::array<std::string*, schedule::kWeekdaySlots> staged{
        &scheDataC->monAm, &scheDataC->monPm, &scheDataC->tueAm, &scheDataC->tuePm,
        &scheDataC->wedAm, &scheDataC->wedPm, &scheDataC->thuAm, &scheDataC->thuPm,
        &scheDataC->friAm, &scheDataC->friPm};
    // The pointers are listed in slot order, Monday morning first, so entry 5 is Wednesday
    // afternoon, as in the planner's rows.
    for (int i = 0; i < schedule::kWeekdaySlots; ++i) *staged[static_cast<size_t>(i)] = code(i);
    scheDataC->SetShceduleWeekdayData();
  } else {
    std::array<std::string*, 4> staged{&scheDataC->satAm, &scheDataC->satPm, &scheDataC->sunAm,
                                       &scheDataC->sunPm};
    // Weekend slots follow the weekdays, hence the offset: i = 2 is Sunday morning.
    for (int i = 0; i < 4; ++i) *staged[static_cast<size_t>(i)] = code(schedule::kWeekendFirst + i);
    scheDataC->SetShceduleWeekendData();
  }
  // From here on the part's slots can no longer be removed with a tap.
  for (int i = PartBegin(); i < PartEnd(); ++i) slots[static_cast<size_t>(i)].removable = false;
}

// Both labels have two lines, spending above and income below, so each amount stands beside its
// word. A line added to one needs its partner in the other.
void ScheduleManager::RenderSums() {
  UiHelpers::SetText(UiHelpers::LabelAt(costAndIncomeImage, 0), kSumsWords);
  UiHelpers::SetText(UiHelpers::LabelAt(costAndIncomeImage, 1),
                     fmt::format("<color=#f22323>- {}</color>\n<color=#191ff0>+ {}</color>",
                                 FormatGrouped(sumScheCost), FormatGrouped(sumScheIncome)));
}

// Lists the links the scene has to set. fadeM and videoAdM matter most: StartPart and
// OnClickGetMoneyByAd_Yes use them without a null test, while most other uses here check first.
void ScheduleManager::DeclareLinks(LinkList& links) const {
  links.Required(
      {{"fadeM", fadeM}, {"soundM", soundM}, {"scheDataC", scheDataC}, {"dataC", dataC}});
  links.Required({{"videoAdM", videoAdM}});
  links.Required({{"buttonM", buttonM}, {"mainM", mainM}, {"phoneM", phoneM}});
  links.Required({{"scheDoingM", scheDoingM},
                  {"eventM", eventM},
                  {"liveData", liveData},
                  {"scheduleInputWindow", scheduleInputWindow},
                  {"backButton_Schedule", backButton_Schedule},
                  {"scheduleDoingWindow", scheduleDoingWindow},
                  {"inputSchedule_weekend", inputSchedule_weekend},
                  {"timeImage", timeImage},
                  {"m_yearAndWeekDisplay", m_yearAndWeekDisplay},
                  {"nextButton", nextButton},
                  {"pastButton", pastButton},
                  {"startButton", startButton},
                  {"costAndIncomeImage", costAndIncomeImage},
                  {"overCostPopup", overCostPopup},
                  {"noticePopup", noticePopup},
                  {"startNoticePopup", startNoticePopup},
                  {"startWarningPopup", startWarningPopup},
                  {"deleteStorePopup", deleteStorePopup},
                  {"scheduleInputInformationPopup", scheduleInputInformationPopup}});
  // The button arrays are declared whole, under a single name each.
  links.Required("weekButton", weekButton);
  links.Required("selectButton", selectButton);
  links.Required("menuTypeButton", menuTypeButton);
}
