// The play-out's hand-overs: the end of a part (the weekday part, the week) and the start of an
// event, each on the black screen of its fade triple.
#include "platform/files.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "story/phone_manager.h"

void ScheduleDoingManager::ShowMainAgain() {
  backMainButton->SetActive(true);
  scheduleDoingPanel->SetActive(false);
  soundM->PlayBackgroundSound(Music::kMain);
}

// The end of a part is one step of the run: every change it makes, the checks included, is
// committed at once, and only then does the main screen show them.
void ScheduleDoingManager::EndWeekdaySchedule() {
  soundM->StopBackgroundSound();
  cnt_dia = 0;
  dataC->AddDayOrEnd(1);
  dataC->SavePlayerDataByWeekday();
  scheM->isWeekday = dataC->GetDayOrEnd();
  scheM->InitCount();
  scheM->SetWeekendState();
  scheM->SetDateSchedule();
  scheM->isDoingSchedule = 0;
  mainM->CheckEndingFunc(true);
  CommitPartEnd();
  ShowMainAgain();
}

void ScheduleDoingManager::EndWeekendSchedule() {
  soundM->StopBackgroundSound();
  cnt_dia = 0;
  currentSche = 0;
  scheM->InitCount();
  InitCount();
  dataC->SubDayOrEnd(1);
  scheM->isWeekday = dataC->GetDayOrEnd();
  scheM->SetWeekdayState();
  scheM->SetNextWeek();
  scheM->isDoingSchedule = 0;
  const bool ending = mainM->CheckEndingFunc(false);
  mainM->OpenMonthlyRentPopup();
  mainM->CheckAchievementFunc();
  // A new week, a new feed; after an ending there is no next week to draw it for.
  if (!ending) phoneM->ClearSnsWindow();
  logBoard->ClearLogBoard();
  CommitPartEnd();
  ShowMainAgain();
}

void ScheduleDoingManager::CommitPartEnd() { liveData->CommitDurablyAtEndOfFrame(); }

bool ScheduleDoingManager::CanPlayEvent() const { return eventM->currentDialougeList != nullptr; }

// The event window takes the screen with the event's first record and the character's theme,
// and hands back through SetDisplay when the event ends.
void ScheduleDoingManager::StartEvent() {
  soundM->StopBackgroundSound();
  eventWindow->SetActive(true);
  waitingForEvent_ = true;
  eventM->SetEventDialougeData();
  soundM->PlayCharacterThemaSound(eventM->characterNum);
}

// The date window takes the screen until the date's event hands back through SetDisplay.
void ScheduleDoingManager::OpenDate() {
  waitingForEvent_ = true;
  eventM->OpenDateWindow();
}
