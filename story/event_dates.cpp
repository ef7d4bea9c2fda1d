// Dates: the date window the play-out opens for the first queued date, where the partner is
// dressed and given gifts from the inventory, the partner's reply to each gift, and the date's
// own script started in the event window. The date ends with its event (event_close.cpp), which
// always hands the screen back to the play-out.
#include "items/inventory_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "story/gift_replies.h"
#include "ui/character_portrait.h"
#include "ui/dialogue_box.h"
#include "ui/ui_helpers.h"

namespace {

constexpr int kGiftTab = 0;
constexpr int kOutfitTab = 1;
constexpr int kPartnerFace = 0;

// The partner's figure: character c is row c + 1 of the figure table and of the wardrobe.
int FigureOf(int partner) { return partner + 1; }

}  // namespace

int EventManager::FirstDatePartner() const {
  return eventDateData.empty() ? -1 : eventDateData.front().characterNum;
}

void EventManager::OpenDateWindow() {
  if (eventDateData.empty()) {
    Log::Warnf("the date window was asked for with no date queued");
    return;
  }
  const EventDateData& date = eventDateData.front();
  dateDialougeList = ListOf(date.characterNum, date.dateDialougeNum);
  isDateMode = true;
  characterNum = date.characterNum;
  Log::Infof("데이트 진행 캐릭터 번호 : {}", characterNum);
  dateStarted_ = false;
  dateStartButton->interactable = true;
  dateWindow->SetActive(true);
  giftResponseWindow->SetActive(false);
  const std::string_view place = dateDialougeList != nullptr && !dateDialougeList->empty()
                                     ? std::string_view(dateDialougeList->front().BackGround)
                                     : std::string_view();
  dateBackground->sprite = bgi_sprite[static_cast<size_t>(event_script::BackgroundIndex(place))];
  UiHelpers::SetText(dateNameText,
                     std::string(event_script::SpeakerOfFigure(FigureOf(characterNum)).name));
  ShowDateFigure(dateCharacter);
}

// The partner as the wardrobe has him now: body, face 0, outfit and hair.
void EventManager::ShowDateFigure(CharacterPortrait* figure) const {
  const int row = FigureOf(characterNum);
  figure->Show(row, kPartnerFace, mainM->GetCharacterClothState(row).outfit);
}

void EventManager::ChangeDateCharacterCloth() {
  if (isDateMode) ShowDateFigure(dateCharacter);
}

void EventManager::OnClickDateGiftButton() { OpenInventoryOnDate(kGiftTab); }

void EventManager::OnClickDateClothButton() { OpenInventoryOnDate(kOutfitTab); }

void EventManager::OpenInventoryOnDate(int category) {
  if (!isDateMode || dateStarted_) return;
  inventoryM->OpenInventoryWindow_Date(
      category,
      DateVisit{characterNum, [this](std::string_view code) { OpenGiftResponseWindow(code); },
                [this] { ChangeDateCharacterCloth(); }});
}

void EventManager::OpenGiftResponseWindow(std::string_view giftCode) {
  const std::optional<gift_replies::Reply> reply = gift_replies::ReplyOf(characterNum, giftCode);
  if (!reply) {
    Log::Warnf("\"{}\" has no reply of character {}", giftCode, characterNum);
    return;
  }
  giftResponseWindow->SetActive(true);
  giftResponseBackground->sprite = dateBackground->sprite;
  ShowDateFigure(giftResponseCharacter);
  giftResponseBox->Say(event_script::SpeakerOfFigure(FigureOf(characterNum)).name, reply->text);
  if (reply->affection < 0) {
    dataC->SubGoodFeeling(characterNum, -reply->affection);
  } else {
    dataC->AddGoodFeeling(characterNum, reply->affection);
  }
}

void EventManager::CloseGiftResponseWindow() { giftResponseWindow->SetActive(false); }

// A date whose list is missing closes at once and hands back: Start never leaves her waiting.
void EventManager::StartDateFunc() {
  if (!isDateMode || dateStarted_) return;
  dateStarted_ = true;
  dateStartButton->interactable = false;
  fadeM->SwapOnBlack(*this, dateStarting_, [this] { StartDate(); });
}

// The date plays as any event, over the date window, under the partner's theme.
void EventManager::StartDate() {
  soundM->StopBackgroundSound();
  giftResponseWindow->SetActive(false);
  eventWindow->SetActive(true);
  SetEventIndexByChoice(characterNum, eventDateData.front().dateDialougeNum);
  SetEventDialougeData();
  soundM->PlayCharacterThemaSound(characterNum);
}

// The date's event is over: date mode ends and the date leaves the queue.
void EventManager::CloseDateWindow() {
  LeaveDateMode();
  if (!eventDateData.empty()) eventDateData.erase(eventDateData.begin());
  Changed();
}

void EventManager::LeaveDateMode() {
  isDateMode = false;
  dateStarted_ = false;
  dateDialougeList = nullptr;
  UiHelpers::SetActive(dateWindow, false);
  UiHelpers::SetActive(giftResponseWindow, false);
}
