// BackEndNotice: the backend's notices. The temporary notice, asked for at start-up and shown
// when enabled in a popup whose only button quits; the notice list, whose first notice is shown
// in the notice popup with its picture and link; one notice by its key, logged.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/routine.h"

class BackendClient;
class Downloads;

class BackEndNotice : public Component {
 public:
  // Links, set in the scene. The temporary popup has a child "content" holding a label and a
  // child "Button" holding a button. The notice popup has the children "title", "content" and
  // "postingDateText" (each a label among its descendants), "Button" (a button with its label)
  // and "Image" (an image).
  BackendClient* backend = nullptr;
  Downloads* downloads = nullptr;
  GameObject* tmpNoticePop = nullptr;
  GameObject* noticePop = nullptr;
  // Settings of the scene: where notice pictures are downloaded from (the key follows), and the
  // key of the notice OnClickNoticeOne asks for.
  std::string imageHost;
  std::string noticeKey;
  void DeclareLinks(LinkList& links) const override;

  void TempNotice();
  void OnClickNoticeList();
  void OnClickNoticeOne();
  void LinkWindow(const std::string& url);
  // Downloads a picture into the notice popup, then shows the popup; a failure is only logged.
  Routine WWWImageDown(std::string url);
  void CloseNoticePopup();

  // The sprite name the downloaded notice picture is drawn under.
  static constexpr const char* kPictureSprite = "download/NoticeImage";

 private:
  void OnTempNotice(const std::string& reply);
};
