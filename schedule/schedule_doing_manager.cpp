// The play-out step machine and the end-of-part routines.
#include "schedule/schedule_doing_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "online/google_manager.h"
#include "platform/formats.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/log_test.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/heroine_name.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"
#include "story/event_manager.h"
#include "ui/ui_helpers.h"

namespace {

constexpr const char* kLiveSection = "ScheduleDoingManager";
constexpr const char* kCurrentScheduleKey = "CurrentScheduleNum";
constexpr int kWeekOver = schedule::kSlotCount;  // currentSche once the weekend part is over

constexpr int kBigSuccessChance = 5;  // percent of lessons that go perfectly
constexpr int kShopAffection = 5;
constexpr int kShopAffectionCap = 4;  // a character gains shop affection while its counter is <= 4
constexpr int kDateAffection = 3;
constexpr int kLastShopIndex = 3;  // activity indexes 0-3 are the shop shifts

// Heroine faces for activities.
constexpr int kFaceJobFailure = 0;
constexpr int kFaceNormal = 1;
constexpr int kFaceBigSuccess = 2;

// The character pictured at each shop (wardrobe index: 0 the heroine, c + 1 character c), where
// the face sits on the body, the characters gaining shop affection and the event a shift queues.
struct ShopRule {
  int wardrobe;  // 0: the first shop's owner, a side character
  Vec2 facePosition;
  std::array<int, 2> affection;  // -1: none
  struct Queue {
    int character;
    int slot;  // -1: every shift
  };
  std::array<Queue, 2> queues;  // character -1: none
};
constexpr std::array<ShopRule, 4> kShopRules{{
    {0, {143, 193}, {0, -1}, {{{0, -1}, {-1, 0}}}},
    {2, {121, 230}, {1, -1}, {{{1, -1}, {-1, 0}}}},
    {4, {113, 226}, {2, 3}, {{{2, 11}, {3, 7}}}},
    {6, {121, 198}, {4, 5}, {{{4, 0}, {-1, 0}}}},
}};

// The two achievements of each lesson and job, in activity-index order (rows 4-15).
constexpr int kFirstAchievementRow = 4;
constexpr int kLastAchievementRow = 15;
constexpr int kFirstActivityAchievement = 6;

GameObject* Child(GameObject* group, size_t index) {
  return group != nullptr && index < group->childCount() ? group->GetChild(index) : nullptr;
}

// A picture layer shows only when it has a picture.
void SetSprite(GameObject* object, std::string_view sprite) {
  UiHelpers::ShowSprite(UiHelpers::ComponentOf<Image>(object), std::string(sprite));
}

}  // namespace

void ScheduleDoingManager::Awake() {
  if (liveData != nullptr) {
    liveData->AddSection(
        {kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
         [this](pugi::xml_node section) {
           settings().SetInt(kCurrentScheduleKey, section.attribute("currentSche").as_int(0));
         }});
  }
}

void ScheduleDoingManager::Start() {
  if (nextDialougeButton != nullptr) {
    nextDialougeButton->onClick.AddListener([this] { OnClickNextDialouge(); });
  }
}

void ScheduleDoingManager::OnClickNextDialouge() {
  if (busy()) return;
  if (fadeM != nullptr && fadeM->IsShowing()) return;
  SetDisplay();
}

void ScheduleDoingManager::SetDisplay() {
  if (transition_) return;
  waitingForEvent_ = false;
  switch (cnt_dia) {
    case 0:
      Step0();
      break;
    case 1:
      Step1();
      break;
    case 2:
      Step2();
      break;
    default:
      Step3();
      break;
  }
}

void ScheduleDoingManager::Step0() {
  const int pending = scheM != nullptr ? scheM->isWeekday : 0;
  // Past the pending part's last slot (the position is clamped to the part on Continue).
  if ((currentSche >= schedule::kWeekendFirst && pending == 0) || currentSche >= kWeekOver) {
    skipMode = false;
    fadeM->SwapOnBlack(*this, transition_, [this, pending] {
      pending == 0 ? EndWeekdaySchedule() : EndWeekendSchedule();
    });
    return;
  }
  // The slot's changes are written only once it is finished: an interrupted slot plays again.
  if (liveData != nullptr) liveData->SetHeld(true);
  SetScheduleDoingData();
  SetBackgroundImage();
  UiHelpers::SetText(UiHelpers::LabelAt(scheduleTime, 0), scheTime);
  UiHelpers::SetActive(increaseMoney, false);
  const std::string_view family = schedule::Family(scheCode);
  const char digit = schedule::NumberDigit(scheCode);
  if (family == "dat" || family == "tor") {
    cnt_dia = 1;
    Step1();
    return;
  }
  ShowSpeakerLine();
  if (family == "ptj") ShowPictures(false, scheCode.starts_with("ptj1"));
  if (family == "sto") ShowPictures(true, false);
  if (family == "fre") ShowPictures(false, digit >= '1' && digit <= '3');
  if (family == "edu" || family == "sic") ShowPictures(false, false);
  cnt_dia = 1;
}

void ScheduleDoingManager::Step1() {
  const std::string_view family = schedule::Family(scheCode);
  if (family == "dat") {
    cnt_dia = 2;
    Step2();
    return;
  }
  ShowHeroineLine();
  if (dataC != nullptr) {
    if (family == "edu") {
      dataC->ChangeStatusBySchedule(scheCode, eduBigSuccess);
      dataC->ChangeMoneyBySchedule(scheCode);
    } else if (family == "ptj") {
      dataC->ChangeStatusBySchedule(scheCode);
      dataC->ChangeMoneyBySchedule(scheCode, incomePercent);
    } else {
      dataC->ChangeStatusBySchedule(scheCode);
      dataC->ChangeMoneyBySchedule(scheCode);
    }
  }
  cnt_dia = 2;
}

void ScheduleDoingManager::Step2() {
  UnlockScheduleAchievementFunc(scheCode);
  const std::string_view family = schedule::Family(scheCode);
  const ScheduleMenuData* row = scheDataC != nullptr ? scheDataC->MenuRow(dataIndex) : nullptr;
  const int income = row != nullptr ? row->Income : 0;
  if (family == "ptj") {
    ShowPictures(false, scheCode.starts_with("ptj1"));
    ShowSpeakerLine();
    if (income >= 1) ShowIncomeBadge(incomePercent * (income / 100));
  } else if (family == "sto") {
    ShowPictures(true, false);
    ShowSpeakerLine();
    if (income >= 1) ShowIncomeBadge(income);
  } else if (family == "fre") {
    const char digit = schedule::NumberDigit(scheCode);
    ShowPictures(false, digit >= '1' && digit <= '3');
    ShowSpeakerLine();
  } else if (family == "edu" || family == "sic") {
    ShowPictures(false, false);
    ShowSpeakerLine();
  }
  cnt_dia = 3;
}

void ScheduleDoingManager::Step3() {
  if (eventOn && currentSche == eventOnSche) {
    eventOn = false;
    skipMode = false;
    if (CanPlayEvent()) {
      fadeM->SwapOnBlack(*this, transition_, [this] { StartEvent(); });
      return;
    }
    // No event window to hand over to: the slot goes on as if nothing was armed, so the run
    // never waits for a window that cannot come back.
    Log::Warnf("이벤트 창이 없어 캐릭터 {}의 이벤트 {}를 건너뜁니다",
               eventM != nullptr ? eventM->characterNum : -1,
               eventM != nullptr ? eventM->eventNum : -1);
  }
  cnt_dia = 0;
  ++currentSche;
  FinishSlot();
  Step0();
}

// A finished slot: its outcome digit, the numbers and the next position are committed together.
void ScheduleDoingManager::FinishSlot() {
  if (liveData == nullptr) return;
  liveData->SetHeld(false);
  liveData->MarkDirty();
  (void)liveData->Commit();
}

// The table writes the heroine's own lines under "설화": she speaks them under her name.
void ScheduleDoingManager::ShowSpeakerLine() {
  const std::string& line = dialouge[static_cast<size_t>(std::clamp(cnt_dia, 0, 2))];
  const std::string speaker = heroine::WithPlayerName(charName, playerName);
  if (characterName != nullptr) characterName->text = speaker;
  if (characterDialouge != nullptr) characterDialouge->text = line;
  if (logBoard != nullptr) logBoard->SetLogBoardData(speaker, line);
}

void ScheduleDoingManager::ShowHeroineLine() {
  ShowPictures(false, true);
  if (characterName != nullptr) characterName->text = playerName;
  if (characterDialouge != nullptr) characterDialouge->text = dialouge[1];
  if (logBoard != nullptr) logBoard->SetLogBoardData(playerName, dialouge[1]);
}

void ScheduleDoingManager::ShowPictures(bool left, bool right) {
  if (speakerLeftImage != nullptr) speakerLeftImage->SetActive(left);
  if (speakerRightImage != nullptr) speakerRightImage->SetActive(right);
}

void ScheduleDoingManager::ShowIncomeBadge(int amount) {
  if (increaseMoney != nullptr) {
    increaseMoney->SetActive(true);
    UiHelpers::SetText(UiHelpers::LabelAt(increaseMoney, 0), "+" + FormatGrouped(amount));
  }
  if (soundM != nullptr) soundM->PlayEffectSound(Effect::kCoin);
}

void ScheduleDoingManager::SetPlayerNameInSchedule(std::string_view _name) {
  playerName = std::string(_name);
}

// A run continued or started anew opens on the main screen; an interrupted part is reopened
// from there.
void ScheduleDoingManager::InitScheduleDoingManagerData() {
  if (scheduleDoingPanel != nullptr) scheduleDoingPanel->SetActive(false);
  cnt_dia = 0;
  transition_ = false;
  waitingForEvent_ = false;
  const bool restoring = liveData == nullptr || liveData->Restoring();
  if (restoring && !RestoreLiveSection()) {
    currentSche = 0;
    eventOn = false;
    eventInputExist = false;
    InitCount();
  }
  // The stored position may be from an older session: outside a part it follows the part flag,
  // inside one it stays within that part, so no slot of the other part is played again.
  if (scheM != nullptr && scheM->isDoingSchedule == 0) {
    currentSche = scheM->PartBegin();
  } else if (scheM != nullptr) {
    currentSche = std::clamp(currentSche, scheM->PartBegin(), scheM->PartEnd());
  }
  if (dataC != nullptr) playerName = dataC->GetPlayerName();
  if (restoring && logBoard != nullptr) logBoard->RestoreLogBoard();
}

// Continue left a part under way: its window opens on the slot it stopped at, drawn at once.
void ScheduleDoingManager::ResumePart() {
  if (scheduleDoingPanel != nullptr) scheduleDoingPanel->SetActive(true);
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kPlayOut);
  if (cnt_dia == 0 && !busy()) SetDisplay();
}

void ScheduleDoingManager::ClearScheduleDoingData() {
  if (scheduleDoingPanel != nullptr) scheduleDoingPanel->SetActive(false);
  currentSche = 0;
  cnt_dia = 0;
  eduBigSuccess = 1;
  eventOn = false;
  eventInputExist = false;
  skipMode = false;
  transition_ = false;
  waitingForEvent_ = false;
  InitCount();
  if (liveData != nullptr) {
    liveData->SetHeld(false);
    liveData->MarkDirty();
  }
}

void ScheduleDoingManager::SetBackgroundImage() {
  if (myRoomBaseImage != nullptr) myRoomBaseImage->SetActive(false);
  const ScheduleMenuData* row = scheDataC != nullptr ? scheDataC->MenuRow(dataIndex) : nullptr;
  const int entry = schedule::BackgroundEntry(row != nullptr ? row->Bgi : "");
  if (entry == schedule::kRoomBackground) {
    if (myRoomBaseImage != nullptr) myRoomBaseImage->SetActive(true);
    return;
  }
  if (backgroundImage != nullptr) backgroundImage->sprite = bgi_sprite[static_cast<size_t>(entry)];
}

// Outcome rules.

void ScheduleDoingManager::SetScheduleDoingData() {
  const std::string planned =
      scheDataC != nullptr ? std::string(schedule::StripOutcomePrefix(
                                 scheDataC->inputData.weekData[static_cast<size_t>(currentSche)]))
                           : std::string();
  scheCode = planned;
  scheTime = GetDayAndTime(currentSche);
  const std::string_view family = schedule::Family(scheCode);
  const ScheduleMenuData* row = nullptr;
  if (family != "dat") {
    dataIndex = schedule::ActivityIndex(scheCode);
    row = scheDataC != nullptr ? scheDataC->MenuRow(dataIndex) : nullptr;
    charName = dataIndex < schedule::kDialogueRows
                   ? ScheduleDataController::menuData[static_cast<size_t>(dataIndex)].speaker
                   : std::string();
    SetSprite(Child(speakerRightImage, 1), charFaceByPtj[kFaceNormal]);
    if (mainM != nullptr) {
      const CharacterClothState& outfit = mainM->GetCharacterClothState(0);
      SetSprite(Child(speakerRightImage, 0), outfit.charStianding);
      SetSprite(Child(speakerRightImage, 2), outfit.charCloth);
      SetSprite(Child(speakerRightImage, 3), outfit.charHair);
    }
  }
  if (family == "sto") PlayShift();
  if (family == "edu") PlayLesson(row);
  if (family == "ptj") PlayJob();
  if (family == "fre") PlayFreeTime(row);
  if (family == "sic") {
    MarkSlot(schedule::Outcome::kSuccess);
    SetLines(dataIndex, schedule::Outcome::kSuccess);
  }
  if (family == "dat") {
    PlayDate();
    return;  // a date has no final test: the previous slot's index must not arm a continuation
  }
  // The queued event is tested a last time on the first slot that is not a shift, with its own
  // character's affection, which frees the queue.
  if (dataIndex > kLastShopIndex && eventInputExist) {
    EventOccurCheckFunc(eventM != nullptr ? eventM->characterNum : 0);
    eventInputExist = false;
  }
}

void ScheduleDoingManager::MarkSlot(schedule::Outcome outcome) {
  if (scheDataC == nullptr) return;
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
  if (shop < 0 || shop >= static_cast<int>(kShopRules.size())) return;
  const ShopRule& rule = kShopRules[static_cast<size_t>(shop)];
  ShowLeftCharacter(rule.wardrobe);
  if (GameObject* face = Child(speakerLeftImage, 1)) {
    face->transform.anchoredPosition = rule.facePosition;
  }
  for (int character : rule.affection) {
    if (character >= 0) ShopAffection(character);
  }
  for (const ShopRule::Queue& queue : rule.queues) {
    if (queue.character >= 0 && (queue.slot < 0 || queue.slot == currentSche)) {
      EventOccurCheckFunc(queue.character);
    }
  }
}

// The shop character's picture: the first shop shows its owner, the others a character's outfit.
void ScheduleDoingManager::ShowLeftCharacter(int wardrobe) {
  GameObject* clothes = Child(speakerLeftImage, 2);
  GameObject* fourth = Child(speakerLeftImage, 3);
  if (clothes != nullptr) clothes->SetActive(wardrobe != 0);
  if (fourth != nullptr) fourth->SetActive(wardrobe != 0);
  if (mainM == nullptr) return;
  if (wardrobe == 0) {
    SetSprite(Child(speakerLeftImage, 0), mainM->GetSubCharacterStanding(0));
    SetSprite(Child(speakerLeftImage, 1), mainM->GetSubCharacterFace(0, 0));
    return;
  }
  const CharacterClothState& outfit = mainM->GetCharacterClothState(wardrobe);
  SetSprite(Child(speakerLeftImage, 0), outfit.charStianding);
  SetSprite(Child(speakerLeftImage, 1), mainM->GetCharacterFace(wardrobe, 0));
  SetSprite(clothes, outfit.charCloth);
  SetSprite(fourth, outfit.charHair);
}

void ScheduleDoingManager::ShopAffection(int character) {
  int& counter = weekFeeling[static_cast<size_t>(character)];
  if (counter > kShopAffectionCap) return;
  if (dataC != nullptr) dataC->AddGoodFeeling(character, kShopAffection);
  counter += kShopAffection;
}

// A lesson or outing the money cannot pay: recorded with its failure digit, played as home
// rest, whose lines are the heroine's own.
void ScheduleDoingManager::FallBackToHomeRest() {
  MarkSlot(schedule::Outcome::kFailure);
  dataIndex = schedule::kHomeRestIndex;
  scheCode = schedule::ActivityCode(schedule::kHomeRestIndex);
  charName = ScheduleDataController::menuData[schedule::kHomeRestIndex].speaker;
}

void ScheduleDoingManager::PlayLesson(const ScheduleMenuData* row) {
  const int cost = row != nullptr ? row->Cost : 0;
  if (dataC != nullptr && dataC->GetMoney() < cost) {
    FallBackToHomeRest();
    SetLines(dataIndex, schedule::Outcome::kSuccess);
    return;
  }
  if (random().Range(0, 100) < kBigSuccessChance) {
    eduBigSuccess = 2;
    MarkSlot(schedule::Outcome::kBigSuccess);
    SetLines(dataIndex, schedule::Outcome::kBigSuccess);
    SetSprite(Child(speakerRightImage, 1), charFaceByPtj[kFaceBigSuccess]);
    return;
  }
  eduBigSuccess = 1;
  MarkSlot(schedule::Outcome::kSuccess);
  SetLines(dataIndex, schedule::Outcome::kSuccess);
}

void ScheduleDoingManager::PlayJob() {
  successRatio = GetSuccessRatio(scheCode);
  incomePercent = GetIncomePercent(successRatio);
  const schedule::Outcome outcome = incomePercent == 70    ? schedule::Outcome::kFailure
                                    : incomePercent == 100 ? schedule::Outcome::kSuccess
                                                           : schedule::Outcome::kBigSuccess;
  MarkSlot(outcome);
  SetLines(dataIndex, outcome);
  SetSprite(Child(speakerRightImage, 1),
            charFaceByPtj[outcome == schedule::Outcome::kFailure ? kFaceJobFailure : kFaceNormal]);
}

void ScheduleDoingManager::PlayFreeTime(const ScheduleMenuData* row) {
  const int cost = row != nullptr ? row->Cost : 0;
  if (dataC != nullptr && dataC->GetMoney() < cost) {
    FallBackToHomeRest();
  } else {
    MarkSlot(schedule::Outcome::kSuccess);
  }
  SetLines(dataIndex, schedule::Outcome::kSuccess);
}

// A date: the date window (story subsystem) takes the screen and hands back when it ends. This
// build has no date window, so the slot is recorded as played and the play-out goes on.
void ScheduleDoingManager::PlayDate() {
  skipMode = false;
  const int character = schedule::DateCharacter(scheCode);
  if (character >= 0 && dataC != nullptr) dataC->AddGoodFeeling(character, kDateAffection);
  MarkSlot(schedule::Outcome::kSuccess);
  dialouge = {};
}

float ScheduleDoingManager::GetSuccessRatio(const ScheduleMenuData& row, const JobStatus& st) {
  const std::array<std::pair<int, int>, 7> demands{{{row.MinStr, st.str},
                                                    {row.MinMen, st.men},
                                                    {row.MinDex, st.dex},
                                                    {row.MinSpe, st.spe},
                                                    {row.MinCha, st.cha},
                                                    {row.MinSen, st.sen},
                                                    {row.MinPop, st.pop}}};
  for (const auto& [minimum, value] : demands) {
    if (minimum * 0.7 > value) return -100;
  }
  float b = 0;
  float c = 0;
  for (const auto& [minimum, value] : demands) {
    if (minimum < 1) continue;
    b += static_cast<float>(minimum);
    c += static_cast<float>(value);
  }
  if (b * 0.8 > c) return -100;
  const float d = b != 0 ? c / b * 100 : 0;
  const float e = b != 0 ? (d - 80) * 5 - 100 : 0;
  const float m = std::min(e, 0.0f);
  const int s = std::min(st.str, st.men);
  if (s * 0.7 <= st.sick) return m - 30;
  if (c > b) return std::min(d - 100 + m, 10.0f);
  return m;
}

float ScheduleDoingManager::GetSuccessRatio(std::string_view _scheCode) const {
  const ScheduleMenuData* row =
      scheDataC != nullptr ? scheDataC->MenuRowByCode(_scheCode) : nullptr;
  if (row == nullptr || dataC == nullptr) return 0;
  const JobStatus status{dataC->GetStrength(), dataC->GetMental(), dataC->GetDexterity(),
                         dataC->GetSpeak(),    dataC->GetCharm(),  dataC->GetSensitivity(),
                         dataC->GetPopular(),  dataC->GetSick()};
  return GetSuccessRatio(*row, status);
}

int ScheduleDoingManager::IncomePercentFor(float _successRatio, int draw) {
  if (_successRatio < 0) return _successRatio + 100 < static_cast<float>(draw) ? 70 : 100;
  return _successRatio < static_cast<float>(draw) ? 100 : 150;
}

int ScheduleDoingManager::GetIncomePercent(float _successRatio) {
  return IncomePercentFor(_successRatio, random().Range(1, 100));
}

std::optional<bool> ScheduleDoingManager::EventArming(int next, int num, int slot, int affection,
                                                      bool firstDateIsCharacter) {
  std::optional<bool> eventOnAfter;
  if (next == slot % 2) {
    const bool regular = num >= 0 && num < static_cast<int>(kEventThresholds.size());
    eventOnAfter = regular && affection >= kEventThresholds[static_cast<size_t>(regular ? num : 0)];
  }
  if (firstDateIsCharacter) eventOnAfter = false;
  return eventOnAfter;
}

// Queues character c's next event when none is queued, and tests the queued event (possibly
// another character's) on this slot with character c's affection.
void ScheduleDoingManager::EventOccurCheckFunc(int _eventCharNum) {
  Log::Infof("eventInputExist = {}", eventInputExist ? "True" : "False");
  if (eventM == nullptr || dataC == nullptr) return;
  if (!eventInputExist) {
    eventM->SetEventIndex(_eventCharNum, dataC->GetEvent(_eventCharNum));
    eventInputExist = true;
  }
  const EventDialouge* first = eventM->dialougeForCheck;
  const bool firstDateIsCharacter =
      !eventM->eventDateData.empty() && eventM->eventDateData.front().characterNum == _eventCharNum;
  const std::optional<bool> armed =
      EventArming(first != nullptr ? first->NextDialouge : -1, first != nullptr ? first->Num : -1,
                  currentSche, dataC->GetGoodFeeling(_eventCharNum), firstDateIsCharacter);
  if (!armed) return;
  eventOn = *armed;
  if (eventOn) eventOnSche = currentSche;
}

std::array<int, 2> ScheduleDoingManager::ScheduleAchievements(std::string_view code) {
  const int index = schedule::ActivityIndex(code);
  if (schedule::ActivityCode(index) != code || index < kFirstAchievementRow ||
      index > kLastAchievementRow) {
    return {0, 0};
  }
  const int first = kFirstActivityAchievement + 2 * (index - kFirstAchievementRow);
  return {first, first + 1};
}

void ScheduleDoingManager::UnlockScheduleAchievementFunc(std::string_view _scheCode) {
  if (googleM == nullptr) return;
  for (int number : ScheduleAchievements(_scheCode)) {
    if (number == 0) continue;
    googleM->Report(number);
  }
}

void ScheduleDoingManager::InitCount() { weekFeeling.fill(0); }

std::string ScheduleDoingManager::GetDayAndTime(int _curSche) {
  return schedule::DayAndTime(_curSche);
}

// Routines.

void ScheduleDoingManager::ShowMainAgain() {
  if (backMainButton != nullptr) backMainButton->SetActive(true);
  if (scheduleDoingPanel != nullptr) scheduleDoingPanel->SetActive(false);
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kMain);
}

// The end of a part is one step of the run: every change it makes, the checks included, is
// committed at once, and only then does the main screen show them.
void ScheduleDoingManager::EndWeekdaySchedule() {
  if (soundM != nullptr) soundM->StopBackgroundSound();
  cnt_dia = 0;
  if (dataC != nullptr) {
    dataC->AddDayOrEnd(1);
    dataC->SavePlayerDataByWeekday();
  }
  if (scheM != nullptr) {
    scheM->isWeekday = dataC != nullptr ? dataC->GetDayOrEnd() : 1;
    scheM->InitCount();
    scheM->SetWeekendState();
    scheM->SetDateSchedule();
    scheM->isDoingSchedule = 0;
  }
  if (mainM != nullptr) mainM->CheckEndingFunc(true);
  CommitPartEnd();
  ShowMainAgain();
}

void ScheduleDoingManager::EndWeekendSchedule() {
  if (soundM != nullptr) soundM->StopBackgroundSound();
  cnt_dia = 0;
  currentSche = 0;
  if (scheM != nullptr) scheM->InitCount();
  InitCount();
  if (dataC != nullptr) dataC->SubDayOrEnd(1);
  if (scheM != nullptr) {
    scheM->isWeekday = dataC != nullptr ? dataC->GetDayOrEnd() : 0;
    scheM->SetWeekdayState();
    scheM->SetNextWeek();
    scheM->isDoingSchedule = 0;
  }
  if (mainM != nullptr) {
    mainM->CheckEndingFunc(false);
    mainM->OpenMonthlyRentPopup();
    mainM->CheckAchievementFunc();
  }
  if (logBoard != nullptr) logBoard->ClearLogBoard();
  CommitPartEnd();
  ShowMainAgain();
}

void ScheduleDoingManager::CommitPartEnd() {
  if (liveData == nullptr) return;
  liveData->SetHeld(false);
  liveData->MarkDirty();
  (void)liveData->Commit(Files::Durability::kPowerLoss);
}

bool ScheduleDoingManager::CanPlayEvent() const {
  return eventWindow != nullptr && eventM != nullptr && eventM->currentDialougeList != nullptr;
}

// The event window takes the screen and hands back through SetDisplay when the event ends.
void ScheduleDoingManager::StartEvent() {
  if (soundM != nullptr) soundM->StopBackgroundSound();
  if (eventWindow != nullptr) eventWindow->SetActive(true);
  waitingForEvent_ = true;
}

// The play position, the weekly counters and the armed event; the plan itself is the plan
// store's section.
void ScheduleDoingManager::SaveLiveSection(pugi::xml_node section) const {
  section.append_attribute("currentSche").set_value(currentSche);
  section.append_attribute("eduBigSuccess").set_value(eduBigSuccess);
  for (int c = 0; c < schedule::kCharacterCount; ++c) {
    section.append_attribute(fmt::format("weekFeeling{}", c).c_str())
        .set_value(weekFeeling[static_cast<size_t>(c)]);
  }
  section.append_attribute("eventInputExist").set_value(eventInputExist);
  section.append_attribute("eventOn").set_value(eventOn);
  section.append_attribute("eventOnSche").set_value(eventOnSche);
}

bool ScheduleDoingManager::RestoreLiveSection() {
  if (liveData == nullptr) return false;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  if (!section) return false;
  auto read = [&](const char* name, int def, int lo, int hi) {
    return XmlFields::InRange(section->attribute(name).as_int(def), lo, hi,
                              fmt::format("the play-out's {}", name));
  };
  currentSche = read("currentSche", 0, 0, kWeekOver);
  eduBigSuccess = read("eduBigSuccess", 1, 1, 2);
  for (int c = 0; c < schedule::kCharacterCount; ++c) {
    weekFeeling[static_cast<size_t>(c)] =
        read(fmt::format("weekFeeling{}", c).c_str(), 0, 0, kShopAffectionCap + kShopAffection);
  }
  eventInputExist = section->attribute("eventInputExist").as_bool(false);
  eventOn = section->attribute("eventOn").as_bool(false);
  eventOnSche = read("eventOnSche", 0, 0, schedule::kSlotCount - 1);
  return true;
}
