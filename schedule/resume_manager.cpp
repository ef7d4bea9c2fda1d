// ResumeManager, the wait: the end time kept with the run, the countdown on the timer buttons,
// the résumé granted when the wait is over, the purchase, and the run set-up.
#include "schedule/resume_manager.h"

#include <chrono>

#include <fmt/format.h>

#include "online/ad_rewards.h"
#include "online/admob_ad_manager.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/timer_ends.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "ui/ui_helpers.h"

namespace {

constexpr const char* kWhat = "이력서 대기";
constexpr const char* kGoalAttribute = "GOAL";
constexpr const char* kLackText = "플로르가 부족합니다!";
constexpr const char* kDoneText = "구매 완료";
constexpr const char* kHeldText = "이미 이력서를 소지하고 있습니다.";

}  // namespace

void ResumeManager::Awake() {
  // Registers how this component's part of the run is saved and derived, then picks the wait's
  // end: the restored section wins, and the settings key is read only when there is none.
  liveData->AddSection({kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
                        [this](pugi::xml_node section) { DeriveLiveSection(section); }});
  const UtcTime now = clock().NowUtc();
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  goalTime = section ? schedule::ReadEnd(section->attribute(kGoalAttribute).as_string(), now,
                                         ResumeManager::kWait, kWhat)
                     : schedule::ReadEnd(settings().GetString(kTimerKey, ""), now,
                                         ResumeManager::kWait, kWhat);
}

// A first start (no end stored) finds the wait over and grants the first résumé.
void ResumeManager::Start() {
  // Bounded by both lists, so three shops in the data name three tabs and leave the fourth with
  // its empty text.
  const auto& shops = scheDataC->scheStoreData();
  for (size_t k = 0; k < storeButton.size() && k < shops.size(); ++k) {
    UiHelpers::SetText(UiHelpers::LabelAt(storeButton[k], 0), shops[k].storeName);
  }
  CheckResumeTimerPorcess();
}

void ResumeManager::Changed() { liveData->MarkDirty(); }

// Strict comparison: an end equal to the present moment already counts as over.
bool ResumeManager::Waiting() const { return goalTime > clock().NowUtc(); }

// Brings the résumé, the countdown and the buttons into line with goalTime. It can be called at
// any time and repeatedly, and whoever moves goalTime calls it afterwards.
void ResumeManager::CheckResumeTimerPorcess() {
  if (Waiting()) {
    // The loop runs only while no résumé is held, and the running test keeps a second call from
    // starting a second loop, which would grant a second résumé at the end.
    if (dataC->GetResume() == 0 && !scene().routines().IsRunning(countdown_)) {
      countdown_ = StartRoutine(ResumeTimerCo());
    }
    ShowCountdown();
    return;
  }
  // Granted only from zero, so further calls after the wait add nothing. It comes before
  // ShowCountdown so that the held text shows the new count.
  if (dataC->GetResume() == 0) GrantResume();
  // A loop still asleep in its one-second pause would wake, find the wait over and grant again; it
  // has to be stopped here.
  StopRoutine(countdown_);
  UiHelpers::SetActive(resumeTimer_main, false);
  UiHelpers::SetActive(resumeTimer_sche, false);
  ShowCountdown();
}

// Adds one without looking at the count, so the caller decides whether one is due. The run is only
// marked changed here, not committed.
void ResumeManager::GrantResume() {
  dataC->AddResume(1);
  Changed();
  SetResumeSubmitButtonState();
}

// Writes the same time to both buttons and refreshes the window's held text, which shows the count
// once a résumé is held and the time left otherwise.
void ResumeManager::ShowCountdown() {
  const std::string text = schedule::ResumeCountdownText(goalTime - clock().NowUtc());
  UiHelpers::SetText(UiHelpers::LabelAt(resumeTimer_main, 0), text);
  UiHelpers::SetText(UiHelpers::LabelAt(resumeTimer_sche, 0), text);
  UiHelpers::SetText(heldText, dataC->GetResume() > 0
                                   ? fmt::format("이력서 {}장", dataC->GetResume())
                                   : fmt::format("다음 이력서까지 {}", text));
}

// Once a second: the time left on both buttons; when it is over, the résumé.
Routine ResumeManager::ResumeTimerCo() {
  UiHelpers::SetActive(resumeTimer_main, true);
  UiHelpers::SetActive(resumeTimer_sche, true);
  // The end is read afresh on each pass, so hours taken off while the loop sleeps show at its next
  // turn.
  while (Waiting()) {
    ShowCountdown();
    co_await WaitSeconds(1);
  }
  // Set before GrantResume marks the run changed, so the next save carries an end that has been
  // reached.
  goalTime = clock().NowUtc();
  GrantResume();
  UiHelpers::SetActive(resumeTimer_main, false);
  UiHelpers::SetActive(resumeTimer_sche, false);
  ShowCountdown();
}

// Ends the wait, lets the check grant a résumé if none is held, and commits last so that the new
// end and the grant are stored together.
void ResumeManager::SetResumeTimerNowTime() {
  goalTime = clock().NowUtc();
  Changed();
  CheckResumeTimerPorcess();
  (void)liveData->Commit();
}

// With 15 hours left, 4 off leaves 11 and the countdown goes on; with 3 left the end falls an hour
// into the past and the check grants the résumé at once.
void ResumeManager::SubResumeTimerTime(int hours) {
  goalTime -= std::chrono::hours(hours);
  Changed();
  CheckResumeTimerPorcess();
}

// The purchase.

void ResumeManager::OnClickResumeTimerButton() { UiHelpers::SetActive(resumeTimerPopup, true); }

void ResumeManager::OnClickResumeTimerCloseButton() {
  UiHelpers::SetActive(resumeTimerPopup, false);
}

void ResumeManager::TimerNotice(const char* text) {
  UiHelpers::SetText(UiHelpers::LabelAt(resumeTimerNoticePopup, 0), text);
  UiHelpers::SetActive(resumeTimerNoticePopup, true);
}

void ResumeManager::OnClickBuyCashResume() {
  UiHelpers::SetActive(resumeTimerPopup, false);
  if (!dataC->PaidValuesReady()) {
    TimerNotice(DataController::kPaidValuesNotReadyNotice);
    return;
  }
  // Tested before any currency is taken: with a résumé in hand or the wait over, ending the wait
  // would buy nothing.
  if (dataC->GetResume() > 0 || !Waiting()) {
    TimerNotice(kHeldText);
    return;
  }
  // Exactly 2000 is enough; 1999 gets the notice.
  if (dataC->GetCash() < kPrice) {
    TimerNotice(kLackText);
    return;
  }
  // The payment can still be refused here, and then the wait is left as it was.
  if (!dataC->SubCash(kPrice)) {
    TimerNotice(DataController::kPaidValuesNotReadyNotice);
    return;
  }
  SetResumeTimerNowTime();
  TimerNotice(kDoneText);
}

// A video watched to its end takes four hours off the wait and closes the wait popup (the ad
// manager pays it); none to show, the offer says so.
void ResumeManager::OnClickWatchResumeAd() {
  if (admobM->WatchResumeTimerReset_RewardedAd()) return;
  UiHelpers::SetActive(resumeTimerPopup, false);
  TimerNotice(ad_rewards::kNoVideoNotice);
}

#ifndef NDEBUG
void ResumeManager::AddResumeCheat() {
  dataC->AddResume(1);
  // The résumé just added makes the count nonzero, so ending the wait does not grant another.
  SetResumeTimerNowTime();
}
#endif

// The run set-up and the commit record.

void ResumeManager::ClearResumeData() {
  // Drops the shop awaiting confirmation as well as the one being told. goalTime is left alone, so
  // a wait under way carries over into the new run.
  pendingStore = -1;
  pendingStep = Step::kNone;
  submitStore = -1;
  ShowStep();
  UiHelpers::SetActive(resumePopup, false);
  Changed();
  CheckResumeTimerPorcess();
}

void ResumeManager::InitResumeData() {
  UiHelpers::SetActive(resumePopup, false);
  if (liveData->Restoring()) {
    std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
    pendingStore = section ? section->attribute("STORE").as_int(-1) : -1;
    const int step = section ? section->attribute("STEP").as_int(0) : 0;
    // The drawn outcome is restored, not drawn again, so the answer told after a restart agrees
    // with the hire already made.
    storePass = section && section->attribute("PASS").as_bool(false);
    // Shop and step must both make sense: shop 2 at step 3 returns to the answer popup, while shop
    // 2 at step 9 is dropped whole.
    const bool known = pendingStore >= 0 && pendingStore < resume::kShopCount &&
                       step >= static_cast<int>(Step::kSent) &&
                       step <= static_cast<int>(Step::kScheduled);
    // Shop -1 with step 0 is the normal record of no application and passes without a warning.
    if (section && !known && (pendingStore != -1 || step != 0)) {
      Log::Warnf("이력서 진행 {} (가게 {})을 읽을 수 없어 비웁니다", step, pendingStore);
    }
    pendingStep = known ? static_cast<Step>(step) : Step::kNone;
    if (!known) pendingStore = -1;
  }
  ShowStep();
  CheckResumeTimerPorcess();
}

// The step is stored as its number, so renumbering Step would change the meaning of saved runs.
// The shop and chance captured for the confirmation popup are not stored; an unconfirmed
// application is simply asked again.
void ResumeManager::SaveLiveSection(pugi::xml_node section) const {
  section.append_attribute(kGoalAttribute).set_value(schedule::EndText(goalTime).c_str());
  section.append_attribute("STORE").set_value(pendingStore);
  section.append_attribute("PASS").set_value(storePass);
  section.append_attribute("STEP").set_value(static_cast<int>(pendingStep));
}

// Copies the section's end to the settings key that Awake falls back on when no section is
// restored.
void ResumeManager::DeriveLiveSection(pugi::xml_node section) {
  settings().SetString(kTimerKey, section.attribute(kGoalAttribute).as_string());
}

void ResumeManager::DeclareLinks(LinkList& links) const {
  links.Required({{"scheDataC", scheDataC},
                  {"dataC", dataC},
                  {"mainM", mainM},
                  {"scheM", scheM},
                  {"xmlAlbumData", xmlAlbumData},
                  {"liveData", liveData},
                  {"admobM", admobM},
                  {"resumeTimer_main", resumeTimer_main},
                  {"resumeTimer_sche", resumeTimer_sche},
                  {"resumeTimerPopup", resumeTimerPopup},
                  {"resumeTimerNoticePopup", resumeTimerNoticePopup},
                  {"resumePopup", resumePopup},
                  {"backButton_Resume", backButton_Resume},
                  {"submitResumePopup", submitResumePopup},
                  {"submitConfirmPopup", submitConfirmPopup},
                  {"noticeContactPopup", noticeContactPopup},
                  {"noticeMessagePopup", noticeMessagePopup},
                  {"noticeMessagePopup_Standing", noticeMessagePopup_Standing},
                  {"noticeScheduleInputPopup", noticeScheduleInputPopup},
                  {"submitWarningPopup", submitWarningPopup},
                  {"selectStoreImage", selectStoreImage},
                  {"storeName", storeName},
                  {"storeExplain", storeExplain},
                  {"heldText", heldText},
                  {"weekIncome", weekIncome},
                  {"submitButton", submitButton}});
  links.Required("storeButton", storeButton);
  links.Required("characterImgae", characterImgae);
  links.Required("workTimeImage", workTimeImage);
  links.Required("needStatus", needStatus);
}
