// BackEndToken: developer test handlers of the backend's login token (refresh and checks).
// Debug builds only.
#pragma once

#ifndef NDEBUG

#include "platform/object.h"

class BackendClient;
class LinkList;

class BackEndToken : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  BackendClient* backend = nullptr;  // link, set in the scene

  void OnClickRefreshToken();
  bool OnClickIsTokenAlive();
  void OnClickIsTokenAlive2();
};

#endif  // NDEBUG
