// BackEndPasswordUpdate: the e-mail and password test handlers. Passwords go to the service
// only; the reset's new password goes to the address, never to the game.
#ifndef NDEBUG

#include "online/back_end_password_update.h"

#include <array>

#include "online/backend_reply_log.h"
#include "platform/links.h"
#include "platform/services/backend_client.h"
#include "platform/ui.h"

using namespace backend_log;

namespace {

// Sends what the input fields hold to the backend and logs the outcome. Each button reads its
// fields through TextOf, makes one call and gives the reply to LogReply; nothing is kept between
// taps. The first matching entry decides, so the 404s with a message part precede the bare 404,
// whose empty text logs no failure line.
constexpr std::array kResetFailures{
    FailureText{"404", "잘못된 CustomId를 입력한 경우", "gamer"},
    FailureText{"404", "등록한 이메일이 없는 경우", "enrolled email"},
    FailureText{"404", ""},
    FailureText{"400", "잘못된 이메일을 입력한 경우"},
};
constexpr std::array kUpdateFailures{FailureText{"400", "잘못된 비밀번호를 입력한 경우"}};

// A field that is not linked reads as empty text, and the request is still sent with it.
std::string TextOf(const InputField* field) { return field != nullptr ? field->text : ""; }

}  // namespace

void BackEndPasswordUpdate::OnClickSaveUserEmail() {
  if (backend == nullptr) return;
  // With no failure table, each failure gets the general text and its error code.
  LogReply(backend->UpdateCustomEmail(TextOf(emailInput)),
           {"이메일 주소 저장 완료 ^_^", {}, kCommonError, Detail::ErrorCode});
}

void BackEndPasswordUpdate::OnClickResetPassword() {
  if (backend == nullptr) return;
  LogReply(backend->ResetPassword(TextOf(idInput), TextOf(emailInput)),
           {"비밀번호 변경 이메일 날아갔어요!", kResetFailures, kCommonError, Detail::ErrorCode});
}

void BackEndPasswordUpdate::OnClickUpdatePassword() {
  if (backend == nullptr) return;
  // The old password goes first, the new one second; both are plain strings, so a swap would still
  // compile.
  LogReply(backend->UpdatePassword(TextOf(oldPaInput), TextOf(newPaInput)),
           {"비밀번호 변경 완료!", kUpdateFailures, kCommonError, Detail::ErrorCode});
}

void BackEndPasswordUpdate::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend},
                  {"emailInput", emailInput},
                  {"idInput", idInput},
                  {"oldPaInput", oldPaInput},
                  {"newPaInput", newPaInput}});
}

#endif  // NDEBUG
