// The play-out's slot set-up: the outcome rules (schedule/outcome_rules.h) applied to the slot
// being played: its outcome digit, lines and pictures, the shop's affection and events.
#include "online/google_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"

void ScheduleDoingManager::SetScheduleDoingData() {
  scheCode = std::string(schedule::StripOutcomePrefix(
      scheDataC->inputData.weekData[static_cast<size_t>(currentSche)]));
  scheTime = GetDayAndTime(currentSche);
  // A copy: a fallback to home rest changes scheCode, not the family the slot was planned as.
  const std::string family(schedule::Family(scheCode));
  // A date keeps the activity of the slot before it (its background stays behind the date).
  if (family != "dat") {
    dataIndex = schedule::ActivityIndex(scheCode);
    charName = dataIndex < schedule::kDialogueRows
                   ? ScheduleDataController::menuData[static_cast<size_t>(dataIndex)].speaker
                   : std::string();
    heroineFace_ = kFaceNormal;
  }
  row_ = scheDataC->MenuRow(dataIndex);
  if (family == "sto") {
    PlayShift();
  } else if (family == "edu") {
    PlayLesson();
  } else if (family == "ptj") {
    PlayJob();
  } else if (family == "fre") {
    PlayFreeTime();
  } else if (family == "sic") {
    MarkSlot(schedule::Outcome::kSuccess);
    SetLines(dataIndex, schedule::Outcome::kSuccess);
  } else if (family == "dat") {
    PlayDate();
    return;  // a date has no final test: the previous slot's index must not arm a continuation
  }
  // The queued event is tested a last time on the first slot that is not a shift, with its own
  // character's affection, which frees the queue.
  if (dataIndex > schedule::kLastShopIndex && eventInputExist) {
    EventOccurCheckFunc(eventM->characterNum);
    eventInputExist = false;
  }
}

void ScheduleDoingManager::MarkSlot(schedule::Outcome outcome) {
  const std::string& planned = scheDataC->inputData.weekData[static_cast<size_t>(currentSche)];
  scheDataC->SetPlanSlot(currentSche, schedule::WithOutcome(outcome, planned));
}

void ScheduleDoingManager::SetLines(int row, schedule::Outcome outcome) {
  if (row < 0 || row >= schedule::kDialogueRows) {
    dialouge = {};
    return;
  }
  const ScheduleDataController::MenuData& lines =
      ScheduleDataController::menuData[static_cast<size_t>(row)];
  dialouge[0] = lines.startDialouge;
  switch (outcome) {
    case schedule::Outcome::kFailure:
      dialouge[1] = lines.midFailureDialouge;
      dialouge[2] = lines.endFailureDialouge;
      break;
    case schedule::Outcome::kSuccess:
      dialouge[1] = lines.midSuccessDialouge;
      dialouge[2] = lines.endSuccessDialouge;
      break;
    case schedule::Outcome::kBigSuccess:
      dialouge[1] = lines.midBigSuccessDialouge;
      dialouge[2] = lines.endBigSuccessDialouge;
      break;
  }
}

void ScheduleDoingManager::PlayShift() {
  MarkSlot(schedule::Outcome::kSuccess);
  SetLines(dataIndex, schedule::Outcome::kSuccess);
  const int shop = schedule::NumberDigit(scheCode) - '1';
  if (shop < 0 || shop >= static_cast<int>(schedule::kShopRules.size())) return;
  const schedule::ShopRule& rule = schedule::kShopRules[static_cast<size_t>(shop)];
  leftFigure_ = rule.figure;
  for (int character : rule.affection) {
    if (character >= 0) ShopAffection(character);
  }
  for (const schedule::ShopRule::Queue& queue : rule.queues) {
    if (queue.character >= 0 && (queue.slot < 0 || queue.slot == currentSche)) {
      EventOccurCheckFunc(queue.character);
    }
  }
}

void ScheduleDoingManager::ShopAffection(int character) {
  int& counter = weekFeeling[static_cast<size_t>(character)];
  if (counter > schedule::kShopAffectionCap) return;
  dataC->AddGoodFeeling(character, schedule::kShopAffection);
  counter += schedule::kShopAffection;
}

// A lesson or outing the money cannot pay: recorded with its failure digit, played as home
// rest, whose lines are the heroine's own.
void ScheduleDoingManager::FallBackToHomeRest() {
  MarkSlot(schedule::Outcome::kFailure);
  dataIndex = schedule::kHomeRestIndex;
  scheCode = schedule::ActivityCode(schedule::kHomeRestIndex);
  charName = ScheduleDataController::menuData[schedule::kHomeRestIndex].speaker;
  row_ = scheDataC->MenuRow(dataIndex);
}

void ScheduleDoingManager::PlayLesson() {
  if (!schedule::CanPay(dataC->GetMoney(), row_ != nullptr ? row_->Cost : 0)) {
    FallBackToHomeRest();
    SetLines(dataIndex, schedule::Outcome::kSuccess);
    return;
  }
  const schedule::Outcome outcome = schedule::LessonOutcome(random());
  const bool perfect = outcome == schedule::Outcome::kBigSuccess;
  eduBigSuccess = perfect ? schedule::kBigSuccessFactor : 1;
  if (perfect) heroineFace_ = kFaceBigSuccess;
  MarkSlot(outcome);
  SetLines(dataIndex, outcome);
}

void ScheduleDoingManager::PlayJob() {
  successRatio = GetSuccessRatio(scheCode);
  incomePercent = GetIncomePercent(successRatio);
  const schedule::Outcome outcome = schedule::JobOutcome(incomePercent);
  MarkSlot(outcome);
  SetLines(dataIndex, outcome);
  heroineFace_ = outcome == schedule::Outcome::kFailure ? kFaceJobFailure : kFaceNormal;
}

void ScheduleDoingManager::PlayFreeTime() {
  if (!schedule::CanPay(dataC->GetMoney(), row_ != nullptr ? row_->Cost : 0)) {
    FallBackToHomeRest();
  } else {
    MarkSlot(schedule::Outcome::kSuccess);
  }
  SetLines(dataIndex, schedule::Outcome::kSuccess);
}

// A date: it plays when the first queued date is the planned partner's (the date window takes
// the screen at step 0 and the event window hands back when the date ends). Otherwise (the plan
// outlived its date) the slot is recorded as played and the play-out goes on.
void ScheduleDoingManager::PlayDate() {
  EndQuickMode();
  const int character = schedule::DateCharacter(scheCode);
  MarkSlot(schedule::Outcome::kSuccess);
  dialouge = {};
  dateToPlay_ = character >= 0 && eventM->FirstDatePartner() == character;
  if (!dateToPlay_) {
    Log::Warnf(
        "slot {} plans a date with character {}, and no date of hers is queued first; the "
        "slot goes on",
        currentSche, character);
    return;
  }
  dataC->AddGoodFeeling(character, schedule::kDateAffection);
}

float ScheduleDoingManager::GetSuccessRatio(std::string_view _scheCode) const {
  const ScheduleMenuData* row = scheDataC->MenuRowByCode(_scheCode);
  if (row == nullptr) return 0;
  return schedule::SuccessRatio(
      *row, {dataC->GetStrength(), dataC->GetMental(), dataC->GetDexterity(), dataC->GetSpeak(),
             dataC->GetCharm(), dataC->GetSensitivity(), dataC->GetPopular(), dataC->GetSick()});
}

int ScheduleDoingManager::GetIncomePercent(float _successRatio) {
  return schedule::IncomePercentFor(_successRatio, random().Range(1, 100));
}

void ScheduleDoingManager::EventOccurCheckFunc(int _eventCharNum) {
  Log::Infof("eventInputExist = {}", eventInputExist ? "True" : "False");
  if (!eventInputExist) {
    eventM->SetEventIndex(_eventCharNum, dataC->GetEvent(_eventCharNum));
    eventInputExist = true;
  }
  const EventDialouge* first = eventM->dialougeForCheck;
  const bool firstDateIsCharacter =
      !eventM->eventDateData.empty() && eventM->eventDateData.front().characterNum == _eventCharNum;
  const std::optional<bool> armed = schedule::EventArming(
      first != nullptr ? first->NextDialouge : -1, first != nullptr ? first->Num : -1, currentSche,
      dataC->GetGoodFeeling(_eventCharNum), firstDateIsCharacter);
  if (!armed) return;
  eventOn = *armed;
  if (eventOn) eventOnSche = currentSche;
}

void ScheduleDoingManager::UnlockScheduleAchievementFunc(std::string_view _scheCode) {
  for (int number : schedule::ActivityAchievements(_scheCode)) {
    if (number != 0) googleM->Report(number);
  }
}

void ScheduleDoingManager::InitCount() { weekFeeling.fill(0); }

void ScheduleDoingManager::ForgetArmedEvent() {
  eventOn = false;
  eventInputExist = false;
  liveData->MarkDirty();
}

std::string ScheduleDoingManager::GetDayAndTime(int _curSche) {
  return schedule::DayAndTime(_curSche);
}
