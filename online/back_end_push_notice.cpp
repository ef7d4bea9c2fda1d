// BackEndPushNotice: a failed toggle keeps the state, so the next tap tries the same way again.
#ifndef NDEBUG

#include "online/back_end_push_notice.h"

#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"

void BackEndPushNotice::OnClickPushNotice() {
  if (backend == nullptr) return;
  const bool turnOn = !isPush;
  BackendReply reply = turnOn ? backend->PutDeviceToken() : backend->DeleteDeviceToken();
  if (!reply.success) {
    Log::Warn("서버 공통 에러 발생 : " + reply.errorCode);
    return;
  }
  isPush = turnOn;
  Log::Info(turnOn ? "푸쉬 On 완료" : "푸쉬 Off 완료");
}

void BackEndPushNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}});
}

#endif  // NDEBUG
