// BackEndEvent: the event list, its pop-up picture and its content page.
#include "online/back_end_event.h"

#include <cstdio>

#include <fmt/format.h>

#include "online/backend_reply_log.h"
#include "online/picture_download.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services/backend_client.h"
#include "platform/services/downloads.h"
#include "platform/ui.h"

using namespace backend_log;

namespace {

// Shows one backend event in two steps, a pop-up picture and then a content page. The list handler
// keeps the first listed event in `rows`, which the content page later reads, so a list must have
// been read before the page can open. Both steps run the same download routine, which waits frame
// by frame and calls back with a sprite name once the picture is there. The callbacks fill the
// popup's objects and switch them on.
constexpr const char* kListFailed = "서버 공통에러 발생: ";
constexpr const char* kPictureFailed = "이벤트 이미지를 받아오지 못했습니다.";
constexpr const char* kNoEvent = "진행 중인 이벤트가 없습니다.";

// A missing object or label is passed over, so a popup lacking one part still gets its other
// texts.
void SetLabelOf(GameObject* parent, const char* path, const std::string& text) {
  GameObject* object = parent != nullptr ? parent->Find(path) : nullptr;
  if (Text* label = object != nullptr ? object->GetComponentInChildren<Text>(true) : nullptr) {
    label->text = text;
  }
}

}  // namespace

std::string EventDateText(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = 0;
  // All seven fields must be read, the separator included. "2024-03-05T15:04:09.000Z" passes, the
  // tail after the seconds being ignored, and becomes "2024/03/05 03:04:09"; a bare "2024-03-05"
  // stops after three fields and is returned unchanged.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month, &day, &separator, &hour,
                  &minute, &second) != 7 ||
      (separator != 'T' && separator != ' ') || month < 1 || month > 12 || day < 1 || day > 31 ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) {
    return text;
  }
  // Hours 0 and 12 both show as 12, and 15 shows as 03.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour12, minute,
                     second);
}

void BackEndEvent::OnClickEventList() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetEventList();
  if (!reply.success) {
    Log::Warn(kListFailed + reply.errorCode);
    return;
  }
  Log::Info(reply.body);
  const nlohmann::json* first = FirstRow(reply.json);
  // The row is copied because the reply ends with this call. An empty list resets `rows` to null,
  // so the content page of an earlier event can no longer be opened.
  rows = first != nullptr ? *first : nlohmann::json();
  if (!rows.is_object() || rows.empty()) {
    Log::Info(kNoEvent);
    return;
  }
  // This read serves the log alone; the popup works from `rows`.
  Log::Info(backend->GetEvent(FirstElementText(rows, "inDate").value_or("")).ToString());
  StartRoutine(WWWImageDown(
      FirstElementText(rows, "popUpImageKey").value_or(""),
      [this](const std::string& sprite) { ShowEventPopImage(sprite); }, kPopUpSprite));
}

void BackEndEvent::OnClickEventContent() {
  // Only an event that was listed has a content page.
  if (!rows.is_object() || rows.empty() || eventPop == nullptr) return;
  if (GameObject* popUp = eventPop->Find("PopUpImageObject")) popUp->SetActive(false);
  StartRoutine(WWWImageDown(
      FirstElementText(rows, "contentImageKey").value_or(""),
      [this](const std::string& sprite) { ShowEventContent(sprite); }, kContentSprite));
}

// The parameters are taken by value because the routine lives on over later frames, when
// references to the caller's temporaries would dangle.
Routine BackEndEvent::WWWImageDown(std::string key,
                                   std::function<void(const std::string&)> callback,
                                   std::string sprite) {
  if (downloads == nullptr) co_return;
  // The key is one step of the address: it cannot reach another path or a query.
  PictureWait wait(*downloads, imageHost + PercentEncode(key));
  while (!wait.done()) co_await NextFrame();
  if (!wait.Take(scene().platform(), sprite.c_str())) {
    Log::Warn(kPictureFailed);
    co_return;
  }
  callback(sprite);
}

void BackEndEvent::ShowEventPopImage(const std::string& sprite) {
  if (eventPop == nullptr) return;
  // The pop-up picture, not a content page left open by an earlier event.
  if (GameObject* content = eventPop->Find("ContentObject")) content->SetActive(false);
  ShowPicture(eventPop, "PopUpImageObject/Image", sprite);
  if (GameObject* popUp = eventPop->Find("PopUpImageObject")) popUp->SetActive(true);
  eventPop->SetActive(true);
}

void BackEndEvent::ShowEventContent(const std::string& sprite) {
  GameObject* content = eventPop != nullptr ? eventPop->Find("ContentObject") : nullptr;
  if (content == nullptr) return;
  // A missing column gives "", which clears the label instead of leaving an earlier event's text
  // there.
  auto member = [this](const char* name) { return FirstElementText(rows, name).value_or(""); };
  ShowPicture(content, "Image", sprite);
  SetLabelOf(content, "Content", member("content"));
  SetLabelOf(content, "Title", member("title"));
  SetLabelOf(content, "StartDate", EventDateText(member("startDate")));
  SetLabelOf(content, "EndDate", EventDateText(member("endDate")));
  content->SetActive(true);
}

void BackEndEvent::CloseEventPopup() {
  // The parts inside keep their own active state, which is why ShowEventPopImage sets both of them
  // again.
  if (eventPop != nullptr) eventPop->SetActive(false);
}

void BackEndEvent::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}, {"downloads", downloads}, {"eventPop", eventPop}});
}
