// The play-out step machine: what each tap shows, the slot's lines, pictures and badge, and the
// play position in the run's commit record.
#include "schedule/schedule_doing_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/change_staus_display.h"
#include "schedule/log_test.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "schedule/timer_ends.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/heroine_name.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"
#include "story/event_manager.h"
#include "ui/character_portrait.h"
#include "ui/dialogue_box.h"
#include "ui/ui_helpers.h"

namespace {

constexpr const char* kCurrentScheduleKey = "CurrentScheduleNum";
constexpr int kWeekOver = schedule::kSlotCount;  // currentSche once the weekend part is over

}  // namespace

// The skip timer's end is taken here, before the first frame's derive writes the stored key
// from the record (the key may be ahead of it by a purchase, see SetSkipTimerGoalTime).
void ScheduleDoingManager::Awake() {
  liveData->AddSection({kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
                        [this](pugi::xml_node section) {
                          settings().SetInt(kCurrentScheduleKey,
                                            section.attribute("currentSche").as_int(0));
                          settings().SetString(kSkipTimerKey, schedule::EndText(skipTimerGoalTime));
                        }});
  skipTimerGoalTime = GetSkipTimerGoalTime();
}

void ScheduleDoingManager::Start() {
  dialogueBox->nextDialougeButton->onClick.AddListener([this] { OnClickNextDialouge(); });
  CheckSkipTimerProcess();
}

bool ScheduleDoingManager::AcceptsAdvance() const {
  return scheduleDoingPanel->activeInHierarchy() && !busy() && !fadeM->IsShowing() &&
         !statusDisplay->BarsMoving() && !buySkipPopup->activeSelf() &&
         !buySkipNoticePopup->activeSelf();
}

void ScheduleDoingManager::OnClickNextDialouge() {
  if (AcceptsAdvance()) SetDisplay();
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
  const int pending = scheM->isWeekday;
  // Past the pending part's last slot (the position is clamped to the part on Continue).
  if ((currentSche >= schedule::kWeekendFirst && pending == 0) || currentSche >= kWeekOver) {
    EndQuickMode();
    fadeM->SwapOnBlack(*this, transition_, [this, pending] {
      pending == 0 ? EndWeekdaySchedule() : EndWeekendSchedule();
    });
    return;
  }
  // The slot's changes are written only once it is finished: an interrupted slot plays again.
  liveData->SetHeld(true);
  SetScheduleDoingData();
  SetBackgroundImage();
  UiHelpers::SetText(UiHelpers::LabelAt(scheduleTime, 0), scheTime);
  UiHelpers::SetActive(increaseMoney, false);
  const std::string_view family = schedule::Family(scheCode);
  const char digit = schedule::NumberDigit(scheCode);
  if (family == "dat" && dateToPlay_) {
    fadeM->SwapOnBlack(*this, transition_, [this] { OpenDate(); });
  } else if (family == "dat") {
    cnt_dia = 3;
    Step3();
    return;
  }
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
  // A code the menu does not hold (never planned, but read from a store) changes nothing.
  if (row_ != nullptr && schedule::ActivityCode(dataIndex) == scheCode) {
    const bool lesson = family == "edu";
    const bool job = family == "ptj";
    // The popup shows the values before the change, which follows at once.
    if (!skipMode) statusDisplay->DisplayStatusOn(scheCode, lesson ? eduBigSuccess : 1);
    dataC->ApplyScheduleStatus(*row_, lesson ? eduBigSuccess : 1);
    dataC->ApplyScheduleMoney(*row_, job ? std::optional<int>(incomePercent) : std::nullopt);
  } else {
    Log::Warnf("activity \"{}\" has no menu row; its effects are skipped", scheCode);
  }
  cnt_dia = 2;
}

void ScheduleDoingManager::Step2() {
  statusDisplay->DisplayStatusOff();
  UnlockScheduleAchievementFunc(scheCode);
  const std::string_view family = schedule::Family(scheCode);
  const int income = row_ != nullptr ? row_->Income : 0;
  if (family == "ptj") {
    ShowPictures(false, scheCode.starts_with("ptj1"));
    ShowSpeakerLine();
    if (income >= 1) ShowIncomeBadge(schedule::SlotIncome(*row_, incomePercent));
  } else if (family == "sto") {
    ShowPictures(true, false);
    ShowSpeakerLine();
    if (income >= 1) ShowIncomeBadge(schedule::SlotIncome(*row_));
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
    EndQuickMode();
    if (CanPlayEvent()) {
      fadeM->SwapOnBlack(*this, transition_, [this] { StartEvent(); });
      return;
    }
    // Nothing to play: the slot goes on, so the run never waits for a window that cannot come.
    Log::Warnf("character {}'s event {} has no script; the slot goes on", eventM->characterNum,
               eventM->eventNum);
  }
  cnt_dia = 0;
  ++currentSche;
  FinishSlot();
  Step0();
}

// A finished slot: its outcome digit, the numbers and the next position are committed together.
void ScheduleDoingManager::FinishSlot() {
  liveData->SetHeld(false);
  liveData->MarkDirty();
  (void)liveData->Commit();
}

// The table writes the heroine's own lines under "설화": she speaks them under her name.
void ScheduleDoingManager::ShowSpeakerLine() {
  Say(heroine::WithPlayerName(charName, dataC->GetPlayerName()),
      dialouge[static_cast<size_t>(std::clamp(cnt_dia, 0, 2))]);
}

void ScheduleDoingManager::ShowHeroineLine() {
  ShowPictures(false, true);
  Say(dataC->GetPlayerName(), dialouge[1]);
}

// Every line shown is also written to the log board.
void ScheduleDoingManager::Say(const std::string& name, const std::string& line) {
  dialogueBox->Say(name, line);
  logBoard->SetLogBoardData(name, line);
}

void ScheduleDoingManager::ShowPictures(bool left, bool right) {
  if (left) {
    ShowPortrait(speakerLeftImage, leftFigure_, MainManger::kHeroineFace);
  } else {
    speakerLeftImage->Hide();
  }
  if (right) {
    ShowPortrait(speakerRightImage, 0, charFaceByPtj[static_cast<size_t>(heroineFace_)]);
  } else {
    speakerRightImage->Hide();
  }
}

// A figure in the outfit its wearer has on (a side character wears none).
void ScheduleDoingManager::ShowPortrait(CharacterPortrait* portrait, int figure, int face) {
  portrait->Show(figure, face, mainM->GetCharacterClothState(figure).outfit);
}

void ScheduleDoingManager::ShowIncomeBadge(int amount) {
  increaseMoney->SetActive(true);
  UiHelpers::SetText(UiHelpers::LabelAt(increaseMoney, 0), "+" + FormatGrouped(amount));
  soundM->PlayEffectSound(Effect::kCoin);
}

// A run continued or started anew opens on the main screen; an interrupted part is reopened
// from there.
void ScheduleDoingManager::InitScheduleDoingManagerData() {
  scheduleDoingPanel->SetActive(false);
  statusDisplay->DisplayStatusOff();
  EndQuickMode();
  cnt_dia = 0;
  transition_ = false;
  waitingForEvent_ = false;
  const bool restoring = liveData->Restoring();
  if (restoring && !RestoreLiveSection()) {
    currentSche = 0;
    eventOn = false;
    eventInputExist = false;
    InitCount();
  }
  // The stored position may be from an older session: outside a part it follows the part flag,
  // inside one it stays within that part, so no slot of the other part is played again.
  if (scheM->isDoingSchedule == 0) {
    currentSche = scheM->PartBegin();
  } else {
    currentSche = std::clamp(currentSche, scheM->PartBegin(), scheM->PartEnd());
  }
  if (restoring) logBoard->RestoreLogBoard();
}

// Continue left a part under way: its window opens on the slot it stopped at, drawn at once.
void ScheduleDoingManager::ResumePart() {
  scheduleDoingPanel->SetActive(true);
  soundM->PlayBackgroundSound(Music::kPlayOut);
  if (cnt_dia == 0 && !busy()) SetDisplay();
}

void ScheduleDoingManager::ClearScheduleDoingData() {
  scheduleDoingPanel->SetActive(false);
  currentSche = 0;
  cnt_dia = 0;
  eduBigSuccess = 1;
  eventOn = false;
  eventInputExist = false;
  statusDisplay->DisplayStatusOff();
  EndQuickMode();
  transition_ = false;
  waitingForEvent_ = false;
  InitCount();
  liveData->SetHeld(false);
  liveData->MarkDirty();
}

void ScheduleDoingManager::SetBackgroundImage() {
  myRoomBaseImage->SetActive(false);
  const int entry = schedule::BackgroundEntry(row_ != nullptr ? row_->Bgi : "");
  if (entry == schedule::kRoomBackground) {
    myRoomBaseImage->SetActive(true);
    return;
  }
  backgroundImage->sprite = bgi_sprite[static_cast<size_t>(entry)];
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
  section.append_attribute(kSkipEndAttribute)
      .set_value(schedule::EndText(skipTimerGoalTime).c_str());
}

bool ScheduleDoingManager::RestoreLiveSection() {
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
        read(fmt::format("weekFeeling{}", c).c_str(), 0, 0,
             schedule::kShopAffectionCap + schedule::kShopAffection);
  }
  eventInputExist = section->attribute("eventInputExist").as_bool(false);
  eventOn = section->attribute("eventOn").as_bool(false);
  eventOnSche = read("eventOnSche", 0, 0, schedule::kSlotCount - 1);
  return true;
}

void ScheduleDoingManager::DeclareLinks(LinkList& links) const {
  links.Required({{"googleM", googleM},
                  {"fadeM", fadeM},
                  {"soundM", soundM},
                  {"mainM", mainM},
                  {"phoneM", phoneM}});
  links.Required({{"scheDataC", scheDataC},
                  {"dataC", dataC},
                  {"scheM", scheM},
                  {"eventM", eventM},
                  {"liveData", liveData},
                  {"admobM", admobM},
                  {"scheduleDoingPanel", scheduleDoingPanel}});
  links.Required({{"eventWindow", eventWindow},
                  {"statusDisplay", statusDisplay},
                  {"skipTimerButton", skipTimerButton},
                  {"skipOfferButton", skipOfferButton},
                  {"buySkipPopup", buySkipPopup},
                  {"buySkipNoticePopup", buySkipNoticePopup},
                  {"logBoard", logBoard},
                  {"scheduleTime", scheduleTime},
                  {"dialogueBox", dialogueBox},
                  {"backgroundImage", backgroundImage},
                  {"myRoomBaseImage", myRoomBaseImage},
                  {"speakerLeftImage", speakerLeftImage},
                  {"speakerRightImage", speakerRightImage},
                  {"increaseMoney", increaseMoney}});
  links.Required({{"backMainButton", backMainButton}});
}
