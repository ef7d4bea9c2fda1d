// BackEndAuthentication: developer test handlers of the backend's accounts (custom sign-up and
// login, the demo account, the stored-token login, withdrawal, logout). Debug builds only.
#pragma once

#ifndef NDEBUG

#include <filesystem>

#include "platform/object.h"

class BackEndGameInfoTest;
class BackendClient;
class LinkList;
class InputField;

class BackEndAuthentication : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  // Links, set in the scene.
  BackendClient* backend = nullptr;
  // Told when a handler changed who is logged in: its row is another account's from then on.
  BackEndGameInfoTest* backEndGameInfoTest = nullptr;
  InputField* idInput = nullptr;
  InputField* paInput = nullptr;
  InputField* reasonInput = nullptr;
  // The developer setting with the demo account ("demoId", "demoPassword"): a file of the data
  // folder, never packaged, whose values are never logged.
  std::filesystem::path developerSettings;

  void OnClickSignUp();
  void OnClickLogin();
  void OnClickLoginDemo();
  void AutoLogin();
  void OnClickSignOut();
  void OnClickLogOut();

 private:
  void LogIn(const std::string& id, const std::string& password);
  void LoginChanged(bool changed);
};

#endif  // NDEBUG
