// The notice of a failed commit and its view.
#include "shell/save_failure_notice.h"

#include "platform/application.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_helpers.h"
#include "shell/view_kit.h"
#include "state/player_live_data.h"

// Puts up a popup once a commit of the run has failed and keeps it until a retry succeeds or the
// player quits. Update polls liveData and only ever opens the popup; closing it is left to
// OnClickRetry. BuildSaveFailureView creates the popup and sets noticePopup, and until then Update
// does nothing.
void SaveFailureNotice::Update() {
  if (liveData == nullptr || noticePopup == nullptr) return;
  if (liveData->commitFailed() && !noticePopup->activeSelf()) noticePopup->SetActive(true);
}

void SaveFailureNotice::OnClickRetry() {
  if (liveData == nullptr) return;
  // A failed retry returns before the popup is closed, so the player can try again.
  if (auto committed = liveData->Commit(Files::Durability::kPowerLoss); !committed) {
    Log::Warnf("the run is still not saved: {}", committed.error().message);
    return;
  }
  UiHelpers::SetActive(noticePopup, false);
}

void SaveFailureNotice::OnClickQuit() { Application::Quit(scene()); }

void BuildSaveFailureView(Scene& scene, SaveFailureNotice& notice) {
  using namespace ViewKit;
  GameObject* popup =
      Popup(scene, scene.Find("Canvas"), "SaveFailurePopup", Area(0.07f, 0.3f, 0.93f, 0.7f));
  GameObject* panel = PanelOf(popup);
  Label(scene, panel, "Title", Area(0, 0.06f, 1, 0.2f), SaveFailureNotice::kTitle, kTitleSize)
      ->bold = true;
  Label(scene, panel, "Text", Area(0.06f, 0.22f, 0.94f, 0.72f), SaveFailureNotice::kText,
        kSmallSize);
  // Both buttons hold a reference to the notice, so it must outlive them.
  TextButton(scene, panel, "QuitButton", Area(0.08f, 0.78f, 0.46f, 0.93f), "종료", false)
      ->onClick.AddListener([&notice] { notice.OnClickQuit(); });
  TextButton(scene, panel, "RetryButton", Area(0.54f, 0.78f, 0.92f, 0.93f), "다시 시도", true)
      ->onClick.AddListener([&notice] { notice.OnClickRetry(); });
  notice.noticePopup = popup;
}
