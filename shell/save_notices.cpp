// The notices of a failed commit and of saves set aside, and their views.
#include "shell/save_notices.h"
#include "platform/links.h"

#include <fmt/format.h>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/player_live_data.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

void SaveFailureNotice::Update() {
  if (liveData == nullptr || noticePopup == nullptr) return;
  if (liveData->commitFailed() && !noticePopup->activeSelf()) noticePopup->SetActive(true);
}

void SaveFailureNotice::OnClickRetry() {
  if (liveData == nullptr) return;
  if (auto committed = liveData->Commit(Files::Durability::kPowerLoss); !committed) {
    Log::Warnf("the run is still not saved: {}", committed.error().message);
    return;
  }
  UiHelpers::SetActive(noticePopup, false);
}

void SaveFailureNotice::OnClickQuit() { Application::Quit(scene()); }

// The set-aside copies keep the file's own name before ".unreadable-"; the player knows that one.
void SetAsideNotice::Start() {
  const std::vector<std::string>& aside = scene().platform().setAside;
  if (aside.empty() || noticePopup == nullptr) return;
  std::string names;
  for (const std::string& name : aside) {
    if (!names.empty()) names += ", ";
    names += name.substr(0, name.find(".unreadable-"));
  }
  UiHelpers::SetText(UiHelpers::LabelAt(ViewKit::PanelOf(noticePopup), 0),
                     fmt::format(fmt::runtime(kText), names));
  noticePopup->SetActive(true);
}

void SetAsideNotice::OnClickClose() { UiHelpers::SetActive(noticePopup, false); }

void BuildSaveFailureView(Scene& scene, SaveFailureNotice& notice) {
  using namespace ViewKit;
  GameObject* popup =
      Popup(scene, scene.Find("Canvas"), "SaveFailurePopup", Area(0.07f, 0.3f, 0.93f, 0.7f));
  GameObject* panel = PanelOf(popup);
  Label(scene, panel, "Title", Area(0, 0.06f, 1, 0.2f), SaveFailureNotice::kTitle, kTitleSize)
      ->bold = true;
  Label(scene, panel, "Text", Area(0.06f, 0.22f, 0.94f, 0.72f), SaveFailureNotice::kText,
        kSmallSize);
  TextButton(scene, panel, "QuitButton", Area(0.08f, 0.78f, 0.46f, 0.93f), "종료", false)
      ->onClick.AddListener([&notice] { notice.OnClickQuit(); });
  TextButton(scene, panel, "RetryButton", Area(0.54f, 0.78f, 0.92f, 0.93f), "다시 시도", true)
      ->onClick.AddListener([&notice] { notice.OnClickRetry(); });
  notice.noticePopup = popup;
}

void BuildSetAsideView(Scene& scene, SetAsideNotice& notice) {
  using namespace ViewKit;
  GameObject* popup =
      Popup(scene, scene.Find("Canvas"), "SetAsidePopup", Area(0.07f, 0.32f, 0.93f, 0.68f));
  GameObject* panel = PanelOf(popup);
  Text* text = Label(scene, panel, "Text", Area(0.06f, 0.08f, 0.94f, 0.72f), "", kBodySize);
  text->richText = false;
  text->lineSpacing = 1.2f;
  TextButton(scene, panel, "CloseButton", Area(0.3f, 0.78f, 0.7f, 0.93f), "확인", true)
      ->onClick.AddListener([&notice] { notice.OnClickClose(); });
  notice.noticePopup = popup;
}

void SaveFailureNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"liveData", liveData}, {"noticePopup", noticePopup}});
}

void SetAsideNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"noticePopup", noticePopup}});
}
