// BackEndGetUserInfo: the developer test handler that asks for the signed-in player's account
// record. Debug builds only.
#pragma once

#ifndef NDEBUG

#include "platform/object.h"

class BackendClient;
class LinkList;

class BackEndGetUserInfo : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  BackendClient* backend = nullptr;  // link, set in the scene

  void OnClickGetUserInfo();
};

#endif  // NDEBUG
