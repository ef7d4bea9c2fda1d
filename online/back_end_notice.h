// BackEndNotice: asks the backend for its temporary notice and, when it is enabled, shows it in
// a popup whose only button quits the application.
#pragma once

#include <string>

#include "platform/object.h"

class BackendClient;

class BackEndNotice : public Component {
 public:
  // Links, set in the scene. The popup has a child "content" holding a label and a child
  // "Button" holding a button.
  BackendClient* backend = nullptr;
  GameObject* tmpNoticePop = nullptr;
  void DeclareLinks(LinkList& links) const override;

  void TempNotice();

 private:
  void OnTempNotice(const std::string& reply);
};
