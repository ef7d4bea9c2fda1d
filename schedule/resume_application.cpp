// ResumeManager, the application: the shop pages, the checks before a résumé goes, the sending
// (the outcome drawn and the hire made at once), and the popups that tell the outcome after it.
#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_album_data.h"
#include "state/xml_schedule_store_data.h"
#include "ui/character_portrait.h"
#include "ui/ui_helpers.h"

namespace {

constexpr const char* kLockedText = "가게가 잠겨있습니다.\n엔딩을 보게되면 열리게 됩니다.";
constexpr const char* kOverlapText =
    "요일이 겹치는 가게가 있습니다.\n취소 후 이력서 제출이 가능합니다.";
constexpr const char* kNotYetText = "아직은 안 될거 같아.";
constexpr const char* kSubmitText = "[{}]에\n이력서를 제출합니다";
constexpr const char* kSentText = "[{}]에\n이력서를 보냈습니다!";
constexpr const char* kCallText = "[{}]에서\n전화가 왔습니다!";
constexpr const char* kHiredText = "씨, 이력서 잘 봤어요.\n앞으로 잘 부탁해요.";
constexpr const char* kRefusedText =
    "씨, 이력서 잘 봤어요.\n아쉽지만 다음에 다시 뵈는 게 좋겠군요.";
constexpr const char* kScheduledText =
    "스케줄러에\n<color=#f22323>[{}] 이 추가</color> 되었습니다!\n<size=22>(기존에 있던 계획은 "
    "자동으로 취소됩니다)</size>";
constexpr const char* kRequirementText = "<size=20>{}</size>\n{}/{}";
constexpr const char* kMetColour = "#5f2930";
constexpr const char* kUnmetColour = "#f22323";
constexpr int kMet = 0, kUnmet = 1, kEmpty = 2;  // entries of needStatusSprite
constexpr int kFirstFace = 0;                    // the characters' plain face

const ScheduleStoreData* Shop(const ScheduleDataController& plans, int k) {
  const auto& shops = plans.scheStoreData();
  return k >= 0 && k < static_cast<int>(shops.size()) ? &shops[static_cast<size_t>(k)] : nullptr;
}

}  // namespace

resume::Status ResumeManager::CurrentStatus() const {
  return {dataC->GetStrength(), dataC->GetMental(),      dataC->GetDexterity(), dataC->GetSpeak(),
          dataC->GetCharm(),    dataC->GetSensitivity(), dataC->GetPopular()};
}

std::string ResumeManager::ShopName(int k) const {
  const ScheduleStoreData* shop = Shop(*scheDataC, k);
  return shop != nullptr ? shop->storeName : std::string();
}

void ResumeManager::Warn(const char* text) {
  UiHelpers::SetText(UiHelpers::LabelAt(submitWarningPopup, 0), text);
  UiHelpers::SetActive(submitWarningPopup, true);
}

// The window and its pages.

void ResumeManager::OnClickOpenResumeWindow() {
  UiHelpers::SetActive(resumePopup, true);
  ChangeStoreContent(0);
  CheckResumeTimerPorcess();
}

void ResumeManager::OnClickCloseResumeWindow() { UiHelpers::SetActive(resumePopup, false); }

void ResumeManager::ChangeStoreContent(int storeIndex) {
  const ScheduleStoreData* shop = Shop(*scheDataC, storeIndex);
  if (shop == nullptr) return;
  UiHelpers::SetActive(resumePopup, true);
  if (resume::LockedUntilAnEnding(storeIndex) &&
      !resume::EndingInTheAlbum(xmlAlbumData->GetData2())) {
    Warn(kLockedText);
    return;
  }
  selectStore = storeIndex;
  UiHelpers::SetSprite(selectStoreImage, selectStoreSprite[static_cast<size_t>(storeIndex)]);
  for (size_t k = 0; k < storeButton.size(); ++k) {
    UiHelpers::SetActive(storeButton[k]->Find("Active"), static_cast<int>(k) == storeIndex);
  }
  UiHelpers::SetText(storeName, shop->storeName);
  UiHelpers::SetText(storeExplain, shop->storeExplain);
  ShowCharacters(storeIndex);
  ShowWorkDays(storeIndex);
  ShowRequirements(storeIndex);
  UiHelpers::SetText(weekIncome, FormatGrouped(shop->weekIncome));
  SetResumeSubmitButtonState();
}

// The shop's characters in the clothes they wear now.
void ResumeManager::ShowCharacters(int k) {
  const auto& characters = resume::kShopCharacters[static_cast<size_t>(k)];
  for (size_t i = 0; i < characterImgae.size(); ++i) {
    const int c = characters[i];
    if (c < 0) {
      characterImgae[i]->Hide();
      continue;
    }
    const int wearer = c + 1;
    characterImgae[i]->Show(wearer, kFirstFace, mainM->GetCharacterClothState(wearer).outfit);
  }
}

// Slots 2d (morning) and 2d + 1 (afternoon) of each day the shop works, named after it.
void ResumeManager::ShowWorkDays(int k) {
  const ScheduleStoreData& shop = *Shop(*scheDataC, k);
  for (int d = 0; d < 7; ++d) {
    for (int half = 0; half < 2; ++half) {
      GameObject* slot = workTimeImage[static_cast<size_t>(2 * d + half)];
      const bool works = (half == 0 ? shop.timeAm : shop.timePm)[static_cast<size_t>(d)] == 1;
      if (Image* image = slot->GetComponent<Image>()) {
        image->color = storeInputColor[static_cast<size_t>(k)];
        image->enabled = works;
      }
      Text* label = UiHelpers::LabelAt(slot, 0);
      UiHelpers::SetText(label, shop.storeName);
      UiHelpers::SetActive(label, works);
    }
  }
}

void ResumeManager::ShowRequirements(int k) {
  const std::vector<resume::Requirement> rows =
      resume::Requirements(*Shop(*scheDataC, k), CurrentStatus());
  for (size_t i = 0; i < needStatus.size(); ++i) {
    Image* badge = needStatus[i]->GetComponent<Image>();
    Text* label = UiHelpers::LabelAt(needStatus[i], 0);
    if (i >= rows.size()) {
      UiHelpers::SetSprite(badge, needStatusSprite[kEmpty]);
      UiHelpers::SetActive(label, false);
      continue;
    }
    const resume::Requirement& r = rows[i];
    const bool below = r.current < r.minimum;
    UiHelpers::SetSprite(badge, needStatusSprite[below ? kUnmet : kMet]);
    UiHelpers::SetActive(label, true);
    UiHelpers::SetText(label, fmt::format("<color={}>{}</color>", below ? kUnmetColour : kMetColour,
                                          fmt::format(fmt::runtime(kRequirementText), r.label,
                                                      r.current, r.minimum)));
  }
}

void ResumeManager::SetResumeSubmitButtonState() {
  if (submitButton == nullptr) return;
  submitButton->interactable =
      dataC->GetResume() != 0 && dataC->GetStore(selectStore) != 1 && pendingStep == Step::kNone;
}

// Before the résumé goes: the shop sharing days, the minimums; the shop and its chance are taken
// now, so nothing shown later can change where the résumé goes.
void ResumeManager::SubmitFunc() {
  const ScheduleStoreData* shop = Shop(*scheDataC, selectStore);
  if (shop == nullptr || dataC->GetResume() == 0 || pendingStep != Step::kNone) return;
  if (dataC->GetStore(resume::OverlappingShop(selectStore)) == 1) {
    Warn(kOverlapText);
    return;
  }
  selectStrorePassRatio = resume::PassRatio(*shop, CurrentStatus());
  if (selectStrorePassRatio == 0) {
    Warn(kNotYetText);
    return;
  }
  submitStore = selectStore;
  UiHelpers::SetText(UiHelpers::LabelAt(submitResumePopup, 0),
                     fmt::format(fmt::runtime(kSubmitText), shop->storeName));
  UiHelpers::SetActive(submitResumePopup, true);
}

// The résumé goes: the wait starts, the outcome is drawn (the first shop always hires) and a
// hire made, all committed at once; the popups after this only tell it.
void ResumeManager::SubmitResumeFunc() {
  UiHelpers::SetActive(submitResumePopup, false);
  const int k = submitStore;
  if (k < 0 || dataC->GetResume() == 0 || pendingStep != Step::kNone) return;
  dataC->SubResume(1);
  goalTime = clock().NowUtc() + ResumeManager::kWait;
  storePass = random().Range(0, 100) < selectStrorePassRatio || k == resume::kAlwaysHires;
  if (storePass) {
    dataC->SetStoreData(k, 1);
    PlaceShifts(k);
  }
  pendingStore = k;
  pendingStep = Step::kSent;
  submitStore = -1;
  Changed();
  CheckResumeTimerPorcess();
  SetResumeSubmitButtonState();
  ShowStep();
  (void)liveData->Commit();
}

// The shop's shifts stand in the planner at once in a weekday part being planned; in a weekend
// part, or while a part is being started or played, they come with the next week (the hire is
// in the numbers, whose last snapshot places them).
void ResumeManager::PlaceShifts(int k) {
  if (scheM->isWeekday == 0 && scheM->isDoingSchedule == 0 && !scheM->starting()) {
    scheM->SetStoreSchedule(k);
  }
}

void ResumeManager::SubmitConfirmFunc() {
  pendingStep = Step::kCall;
  Changed();
  UiHelpers::SetActive(resumePopup, false);
  ShowStep();
}

void ResumeManager::NoticeContactConfirmFunc() {
  pendingStep = Step::kAnswer;
  Changed();
  ShowStep();
}

void ResumeManager::NoticeInputFunc() {
  pendingStep = storePass ? Step::kScheduled : Step::kNone;
  if (!storePass) pendingStore = -1;
  Changed();
  ShowStep();
}

void ResumeManager::ResumeLastConfirmFunc() {
  pendingStep = Step::kNone;
  pendingStore = -1;
  Changed();
  ShowStep();
  SetResumeSubmitButtonState();
}

// The popup of the step the application stands at, the others hidden.
void ResumeManager::ShowStep() {
  const std::string name = ShopName(pendingStore);
  UiHelpers::SetActive(submitConfirmPopup, pendingStep == Step::kSent);
  UiHelpers::SetActive(noticeContactPopup, pendingStep == Step::kCall);
  UiHelpers::SetActive(noticeMessagePopup, pendingStep == Step::kAnswer);
  UiHelpers::SetActive(noticeScheduleInputPopup, pendingStep == Step::kScheduled);
  switch (pendingStep) {
    case Step::kSent:
      UiHelpers::SetText(UiHelpers::LabelAt(submitConfirmPopup, 0),
                         fmt::format(fmt::runtime(kSentText), name));
      break;
    case Step::kCall:
      UiHelpers::SetText(UiHelpers::LabelAt(noticeContactPopup, 0),
                         fmt::format(fmt::runtime(kCallText), name));
      break;
    case Step::kAnswer:
      ShowCaller(pendingStore, storePass);
      break;
    case Step::kScheduled:
      UiHelpers::SetText(UiHelpers::LabelAt(noticeScheduleInputPopup, 0),
                         fmt::format(fmt::runtime(kScheduledText), name));
      break;
    case Step::kNone:
      break;
  }
}

// The caller's picture and name, and the answer addressed to the heroine by her name.
void ResumeManager::ShowCaller(int k, bool pass) {
  const resume::Caller& caller = resume::kCallers[static_cast<size_t>(k)];
  const int outfit = caller.wearer >= 0 ? mainM->GetCharacterClothState(caller.wearer).outfit : 0;
  noticeMessagePopup_Standing->Show(caller.figure, kFirstFace, outfit);
  UiHelpers::SetText(UiHelpers::LabelAt(noticeMessagePopup, 0), std::string(caller.name));
  UiHelpers::SetText(UiHelpers::LabelAt(noticeMessagePopup, 1),
                     dataC->GetPlayerName() + (pass ? kHiredText : kRefusedText));
}
