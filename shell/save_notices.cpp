// The notices of a failed commit and of saves set aside, and their views.
#include "shell/save_notices.h"

#include <fmt/format.h>

#include "platform/application.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/player_live_data.h"
#include "ui/popups.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

// Tells the player about two kinds of save trouble through popups. The failure notice polls
// liveData in Update, opens when a commit has failed and closes only after a successful retry. The
// set-aside notice looks once, in Start, at the names the platform collected. The build functions
// create the popups and set each noticePopup, so BuildSetAsideView has to run before Start for its
// notice to appear.
void SaveFailureNotice::Update() {
  if (liveData == nullptr || noticePopup == nullptr) return;
  if (liveData->commitFailed() && !noticePopup->activeSelf()) noticePopup->SetActive(true);
}

void SaveFailureNotice::OnClickRetry() {
  if (liveData == nullptr) return;
  // On failure the popup stays open and the error goes to the log, leaving both buttons usable.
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
    // "a.dat.unreadable-1" is shown as "a.dat"; a name without the marker is kept whole, since
    // find then returns npos.
    names += name.substr(0, name.find(".unreadable-"));
  }
  // Label 0 of the panel has to be the message text. The names replace the {} in kText, which is
  // checked only at run time.
  UiHelpers::SetText(UiHelpers::LabelAt(ViewKit::PanelOf(noticePopup), 0),
                     fmt::format(fmt::runtime(kText), names));
  noticePopup->SetActive(true);
}

void SetAsideNotice::OnClickClose() { UiHelpers::SetActive(noticePopup, false); }

// Quit (no) or try the commit again (yes).
void BuildSaveFailureView(Scene& scene, SaveFailureNotice& notice) {
  const ViewKit::QuestionPopup failure =
      ViewKit::BuildQuestionPopup(scene, scene.Find("Canvas"),
                                  {.name = "SaveFailurePopup",
                                   .text = SaveFailureNotice::kText,
                                   .height = 520,
                                   .width = 620,
                                   .title = SaveFailureNotice::kTitle},
                                  "종료", "다시 시도");
  failure.text->fontSize = ViewKit::kSmallSize;
  // The handlers capture the notice by reference, so it must live as long as the buttons.
  failure.noButton->onClick.AddListener([&notice] { notice.OnClickQuit(); });
  failure.yesButton->onClick.AddListener([&notice] { notice.OnClickRetry(); });
  notice.noticePopup = failure.popup;
}

void BuildSetAsideView(Scene& scene, SetAsideNotice& notice) {
  const ViewKit::MessagePopup aside = ViewKit::BuildMessagePopup(
      scene, scene.Find("Canvas"), {.name = "SetAsidePopup", .height = 460, .width = 620});
  aside.text->richText = false;  // file names, never markup
  aside.closeButton->onClick.AddListener([&notice] { notice.OnClickClose(); });
  notice.noticePopup = aside.popup;
}

void SaveFailureNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"liveData", liveData}, {"noticePopup", noticePopup}});
}

void SetAsideNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"noticePopup", noticePopup}});
}
