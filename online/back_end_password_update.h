// BackEndPasswordUpdate: developer test handlers of the custom account's e-mail address and
// password (reset by mail, change). Debug builds only.
#pragma once

#ifndef NDEBUG

#include "platform/object.h"

class BackendClient;
class LinkList;
class InputField;

class BackEndPasswordUpdate : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  // Links, set in the scene.
  BackendClient* backend = nullptr;
  InputField* emailInput = nullptr;
  InputField* idInput = nullptr;
  InputField* oldPaInput = nullptr;
  InputField* newPaInput = nullptr;

  void OnClickSaveUserEmail();
  void OnClickResetPassword();
  void OnClickUpdatePassword();
};

#endif  // NDEBUG
