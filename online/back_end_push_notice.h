// BackEndPushNotice: the developer test handler that turns push notification on and off.
// Debug builds only.
#pragma once

#ifndef NDEBUG

#include "platform/object.h"

class BackendClient;
class LinkList;

class BackEndPushNotice : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  BackendClient* backend = nullptr;  // link, set in the scene

  // Whether push notification is on, as this component last set it.
  bool isPush = false;

  void OnClickPushNotice();
};

#endif  // NDEBUG
