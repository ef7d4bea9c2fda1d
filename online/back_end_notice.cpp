// BackEndNotice: the temporary notice (nothing in the game closes it: its button quits), the
// notice list and one notice.
#include "online/back_end_notice.h"

#include <nlohmann/json.hpp>

#include "online/backend_reply_log.h"
#include "online/picture_download.h"
#include "platform/application.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services/backend_client.h"
#include "platform/services/downloads.h"
#include "platform/ui.h"

using namespace backend_log;

namespace {
// Shows backend notices in two popups. The temporary notice arrives as text in a callback, and
// OnTempNotice checks all of it before it touches the popup. The list's first notice is fetched in
// one direct call and shown at once, while its picture follows in a routine that waits across
// frames and draws under one fixed sprite name.
constexpr const char* kNoNotice = "등록된 임시 공지가 없습니다.";
constexpr const char* kNoPublicNotice = "공개 상태인 임시 공지가 없습니다.";
constexpr const char* kEmptyList = "등록된 공지 사항이 없습니다.";
constexpr const char* kPictureFailed = "공지 사항을 받오지 못했습니다.";

// A missing popup, child or label gives null, and SetLabel then skips that text, so an incomplete
// popup still shows its other parts.
Text* LabelUnder(GameObject* popup, const char* child) {
  GameObject* object = popup != nullptr ? popup->Find(child) : nullptr;
  return object != nullptr ? object->GetComponentInChildren<Text>(true) : nullptr;
}

void SetLabel(GameObject* popup, const char* child, const std::string& text) {
  if (Text* label = LabelUnder(popup, child)) label->text = text;
}
}  // namespace

void BackEndNotice::TempNotice() {
  if (backend == nullptr) return;
  // The callback holds this component's pointer, so the component has to exist when the reply
  // comes.
  backend->GetTempNotice([this](const std::string& reply) { OnTempNotice(reply); });
}

void BackEndNotice::OnTempNotice(const std::string& reply) {
  // A reply that is not JSON is no notice either.
  const nlohmann::json body = nlohmann::json::parse(reply, nullptr, false);
  // Text that fails to parse becomes a discarded value, which is no object and ends here. The type
  // of isUse is tested because get<bool> throws on anything else.
  if (!body.is_object() || !body.contains("isUse") || !body["isUse"].is_boolean() ||
      !body.contains("contents")) {
    Log::Info(kNoNotice);
    return;
  }
  const bool isUse = body["isUse"].get<bool>();
  const nlohmann::json& contents = body["contents"];
  // Contents that are not a string are shown as their JSON text.
  const std::string text = contents.is_string() ? contents.get<std::string>() : contents.dump();
  if (!isUse) {
    Log::Info(kNoPublicNotice);
    return;
  }
  // Label and button are both found before anything changes, so the popup can't open without the
  // button that is its only way out.
  Text* label = LabelUnder(tmpNoticePop, "content");
  GameObject* buttonObject = tmpNoticePop ? tmpNoticePop->Find("Button") : nullptr;
  Button* button = buttonObject ? buttonObject->GetComponent<Button>() : nullptr;
  if (label == nullptr || button == nullptr) {
    Log::Info(kNoNotice);
    return;
  }
  label->text = text;
  // Quitting goes the application's way, so every at-quit save still runs.
  button->onClick.AddListener([this] { Application::Quit(scene()); });
  tmpNoticePop->SetActive(true);
}

void BackEndNotice::OnClickNoticeList() {
  if (backend == nullptr || noticePop == nullptr) return;
  BackendReply reply = backend->GetNoticeList();
  if (!reply.success) {
    Log::Warn(kCommonError + reply.errorCode);
    return;
  }
  Log::Info(reply.body);
  // Only the first row is shown; further notices in the reply are not used.
  const nlohmann::json* notice = FirstRow(reply.json);
  if (notice == nullptr) {
    Log::Info(kEmptyList);
    return;
  }
  // Reads through a pointer into reply, so it works only within this call. The click listener and
  // the picture routine outlast the call and get strings of their own. A missing member reads as
  // empty text.
  auto member = [notice](const char* name) { return FirstElementText(*notice, name).value_or(""); };
  SetLabel(noticePop, "title", member("title"));
  SetLabel(noticePop, "content", member("content"));
  SetLabel(noticePop, "postingDateText", member("postingDate"));
  SetLabel(noticePop, "Button", member("linkButtonName"));
  GameObject* buttonObject = noticePop->Find("Button");
  if (Button* button = buttonObject ? buttonObject->GetComponent<Button>() : nullptr) {
    // One listener per notice shown: a tap opens this notice's link once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, url = member("linkUrl")] { LinkWindow(url); });
  }
  // The picture follows when it has come; until then the notice shows without one.
  GameObject* image = noticePop->Find("Image");
  // Hiding the image also takes away the picture of a notice shown earlier.
  if (image != nullptr) image->SetActive(false);
  const std::string imageKey = member("imageKey");
  // Only the key is encoded; the host's slashes and colon have to stay as they are.
  if (!imageKey.empty()) StartRoutine(WWWImageDown(imageHost + PercentEncode(imageKey)));
  noticePop->SetActive(true);
}

void BackEndNotice::OnClickNoticeOne() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetNotice(noticeKey);
  if (!reply.success) return;
  const nlohmann::json* row = FirstRow(reply.json);
  if (row != nullptr) Log::Info(FirstElementText(*row, "title").value_or(""));
}

void BackEndNotice::LinkWindow(const std::string& url) {
  Application::OpenURL(scene().platform(), url);
}

// The address is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's temporary string would dangle after the first wait.
Routine BackEndNotice::WWWImageDown(std::string url) {
  if (downloads == nullptr) co_return;
  PictureWait wait(*downloads, std::move(url));
  while (!wait.done()) co_await NextFrame();
  // On failure the popup stays as the list handler left it, without a picture.
  if (!wait.Take(scene().platform(), kPictureSprite)) {
    Log::Warn(kPictureFailed);
    co_return;
  }
  ShowPicture(noticePop, "Image", kPictureSprite);
  // The popup is activated again here, so one closed during the download reopens with its picture.
  if (noticePop != nullptr) noticePop->SetActive(true);
}

void BackEndNotice::CloseNoticePopup() {
  if (noticePop != nullptr) noticePop->SetActive(false);
}

void BackEndNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend},
                  {"downloads", downloads},
                  {"tmpNoticePop", tmpNoticePop},
                  {"noticePop", noticePop}});
}
