// BackEndFederationAuth: logins at start-up. No token, secret or identity ever reaches the log.
#include "online/back_end_federation_auth.h"

#include <array>

#include "online/back_end_game_info_test.h"
#include "online/backend_reply_log.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"
#include "platform/services/games_service.h"

namespace {
// Logs the player in to the backend and loads her cloud row. Start tries the stored token first,
// then sets up the games service, whose identity token is the second way in: used at once if she
// is already signed in there and the stored token failed, otherwise when the sign-in begun by
// GoogleAuth reports back to OnSignIn. Each of these logins is followed by LoadCloudRow. At quit
// the games service is signed out.
constexpr const char* kFederationEtc = "gpgs로 만든계정";
constexpr const char* kBlockedStatus = "403";
}  // namespace

void BackEndFederationAuth::Start() {
  if (backend == nullptr || games == nullptr) return;
  // The client was started by BackEndInitialize, whose first frame runs before this one.
  BackendReply login = backend->LoginWithTheBackendToken();
  if (login.success) {
    LoadCloudRow();
  } else {
    Log::Infof("저장된 토큰으로 로그인하지 못했습니다 ({})", login.statusCode);
  }
  // Set up even after a successful token login, and before IsAuthenticated is asked, since the
  // calls below work on the configured service.
  SetUpGamesService();
  // A player still signed in to the games service would otherwise get no login at all in this
  // start, and nothing bought or earned would be stored.
  if (!login.success && games->IsAuthenticated()) {
    OnClickGPGSLogin();
    LoadCloudRow();
  }
  // Does nothing if the branch above ran, because the player is signed in then.
  GoogleAuth();
}

void BackEndFederationAuth::SetUpGamesService() {
  GamesServiceConfig config;
  config.requestServerAuthCode = true;
  config.forceRefresh = false;
  config.requestEmail = true;
  // GetTokens hands out this ID token, so the federation calls depend on it being requested before
  // Activate.
  config.requestIdToken = true;
  games->InitializeInstance(config);
  games->SetDebugLogEnabled(false);
  games->Activate();
}

void BackEndFederationAuth::GoogleAuth() {
  // For a player already signed in OnSignIn is not called, so a caller that needs the backend
  // login must make it itself, as Start does.
  if (games == nullptr || games->IsAuthenticated()) return;
  games->Authenticate([this](bool success) { OnSignIn(success); });
}

void BackEndFederationAuth::OnSignIn(bool success) {
  if (!success) {
    Log::Warn("구글 로그인 실패");
    return;
  }
  Log::Info("구글 로그인 성공");
  OnClickGPGSLogin();
  LoadCloudRow();
}

std::string BackEndFederationAuth::GetTokens() {
  if (games != nullptr && games->IsAuthenticated()) return games->GetIdToken();
  Log::Info("접속되어있지 않습니다. 잠시 후 다시 시도하세요.");
  // The sign-in is not waited for: the caller gets "" now, and OnSignIn makes the backend login
  // when the sign-in succeeds.
  GoogleAuth();
  return "";
}

void BackEndFederationAuth::OnClickGPGSLogin() {
  if (backend == nullptr) return;
  BackendReply reply =
      backend->AuthorizeFederation(GetTokens(), FederationType::GooglePlayGames, kFederationEtc);
  if (reply.success) {
    Log::Info("GPGS 토큰으로 뒤끝서버 로그인 성공");
    return;
  }
  Log::Warn("GPGS 토큰으로 뒤끝서버 로그인 실패");
  // The status is compared as text. For a blocked player the reason is taken from errorCode, for
  // other failures the text comes from message.
  if (reply.statusCode == kBlockedStatus) {
    Log::Warn("차단된 사용자 입니다. 차단 사유 : " + reply.errorCode);
  } else {
    Log::Warn("서버 공통 애러 발생" + reply.message);
  }
}

void BackEndFederationAuth::LoadCloudRow() {
  // Reads the row of whoever is logged in now, or inserts one of zeros if there is none. Until a
  // load succeeds the mirror refuses changes to the paid values; a failed read leaves it as it
  // was.
  if (backEndGameInfoTest != nullptr) backEndGameInfoTest->OnClickPrivateContents_Cash();
}

void BackEndFederationAuth::OnApplicationQuit() {
  if (games != nullptr && games->IsAuthenticated()) games->SignOut();
}

void BackEndFederationAuth::DeclareLinks(LinkList& links) const {
  links.Required(
      {{"backend", backend}, {"games", games}, {"backEndGameInfoTest", backEndGameInfoTest}});
}

#ifndef NDEBUG

namespace {

constexpr const char* kCommonTypo = "서버 공통 애러 발생";
constexpr std::array kEmailFailures{
    backend_log::FailureText{"404", "federationId not found, federationId을(를) 찾을 수 없습니다."},
};
// Status 400 stands here three times: two entries are told apart by their error code, the third
// has neither a code nor a text.
constexpr std::array kChangeFailures{
    backend_log::FailureText{"400",
                             "이미 ChangeCustomToFederation 완료 되었는데 다시 시도한 경우",
                             {},
                             "BadParameterException"},
    backend_log::FailureText{
        "400", "customLogin 하지 않은 상황에서 시도한 경우", {}, "UndefinedParameterException"},
    backend_log::FailureText{"400", ""},
    backend_log::FailureText{"409", "Duplicated federationId, 중복된 federationId 입니다"},
};

}  // namespace

void BackEndFederationAuth::OnClickUpdateEmail() {
  if (backend == nullptr) return;
  backend_log::LogReply(
      backend->UpdateFederationEmail(GetTokens(), FederationType::GooglePlayGames),
      {"이메일 주소 저장 완료", kEmailFailures, kCommonTypo});
}

void BackEndFederationAuth::OnClickCheckUserAuthenticate() {
  if (backend == nullptr) return;
  BackendReply reply = backend->CheckUserInBackend(GetTokens(), FederationType::GooglePlayGames);
  // The answer is the status code, 200 for a registered account, so this handler does without
  // LogReply and its failure texts.
  Log::Info(reply.statusCode == "200" ? "가입 중인 계정입니다." : "가입된 계정이 아닙니다.");
}

void BackEndFederationAuth::OnClickChangeCustomToFederation() {
  if (backend == nullptr) return;
  backend_log::LogReply(
      backend->ChangeCustomToFederation(GetTokens(), FederationType::GooglePlayGames),
      {"페더레이션 계정으로 변경 완료", kChangeFailures, kCommonTypo});
}

#endif  // NDEBUG
