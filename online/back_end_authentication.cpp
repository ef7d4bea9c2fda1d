// BackEndAuthentication: the account test handlers. Inputs and the demo account's values are
// passed to the service only, never written to the log.
#ifndef NDEBUG

#include "online/back_end_authentication.h"

#include <array>

#include <nlohmann/json.hpp>

#include "online/back_end_game_info_test.h"
#include "online/backend_reply_log.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"
#include "platform/ui.h"

using namespace backend_log;

namespace {

// Runs account operations on the backend from the test inputs, in builds without NDEBUG only. Each
// operation makes one service call, passes its success to LoginChanged and hands the reply to
// LogReply with the texts to log. The typed login and the demo login both go through LogIn, so
// they share its failure texts.
constexpr const char* kCommonTypo = "서버 공통 애러 발생";
constexpr const char* kCommonSpaced = "서버 공통 에러 발생 : ";
constexpr const char* kBlocked = "차단된 유저";
constexpr const char* kNoDemoAccount = "developer.json에 데모 계정(demoId, demoPassword)이 없어요.";

constexpr std::array kSignUpFailures{FailureText{"409", "중복된 customId 가 존재하는 경우"}};
constexpr std::array kLoginFailures{
    FailureText{"401", "아이디 또는 비밀번호가 틀렸다."},
    FailureText{"403", kBlocked, {}, {}, true},
};
// Kept apart from kLoginFailures because 401 differs: there it means a wrong id or password, here
// a token that expired through a login on another device.
constexpr std::array kAutoLoginFailures{
    FailureText{"410", "1년뒤 refresh_token이 만료된 경우"},
    FailureText{"401", "다른 기기로 로그인 하여 refresh_token이 만료된 경우"},
    FailureText{"403", kBlocked, {}, {}, true},
};

// An unset field reads as empty text, so the operation still runs and the service receives an
// empty value.
std::string TextOf(const InputField* field) { return field != nullptr ? field->text : ""; }

}  // namespace

// Called after sign-up, login, sign-out and logout alike, since each can change who is logged in.
// A failed operation is not passed on.
void BackEndAuthentication::LoginChanged(bool changed) {
  if (changed && backEndGameInfoTest != nullptr) backEndGameInfoTest->OnLoginChanged();
}

void BackEndAuthentication::OnClickSignUp() {
  if (backend == nullptr) return;
  BackendReply reply = backend->CustomSignUp(TextOf(idInput), TextOf(paInput), "Test1");
  LoginChanged(reply.success);
  LogReply(reply, {"회원 가입 완료", kSignUpFailures, kCommonTypo, Detail::Message, true});
}

void BackEndAuthentication::LogIn(const std::string& id, const std::string& password) {
  if (backend == nullptr) return;
  BackendReply reply = backend->CustomLogin(id, password, "");
  LoginChanged(reply.success);
  LogReply(reply, {"로그인 완료", kLoginFailures, kCommonTypo, Detail::Message, true});
}

void BackEndAuthentication::OnClickLogin() { LogIn(TextOf(idInput), TextOf(paInput)); }

void BackEndAuthentication::OnClickLoginDemo() {
  auto text = Files::ReadAll(developerSettings);
  // Parsing runs with exceptions off: malformed text gives a discarded value and an unreadable
  // file a null one. Neither is an object, so the check below catches both.
  const nlohmann::json settings =
      text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  // The order matters: contains must come before the const operator[], which must not be used with
  // a missing key, and is_string before get, which throws on another type.
  if (!settings.is_object() || !settings.contains("demoId") || !settings["demoId"].is_string() ||
      !settings.contains("demoPassword") || !settings["demoPassword"].is_string()) {
    Log::Warn(kNoDemoAccount);
    return;
  }
  LogIn(settings["demoId"].get<std::string>(), settings["demoPassword"].get<std::string>());
}

// Uses no typed input; the service logs in with the token it holds.
void BackEndAuthentication::AutoLogin() {
  if (backend == nullptr) return;
  BackendReply reply = backend->LoginWithTheBackendToken();
  LoginChanged(reply.success);
  LogReply(reply, {"자동 로그인 성공", kAutoLoginFailures, kCommonTypo, Detail::Message, true});
}

// Sends the typed reason. The success text says that the account has seven days of grace, and that
// logging in again within them withdraws the sign-out.
void BackEndAuthentication::OnClickSignOut() {
  if (backend == nullptr) return;
  BackendReply reply = backend->SignOut(TextOf(reasonInput));
  LoginChanged(reply.success);
  LogReply(reply, {"7일의 유예기간이 존재합니다. 이 기간에 다시 해당 아이디로 로그인을 시도하면 "
                   "자동으로 탈퇴 철회됩니다.",
                   {},
                   kCommonSpaced});
}

void BackEndAuthentication::OnClickLogOut() {
  if (backend == nullptr) return;
  BackendReply reply = backend->Logout();
  LoginChanged(reply.success);
  LogReply(reply, {"로그아웃되어 token 이 삭제됩니다.", {}, kCommonSpaced});
}

void BackEndAuthentication::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend},
                  {"backEndGameInfoTest", backEndGameInfoTest},
                  {"idInput", idInput},
                  {"paInput", paInput},
                  {"reasonInput", reasonInput}});
}

#endif  // NDEBUG
