// MainManger: the checks at the end of each part of the week: sickness, debt, the settlement,
// the ending of the last week, the seasonal rent and the yearly achievements.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "online/google_manager.h"
#include "platform/formats.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "schedule/schedule_manager.h"
#include "schedule/status_display_manager.h"
#include "shell/ending_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "ui/ui_helpers.h"

using namespace UiHelpers;

namespace {

constexpr int kCharacterCount = DataController::kCharacterCount;
// Both affection limits are inclusive: 500 to 699 earns the good ending, 700 and above the happy
// one.
constexpr int kGoodEndingFeeling = 500;
constexpr int kHappyEndingFeeling = 700;
constexpr int kRichMoney = 20000000;
constexpr int kDebtLosses = 2;
// Rents are held in units of 10,000 gold, so a rent of 30 costs 300,000.
constexpr int kRentUnit = 10000;

constexpr const char* kSickWarning =
    "스트레스가 체력or멘탈보다 높습니다.\n<color=#FF7335>아픔상태</color>가 되어 휴식이 "
    "필요합니다.";
constexpr std::array<const char*, 4> kRentSeason{"년차 봄", "년차 여름", "년차 가을", "년차 겨울"};
constexpr const char* kSelectRentText =
    "- 지불할 월세 금액을 <color=#FF7335>선택</color>해 주세요! -";
constexpr const char* kRentInformation =
    "<size=28>월세</size>\n\n월세는 매 계절 첫날 출시되며\n지출한 월세(15, 30, 50만 골드)에 따라 "
    "<color=#FF7335>능력치가 변화</color>합니다.\n\n<color=#FF0000>단, 소지금액보다 지출되는 "
    "월세가 많을 경우\n적자가 되니 주의해 주세요!</color>";
constexpr const char* kChosenColour = "<color=#5f2930>";
constexpr const char* kOtherColour = "<color=#9e7a79>";
constexpr const char* kRedColour = "<color=#f22323>";

// One rent choice: its button labels and what it does to the seven status values.
struct RentChoice {
  int rent;
  const char* amount;
  const char* effect;
  // Signed: a negative value lowers all seven, and 0 leaves them alone.
  int statusChange;
};
// The order is tied to the button array in SelectMonthlRent, which matches buttons to rows by
// position.
constexpr std::array<RentChoice, 3> kRentTable{{
    {15, "15만 골드", "전 능력치 감소", -5},
    {30, "30만 골드", "능력치 유지", 0},
    {50, "50만 골드", "전 능력치 상승", 10},
}};

// Returns a pointer into the fixed table, or null for an amount that is not offered.
// ConfirmMonthlyRent relies on the null to refuse payment.
const RentChoice* FindRent(int rent) {
  for (const RentChoice& c : kRentTable) {
    if (c.rent == rent) return &c;
  }
  return nullptr;
}

// Adding and subtracting are separate methods, so the sign picks the table and the amount is
// passed as positive: -5 calls the Sub methods with 5. Both tables must list the same seven
// values.
void ChangeSevenStatus(DataController& d, int n) {
  using Op = void (DataController::*)(int);
  constexpr std::array<Op, 7> kAdd{&DataController::AddStrength,  &DataController::AddMental,
                                   &DataController::AddDexterity, &DataController::AddSpeak,
                                   &DataController::AddCharm,     &DataController::AddSensitivity,
                                   &DataController::AddPopular};
  constexpr std::array<Op, 7> kSub{&DataController::SubStrength,  &DataController::SubMental,
                                   &DataController::SubDexterity, &DataController::SubSpeak,
                                   &DataController::SubCharm,     &DataController::SubSensitivity,
                                   &DataController::SubPopular};
  for (Op op : n >= 0 ? kAdd : kSub) (d.*op)(n >= 0 ? n : -n);
}

}  // namespace

// The number of weekly records, used as the count of finished weeks. Without data or a list it is
// 0, which the rent functions take as no rent due.
int MainManger::SnapshotCount() const {
  return dataC != nullptr && dataC->playerStatusList
             ? static_cast<int>(dataC->playerStatusList->size())
             : 0;
}

bool MainManger::EndingUnderWay() const { return endingM != nullptr && endingM->IsEndingShown(); }

// The checks run in a fixed order: sickness, debt, then the last week. The first that starts an
// ending returns true and skips the rest. A mere sickness warning does not stop the chain, so a
// weekend can bring both the warning and the settlement.
bool MainManger::CheckEndingFunc(bool _isWeekdayEnd) {
  // An ending already on screen reports true again, so the caller still stops and no second ending
  // opens over it.
  if (dataC == nullptr || EndingUnderWay()) return EndingUnderWay();
  if (CheckCharacterSickState()) return true;
  // Debt, the settlement and the last week are judged only after the weekend part.
  if (_isWeekdayEnd) return false;
  if (CheckCharacterLossState()) return true;
  // Every other week ends with the result window; only a count of exactly 64 goes on to choose an
  // ending.
  if (SnapshotCount() != kLastWeek) {
    if (statusDsiplayM != nullptr) statusDsiplayM->OpenResultStatsuWindow();
    return false;
  }
  std::array<int, kCharacterCount> feeling{};
  std::array<bool, kCharacterCount> scenes{};
  for (int i = 0; i < kCharacterCount; ++i) {
    feeling[i] = dataC->GetGoodFeeling(i);
    scenes[i] = HasEndingScene(i);
  }
  bool almighty = endingM != nullptr && endingM->CheckAlmightyStatus();
  LastWeekEnding choice =
      ChooseLastWeekEnding(feeling, scenes, almighty, dataC->GetMoney() >= kRichMoney);
  Log::Infof("the run ends at week {} with ending {}", kLastWeek, choice.ending);
  // A character's ending plays its scene over the ending window, which shows once it is over.
  if (choice.character >= 0 && eventM != nullptr) {
    eventM->StartEndingFunc(choice.character, choice.ending == kEndingHappy ? 1 : 0);
  }
  if (endingM != nullptr) endingM->InitEndingWindow(choice.ending);
  return true;
}

// The ending window of a character ending comes back on Continue; its scene plays over it again,
// for the first character who qualifies (as the last week chose).
void MainManger::ReplayEndingScene(int ending) {
  if (dataC == nullptr || eventM == nullptr) return;
  for (int i = 0; i < kCharacterCount; ++i) {
    // The same order, lower limit and scene test as ChooseLastWeekEnding, so unchanged affection
    // finds the same character. Change the two together. Good or happy comes from the saved
    // ending, not from the affection.
    if (dataC->GetGoodFeeling(i) < kGoodEndingFeeling || !HasEndingScene(i)) continue;
    eventM->StartEndingFunc(i, ending == kEndingHappy ? 1 : 0);
    return;
  }
}

bool MainManger::HasEndingScene(int character) const {
  return eventM != nullptr && eventM->HasEndingScene(character);
}

// Depends only on its arguments. Character order decides, not the highest affection: with 0, 520
// and 900 for the first three and a scene for each, character 1 gets the good ending although
// character 2 has more. The main endings are reached only when no character qualifies.
MainManger::LastWeekEnding MainManger::ChooseLastWeekEnding(const std::array<int, 6>& feeling,
                                                            const std::array<bool, 6>& hasScene,
                                                            bool almighty, bool rich) {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (!hasScene[i] || feeling[i] < kGoodEndingFeeling) continue;
    return {feeling[i] >= kHappyEndingFeeling ? kEndingHappy : kEndingGood, i};
  }
  // Tested before the single conditions, since either of them would also match here and hide this
  // ending.
  if (almighty && rich) return {kEndingBoss, -1};
  if (almighty) return {kEndingAlmighty, -1};
  if (rich) return {kEndingRich, -1};
  return {kEndingNormal, -1};
}

// Sick means strictly above the lower of strength and mental: with 40 and 60, a value of 40 passes
// and 41 does not. Each call that finds her sick adds to the count, so call it once per part. The
// first three times give a warning, the fourth the weakness ending.
bool MainManger::CheckCharacterSickState() {
  if (dataC == nullptr) return false;
  if (dataC->GetSick() <= std::min(dataC->GetStrength(), dataC->GetMental())) return false;
  dataC->AddSickCount(1);
  if (dataC->GetSickCount() >= kSickEndingCount) {
    if (endingM != nullptr) endingM->InitEndingWindow(kEndingWeakness);
    return true;
  }
  ShowSickWarning();
  if (googleM != nullptr) googleM->UnlockAchievement_5();
  return false;
}

// Shared with RestoreLiveSection, which must show the popup again without adding to the sick
// count; that is why the counting stays in CheckCharacterSickState.
void MainManger::ShowSickWarning() {
  SetActive(sickWarningPopup, true);
  SetText(LabelAt(sickWarningPopup, 0), kSickWarning);
  Changed();
}

void MainManger::SelectSickSchedule(bool _selectValue) {
  // Saying yes is not enough: with less than 100,000 the over-cost popup opens and the schedule is
  // set as if the hospital had been declined.
  bool hospital = _selectValue && dataC != nullptr && dataC->GetMoney() >= kHospitalMoney;
  if (_selectValue && !hospital) SetActive(sickOverCostPopup, true);
  if (scheM != nullptr) scheM->SetSickSchedule(hospital);
  SetActive(sickWarningPopup, false);
  Changed();
}

// Call this after changing anything SaveLiveSection writes: either of the two popups, or named_.
// Otherwise the live data is not told that the record is out of date.
void MainManger::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

// The popups themselves are the state: whether each is active is read at the moment of saving, so
// there is no separate flag to keep in step.
void MainManger::SaveLiveSection(pugi::xml_node section) const {
  section.append_attribute("SICKWARNING")
      .set_value(sickWarningPopup != nullptr && sickWarningPopup->activeSelf());
  section.append_attribute("RENTDUE").set_value(monthlyRentSelectPopup != nullptr &&
                                                monthlyRentSelectPopup->activeSelf());
  section.append_attribute("NAMED").set_value(named_);
}

// The week end committed with these popups open; the player has not answered them yet.
void MainManger::RestoreLiveSection() {
  if (liveData == nullptr || !liveData->Restoring()) return;
  // Closed first, since they may still be open from the run played before; only what the record
  // names is opened again.
  SetActive(sickWarningPopup, false);
  SetActive(monthlyRentSelectPopup, false);
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  // A run kept before this was in the record had its heroine named.
  named_ = !section || section->attribute("NAMED").as_bool(true);
  if (!section) return;
  if (section->attribute("SICKWARNING").as_bool(false)) ShowSickWarning();
  // Goes straight to the selection, without the week test. The amount starts again from the
  // preselected one, as the player's choice is not in the record.
  if (section->attribute("RENTDUE").as_bool(false)) OpenRentSelection();
}

// Debt ends the run in either of two ways: the loss count reaches 2, or the last two weekly
// records both hold negative money. Records of -5000 and then -200 are enough, while one negative
// record alone is not.
bool MainManger::CheckCharacterLossState() {
  if (dataC == nullptr) return false;
  const PlayerStatusList& weeks = *dataC->playerStatusList;
  size_t n = weeks.size();
  // The length test comes first, because n - 2 on a shorter list would wrap round to a huge index.
  bool lastTwoInDebt = n >= 2 && weeks[n - 1].Money < 0 && weeks[n - 2].Money < 0;
  if (dataC->GetLossCount() < kDebtLosses && !lastTwoInDebt) return false;
  if (endingM != nullptr) endingM->InitEndingWindow(kEndingDebt);
  return true;
}

// Rent.

void MainManger::OpenMonthlyRentPopup() {
  int n = SnapshotCount();
  // Rent falls due at counts 4, 8 and so on up to 60. Zero needs its own test, as 0 % 4 is also 0,
  // and 64 is left out because the run ends there.
  if (EndingUnderWay() || n == 0 || n % kWeeksPerSeason != 0 || n == kLastWeek) return;
  OpenRentSelection();
}

void MainManger::OpenRentSelection() {
  const int n = SnapshotCount();
  // Allows one payment again; ConfirmMonthlyRent refuses while this is true.
  rentPaid_ = false;
  Changed();
  SetActive(monthlyRentSelectPopup, true);
  // For 20 finished weeks the year is 20 / 16 + 1 = 2 and the season (20 / 4) % 4 = 1, giving "2년차
  // 여름".
  SetText(monthlyRentTimeText,
          fmt::format("{}{}", n / kWeeksPerYear + 1, kRentSeason[(n / kWeeksPerSeason) % 4]));
  SetText(SelectMonthlyRentText, kSelectRentText);
  // Selecting the default also fills the button labels and money figures, so the popup does not
  // open with old ones.
  SelectMonthlRent(kPreselectedRent);
}

void MainManger::SelectMonthlRent(int _selectMonthlyRent) {
  // Stored even when the amount is not in the table. The buttons then keep their look, and
  // ConfirmMonthlyRent refuses the payment.
  selectMonthlyRent = _selectMonthlyRent;
  if (FindRent(_selectMonthlyRent) != nullptr) {
    // Paired with kRentTable by position, not by the numbers in the names: rent30 shows the row
    // for 15, rent50 the row for 30 and rent70 the row for 50.
    std::array<Button*, 3> buttons{rent30, rent50, rent70};
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] == nullptr) continue;
      bool chosen = kRentTable[i].rent == _selectMonthlyRent;
      if (GameObject* mark = buttons[i]->gameObject->Find("Mark")) {
        if (Image* image = mark->GetComponent<Image>()) image->enabled = chosen;
      }
      const char* colour = chosen ? kChosenColour : kOtherColour;
      SetText(LabelAt(buttons[i]->gameObject, 0),
              fmt::format("{}{}</color>", colour, kRentTable[i].amount));
      SetText(LabelAt(buttons[i]->gameObject, 1),
              fmt::format("{}{}</color>", colour, kRentTable[i].effect));
    }
  }
  int money = dataC != nullptr ? dataC->GetMoney() : 0;
  // Worked out in 64 bits so that neither the product nor the difference can overflow. With
  // 200,000 gold and a rent of 30 the rest is -100,000, shown in red with the warning.
  int64_t rent = static_cast<int64_t>(_selectMonthlyRent) * kRentUnit;
  int64_t rest = money - rent;
  const char* colour = rest < 0 ? kRedColour : kChosenColour;
  SetText(currentMoney, FormatGrouped(money));
  SetText(SelectMoney, FormatGrouped(rent));
  SetText(resultMoneyTag, fmt::format("{}총액</color>", colour));
  SetText(resultMoney, fmt::format("{}{}</color>", colour, FormatGrouped(rest)));
  SetActive(rossWarningText, rest < 0);
}

void MainManger::ConfirmMonthlyRent() {
  const RentChoice* choice = FindRent(selectMonthlyRent);
  if (dataC == nullptr || rentPaid_ || choice == nullptr || SnapshotCount() == 0) {
    Log::Warnf("rent of {} not paid: no rent is due or the choice is unknown", selectMonthlyRent);
    return;
  }
  // Paid once: the choice closes at once, so a second tap cannot pay again.
  rentPaid_ = true;
  SetActive(monthlyRentSelectPopup, false);
  Changed();
  // Money may go below zero here: the selection only warns and does not forbid it.
  dataC->SubMoney(choice->rent * kRentUnit);
  if (choice->statusChange != 0) ChangeSevenStatus(*dataC, choice->statusChange);
  // A payment that leaves her in debt is judged at once and not at the next week end, unless an
  // ending is already showing.
  if (dataC->GetMoney() < 0 && !EndingUnderWay()) CheckCharacterLossState();
  // After the money and the status values have both changed, so the save holds the whole effect of
  // the payment.
  dataC->SavePlayerDataByMonthlyRent();
  SetActive(monthlyRentResultPopup, true);
  SetText(monthlyRentResultText, fmt::format("월세가 {}만 골드 지불되었습니다.", choice->rent));
}

void MainManger::CloseMonthlyRetnPopup() {
  SetActive(monthlyRentSelectPopup, false);
  SetActive(monthlyRentResultPopup, false);
}

void MainManger::OpenMonthlyRentInformationPopup() {
  SetActive(monthlyRentInformationPopup, true);
  SetText(LabelAt(monthlyRentInformationPopup, 0), kRentInformation);
}

void MainManger::CheckAchievementFunc() {
  if (googleM == nullptr || EndingUnderWay()) return;
  using Report = void (GoogleManager::*)();
  constexpr std::array<Report, 4> kYearly{
      &GoogleManager::UnlockAchievement_1, &GoogleManager::UnlockAchievement_2,
      &GoogleManager::UnlockAchievement_3, &GoogleManager::UnlockAchievement_4};
  // Whole years finished: 16 to 31 weeks give 1, and 64 give 4. The same year's achievement is
  // therefore reported again by each call within the following year. Below 16 the year is 0 and
  // nothing is reported.
  int year = SnapshotCount() / kWeeksPerYear;
  if (year >= 1 && year <= static_cast<int>(kYearly.size())) (googleM->*kYearly[year - 1])();
}
