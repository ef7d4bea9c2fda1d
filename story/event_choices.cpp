// The event window's choice blocks: the buttons filled from the block's records, the choice taken
// once, its affection and the album's record of it.
#include "platform/formats.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/album_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "ui/dialogue_box.h"
#include "ui/ui_helpers.h"

namespace {

constexpr int kNormalLook = 0;
constexpr std::string_view kTagTakes = "0";  // takes affection away
constexpr std::string_view kTagGives = "2";  // gives affection

}  // namespace

// The record at d_Count and every one after it are the choices, three at the most.
void EventManager::ShowChoiceBlock() {
  choicePanel->SetActive(true);
  UiHelpers::SetActive(hintButton, !isAlbumMode);
  // A hint serves one block: the button takes a tap again at the next one.
  hintUsed_ = false;
  hintButton->interactable = !isAlbumMode;
  UiHelpers::SetText(hintCountText, FormatN0Width3(dataC->GetHint()));
  const int count = static_cast<int>(currentDialougeList->size());
  buttonCount = 0;
  for (; d_Count < count; ++d_Count) {
    const EventDialouge& record = (*currentDialougeList)[static_cast<size_t>(d_Count)];
    if (buttonCount == kChoiceButtons) {
      Log::Warnf("character {}'s event {} has more than {} choices; the rest are left out",
                 characterNum, record.Num, kChoiceButtons);
      d_Count = count;
      break;
    }
    currentDialouge = &record;
    choices_[static_cast<size_t>(buttonCount)] = &record;
    Button* button = choiceButtons[static_cast<size_t>(buttonCount)];
    UiHelpers::SetText(UiHelpers::LabelAt(button->gameObject, 0), record.Dialouge);
    ++buttonCount;
  }
  for (int b = 0; b < kChoiceButtons; ++b) {
    Button* button = choiceButtons[static_cast<size_t>(b)];
    button->gameObject->SetActive(b < buttonCount);
    button->interactable = true;
    if (Image* face = UiHelpers::ComponentOf<Image>(button->gameObject->Find("Face"))) {
      face->color = choiceLook[kNormalLook];
    }
  }
  if (isAlbumMode) OfferTakenChoicesOnly();
  dialogueBox->nextDialougeButton->interactable = false;  // she must choose
}

// A replay offers the choices taken in play; when the album has none of the block's (taken under
// another event number, or the album was lost), every choice is offered, so it never locks.
void EventManager::OfferTakenChoicesOnly() {
  const EventProcessData* progress = albumM->EventProgress(characterNum, eventNum);
  if (progress == nullptr) return;
  bool anyTaken = false;
  for (int b = 0; b < buttonCount; ++b)
    anyTaken |= progress->EventChoice[static_cast<size_t>(b)] == 1;
  if (!anyTaken) return;
  for (int b = 0; b < buttonCount; ++b) {
    choiceButtons[static_cast<size_t>(b)]->interactable =
        progress->EventChoice[static_cast<size_t>(b)] == 1;
  }
}

void EventManager::ChoiceEventButtonFunc(int _choiceButtonNum) {
  if (choosing_ || closing_ || _choiceButtonNum < 0 || _choiceButtonNum >= buttonCount) return;
  if (!choiceButtons[static_cast<size_t>(_choiceButtonNum)]->interactable) return;
  choosing_ = true;
  for (Button* button : choiceButtons) button->interactable = false;
  StartRoutine(ChoiceEventButton(_choiceButtonNum));
}

Routine EventManager::ChoiceEventButton(int _choiceButtonNum) {
  const int play = playId_;
  co_await NextFrame();
  choosing_ = false;
  if (!StillPlaying(play)) co_return;
  const EventDialouge& chosen = *choices_[static_cast<size_t>(_choiceButtonNum)];
  const std::vector<EventDialouge>* target = ListOf(characterNum, chosen.NextDialouge);
  int num = eventNum;
  if (target != nullptr && !target->empty()) {
    num = target->front().Num;
    SetEventIndexByChoice(characterNum, chosen.NextDialouge);
  } else {
    // A choice that leads nowhere ends the event where it stands.
    Log::Warnf("character {}'s choice leads to list {}, which has no records; the event ends",
               characterNum, chosen.NextDialouge);
    if (currentDialougeList != nullptr) num = currentDialougeList->front().Num;
    currentDialouge = &chosen;
  }
  SetEventDialougeData();
  if (isAlbumMode) co_return;
  if (chosen.Speaker == kTagTakes) {
    dataC->SubGoodFeeling(characterNum, event_script::kChoiceAffection);
  } else if (chosen.Speaker == kTagGives) {
    dataC->AddGoodFeeling(characterNum, event_script::kChoiceAffection);
  }
  albumM->SetEventChoiceNumber(characterNum, num, _choiceButtonNum);
}
