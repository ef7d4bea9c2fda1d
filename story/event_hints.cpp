// Hints, "마음을 보여줘": in a choice block the player may spend one to mark the choice that raises
// affection, or buy one for premium currency. Both change the cloud row's paid values (one push,
// its result checked) and are refused until the row has loaded.
#include "online/google_manager.h"
#include "platform/formats.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "ui/ui_helpers.h"

namespace {

constexpr int kMarkedLook = 1;
constexpr std::string_view kTagGives = "2";
constexpr const char* kUseQuestion =
    "마음을 보여줘\n<color=#FF7335>힌트 아이템</color>을 사용하시겠습니까?";
constexpr const char* kCashShort = "플로르가 부족합니다.";
constexpr const char* kBought = "구매 완료";
constexpr const char* kNotTaken = "구매하지 못했습니다.\n잠시 후에 다시 시도해 주십시오.";

}  // namespace

int EventManager::HintedChoice() const {
  if (!choicePanel->activeSelf()) return -1;
  for (int b = 0; b < buttonCount; ++b) {
    const EventDialouge* choice = choices_[static_cast<size_t>(b)];
    if (choice != nullptr && choice->Speaker == kTagGives) return b;
  }
  return -1;
}

void EventManager::OnClickHintButton() {
  if (isAlbumMode || hintUsed_ || !choicePanel->activeSelf()) return;
  if (!dataC->PaidValuesReady()) return ShowHintNotice(DataController::kPaidValuesNotReadyNotice);
  if (dataC->GetHint() <= 0) {
    hintBuyChoicePopup->SetActive(true);
    return;
  }
  UiHelpers::SetText(hintUseChoiceText, kUseQuestion);
  hintUseChoicePopup->SetActive(true);
}

// The hint is spent first; only a hint the row took marks the choice.
void EventManager::UseHintItem() {
  hintUseChoicePopup->SetActive(false);
  if (hintUsed_ || !choicePanel->activeSelf()) return;
  PaidValues next = dataC->GetPaidValues();
  next.hint -= 1;
  if (next.hint < 0 || !dataC->ChangePaidValues(next)) {
    return ShowHintNotice(dataC->PaidValuesReady() ? kNotTaken
                                                   : DataController::kPaidValuesNotReadyNotice);
  }
  hintUsed_ = true;
  hintButton->interactable = false;
  if (const int marked = HintedChoice(); marked >= 0) {
    Button* button = choiceButtons[static_cast<size_t>(marked)];
    if (Image* face = UiHelpers::ComponentOf<Image>(button->gameObject->Find("Face"))) {
      face->color = choiceLook[kMarkedLook];
    }
  }
  UiHelpers::SetText(hintCountText, FormatN0Width3(dataC->GetHint()));
  if (googleM != nullptr) googleM->UnlockAchievement_42();
}

// Paid for and granted in one change of the row; a bought hint waits for the next tap of the
// hint button.
void EventManager::BuyHintItem() {
  hintBuyChoicePopup->SetActive(false);
  if (!dataC->PaidValuesReady()) return ShowHintNotice(DataController::kPaidValuesNotReadyNotice);
  PaidValues next = dataC->GetPaidValues();
  if (next.cash < kHintPrice) return ShowHintNotice(kCashShort);
  next.cash -= kHintPrice;
  next.hint += 1;
  if (!dataC->ChangePaidValues(next)) {
    Log::Warnf("힌트 구매가 클라우드 행에 반영되지 않았습니다");
    return ShowHintNotice(kNotTaken);
  }
  UiHelpers::SetText(hintCountText, FormatN0Width3(dataC->GetHint()));
  ShowHintNotice(kBought);
}

void EventManager::ShowHintNotice(std::string_view text) {
  UiHelpers::SetText(hintNoticeText, std::string(text));
  hintNoticePopup->SetActive(true);
}

void EventManager::HideHintPopups() {
  for (GameObject* popup : {hintUseChoicePopup, hintBuyChoicePopup, hintNoticePopup}) {
    UiHelpers::SetActive(popup, false);
  }
}
