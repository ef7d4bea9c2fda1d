// BackEndEvent: the backend's events. The list's first event shows its pop-up picture; a tap on
// the picture opens its content page (a second picture, title, text, start and end).
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/object.h"
#include "platform/routine.h"

class BackendClient;
class LinkList;
class Downloads;

class BackEndEvent : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  // Links, set in the scene. The popup has "PopUpImageObject" (with an image "Image") and
  // "ContentObject" (with the image "Image", a label among the descendants of "Content", and
  // labels on "Title", "StartDate" and "EndDate").
  BackendClient* backend = nullptr;
  Downloads* downloads = nullptr;
  GameObject* eventPop = nullptr;
  // A setting of the scene: event pictures are downloaded from this host followed by their key.
  std::string imageHost;

  // The event listed last (null before any list was read).
  nlohmann::json rows;

  void OnClickEventList();
  void OnClickEventContent();
  Routine WWWImageDown(std::string key, std::function<void(const std::string&)> callback,
                       std::string sprite);
  void ShowEventPopImage(const std::string& sprite);
  void ShowEventContent(const std::string& sprite);
  void CloseEventPopup();

  static constexpr const char* kPopUpSprite = "download/EventPopUp";
  static constexpr const char* kContentSprite = "download/EventContent";
};

// An event date as the content page shows it: "yyyy/MM/dd hh:mm:ss", the hour on the 12-hour
// clock (01 to 12) without a morning or afternoon mark, in the time the text is written in.
// A text that is no date-time is shown as it is.
std::string EventDateText(const std::string& text);
