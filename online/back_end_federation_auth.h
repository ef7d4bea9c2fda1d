// BackEndFederationAuth: the player's login to the backend at start-up (stored token, then the
// games service's identity), the cloud row loaded after each login, and sign-out at quit.
#pragma once

#include <string>

#include "platform/object.h"

class BackEndGameInfoTest;
class BackendClient;
class GamesService;

class BackEndFederationAuth : public Component {
 public:
  // Links, set in the scene.
  BackendClient* backend = nullptr;
  GamesService* games = nullptr;
  BackEndGameInfoTest* backEndGameInfoTest = nullptr;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;
  void OnApplicationQuit() override;

  // Starts the games-service sign-in unless the player is signed in already.
  void GoogleAuth();
  // The games service's identity token; "" (and a new sign-in) when nobody is signed in.
  std::string GetTokens();
  // Logs in to the backend with the games service's identity token.
  void OnClickGPGSLogin();

#ifndef NDEBUG
  // Developer test handlers of the federation account (the developer test screen).
  void OnClickUpdateEmail();
  void OnClickCheckUserAuthenticate();
  void OnClickChangeCustomToFederation();
#endif

 private:
  void SetUpGamesService();
  void OnSignIn(bool success);
  void LoadCloudRow();
};
