// BackEndGetUserInfo: the account record is the player's own data, so only its arrival is
// logged, never its content.
#ifndef NDEBUG

#include "online/back_end_get_user_info.h"

#include "online/backend_reply_log.h"
#include "platform/links.h"
#include "platform/services/backend_client.h"

void BackEndGetUserInfo::OnClickGetUserInfo() {
  if (backend == nullptr) return;
  backend_log::LogReply(
      backend->GetUserInfo(),
      {"유저 정보를 불러왔어요.", {}, backend_log::kCommonError, backend_log::Detail::ErrorCode});
}

void BackEndGetUserInfo::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}});
}

#endif  // NDEBUG
