// The end of a dialogue list, on the black screen of its fade triple: the end-of-event table
// (story/event_end_table.h) applied, the window hidden and the screen handed back.
#include "platform/log.h"
#include "platform/ui.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/album_manager.h"
#include "shell/fade_manager.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "story/event_end_table.h"
#include "story/event_manager.h"

// Runs once however many taps come: the fade's busy flag is the guard until the swap.
void EventManager::StartClosing() {
  fadeM->SwapOnBlack(*this, closing_, [this] { CloseEventWindow(); });
}

void EventManager::CloseEventWindow() {
  const int next = currentDialouge != nullptr ? currentDialouge->NextDialouge : -1;
  const std::vector<EventDialouge>* nextList = next >= 0 ? ListOf(characterNum, next) : nullptr;
  std::optional<event_end::NextList> named;
  if (nextList != nullptr && !nextList->empty()) {
    named = event_end::NextList{nextList->front().Num, nextList->front().NextDialouge};
  } else if (next >= 0) {
    Log::Warnf("character {}'s list goes on to list {}, which has no records; the event ends",
               characterNum, next);
  }
  std::optional<int> played;
  if (currentDialougeList != nullptr) played = currentDialougeList->front().Num;
  const bool handsBack = event_end::HandsBack(isAlbumMode, isDateMode, eventNum);
  const event_end::Ending ending = event_end::Decide(isAlbumMode, played, named);
  // A replay that goes on keeps the character's theme; everything else ends in silence.
  if (ending != event_end::Ending::kReplayGoesOn) {
    soundM->StopBackgroundSound();
    soundM->StopEffectSound();
  }
  switch (ending) {
    case event_end::Ending::kEventEnds:
      EndEvent(*played);
      break;
    case event_end::Ending::kGoesOnAfternoon:
      SetEventIndexByChoice(characterNum, next);
      scheDoingM->eventInputExist = true;
      break;
    case event_end::Ending::kQueuesDate:
      eventDateData.push_back({characterNum, next});
      Changed();
      break;
    case event_end::Ending::kGoesOnUnplayable:
      scheDoingM->eventInputExist = false;
      break;
    case event_end::Ending::kNothingPlayed:
      break;
    case event_end::Ending::kReplayGoesOn:
      SetEventIndexByChoice(characterNum, next);
      closing_ = false;  // the next list's first record shows under the fade back
      SetEventDialougeData();
      return;
    case event_end::Ending::kReplayEnds:
      EndReplay();
      return;
  }
  // However its script ends, a date is over with its event.
  if (isDateMode) CloseDateWindow();
  HideWindow();
  // The board is cleared and the play-out's music started before the play-out goes on: its next
  // step writes the next slot's line, or ends the part under the main screen's music.
  logBoard->ClearLogBoard();
  if (!handsBack) return;
  soundM->PlayBackgroundSound(Music::kPlayOut);
  scheDoingM->SetDisplay();
}

// The event is over: counted once, marked in the album, the play-out's queue freed.
void EventManager::EndEvent(int num) {
  scheDoingM->eventInputExist = false;
  dataC->AddEvent(characterNum, 1);
  albumM->SetEventProcessNumber(characterNum, num);
}

void EventManager::EndReplay() {
  HideWindow();
  soundM->PlayBackgroundSound(Music::kTitle);
  SetAlbumMode(false);
}

void EventManager::OnClickEndReplay() {
  if (!isAlbumMode) return;
  fadeM->SwapOnBlack(*this, closing_, [this] {
    soundM->StopBackgroundSound();
    soundM->StopEffectSound();
    EndReplay();
  });
}

// Whatever an effect or a choice of this event still does when it ends leaves the script alone.
void EventManager::HideWindow() {
  eventWindow->SetActive(false);
  choicePanel->SetActive(false);
  HideHintPopups();
  cover_.ReleaseBlack();
  choosing_ = false;
  ++playId_;
}
